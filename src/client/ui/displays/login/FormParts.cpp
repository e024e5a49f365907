/*
 * Builds the parts of a form screen: skinned buttons, text inputs laid on a picture, and a picture
 * sized to cover the stage. Positions come in as design pixels and go through Builder::px, while
 * pictures are scaled by the layout scale. New nodes go to the given parent and listeners to the
 * caller's Subscriptions, so whatever a handler captures must last as long as those do.
 */
#include "client/ui/displays/login/FormParts.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/kit/Builder.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::displays::login {

using kit::Builder;

namespace {

float layoutScale() { return static_cast<float>(utils::Constants::uiScale()); }

}  // namespace

components::KLButton& addButton(engine::display::DisplayObjectContainer& parent, const Atlas& atlas,
                                engine::core::Subscriptions& subscriptions, const ButtonLook& look, float x, float y,
                                std::function<void()> onTriggered) {
    auto& button =
        parent.addChild(components::KLCommonUI::getButton(atlas, look.up, look.down, look.icon, look.downIcon));
    // The default of 1 leaves the skins at the scale getButton gave them. Otherwise both states
    // get the same product: a layout scale of 1.5 and a skinScale of 2 give 3.
    if (look.skinScale != 1)
        for (auto state : {engine::ui::ButtonState::UP, engine::ui::ButtonState::DOWN})
            if (auto* skin = button.skin(state)) skin->setScale(layoutScale() * look.skinScale);
    button.validateSize();
    button.setPosition(Builder::px(x), Builder::px(y));
    subscriptions += button.addEventListener(engine::ui::UiEventType::TRIGGERED,
                                             [fn = std::move(onTriggered)](engine::core::Event&) {
                                                 // An empty handler is allowed here and makes the
                                                 // button do nothing.
                                                 if (fn) fn();
                                             });
    return button;
}

engine::ui::TextInput& addInput(engine::display::DisplayObjectContainer& parent, const Atlas& atlas,
                                std::string_view skin, float x, float y, float width) {
    float w = Builder::px(width);
    float h = Builder::px(40);
    // Without the picture the input still appears, with the height set above. With it, the height
    // follows the picture, and a positive width stretches it sideways only: a picture 200 wide
    // with w at 600 gets a horizontal scale of 3.
    if (auto picture = ::client::common::KLUtil::getImage(skin, atlas)) {
        // Sizes from the picture's own, before it is scaled.
        if (width <= 0) w = picture->width() * layoutScale();
        h = picture->height() * layoutScale();
        picture->setScaleX(w / picture->width());
        picture->setScaleY(layoutScale());
        picture->setPosition(Builder::px(x), Builder::px(y));
        parent.addChild(std::move(picture));
    }
    auto& input = parent.addChild(std::make_unique<engine::ui::TextInput>());
    input.setFontName(welcome::UIConfig::COMMON_FONT);
    input.setFontSize(static_cast<float>(FontSize::NORMAL()));
    input.setColor(welcome::UIConfig::COLOR_BLACK);
    // Taken off both sides, so the text stays centred on the skin and clear of its border.
    const float inset = Builder::px(10);
    input.setSize(w - 2 * inset, h);
    input.setPosition(Builder::px(x) + inset, Builder::px(y));
    return input;
}

void coverStage(engine::display::DisplayObject& picture) {
    const float stageW = float(utils::Constants::StageWidth);
    const float stageH = float(utils::Constants::StageHeight);
    const float width = picture.width();
    const float height = picture.height();
    if (width <= 0 || height <= 0) return;
    // The larger ratio leaves no gap. A 500 by 500 picture on a 1000 by 2000 stage has ratios 2
    // and 4; 4 makes it 2000 by 2000, placed at x -500 and y 0, with the excess cut equally on
    // both sides.
    const float cover = std::max(stageW / width, stageH / height);
    picture.setScale(cover);
    picture.setPosition((stageW - width * cover) / 2, (stageH - height * cover) / 2);
}

void onFocus(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions,
             std::function<void(bool gained)> handler) {
    // Each listener holds its own copy of the handler, so state kept inside the handler is not
    // shared between gain and loss. The handler is called unchecked and must not be empty.
    subscriptions +=
        input.addEventListener(engine::ui::UiEventType::FOCUS_IN, [handler](engine::core::Event&) { handler(true); });
    subscriptions +=
        input.addEventListener(engine::ui::UiEventType::FOCUS_OUT, [handler](engine::core::Event&) { handler(false); });
}

void onReturn(engine::ui::TextInput& input, engine::core::Subscriptions& subscriptions, std::function<void()> handler) {
    subscriptions += input.addEventListener(engine::ui::UiEventType::ENTER,
                                            [fn = std::move(handler)](engine::core::Event&) { fn(); });
}

}  // namespace client::ui::displays::login
