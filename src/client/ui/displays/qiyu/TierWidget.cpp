/*
 * Builds one reward tier: a framed picture that opens a prize window when tapped, with a mark or a
 * claim button below it. The constructor makes both and setBtnState chooses which one shows.
 * Touches on picture and button pass through onTouch, which runs the action only for a completed
 * tap.
 */
#include "client/ui/displays/qiyu/TierWidget.h"

#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::displays::qiyu {

namespace {

using welcome::UIConfig;

// The label lines' height above and below the frame.
constexpr float LINE_HEIGHT = 34;
// How far the label lines reach past the frame on either side (the tiers stand at least 40 apart).
constexpr float LINE_OVERHANG = 20;

}  // namespace

TierWidget::TierWidget(Atlas atlas, std::string picture, std::function<void()> claim)
    : _atlas(std::move(atlas)), _claim(std::move(claim)) {
    const kit::Builder box = builder();
    const kit::Builder shared = box.withAtlas(GameUI::atlas_icon());
    const kit::Size frame = shared.regionSize("chengBian");
    // Set before anything else is placed, because the picture, the button row and bottomLine all
    // take their position from it.
    _frame = {(WIDTH - frame.width) / 2, LINE_HEIGHT, frame.width, frame.height};
    shared.image("chengBian", kit::at(_frame.x, _frame.y));
    // If the picture cannot be made, the tier has no preview but keeps its button.
    if (auto* shown = box.within(_frame).image(picture, kit::centre())) {
        _picture = shown;
        shown->setTouchable(true);
        _subscriptions +=
            shown->addEventListener(engine::display::EventType::TOUCH, [this, shown](engine::core::Event& e) {
                onTouch(static_cast<engine::display::TouchEvent&>(e), *shown, [this] { preview(); });
            });
    }
    // Mark and button share this area, so they must not be visible together.
    const kit::Builder under = box.within(kit::Box{0, _frame.y + _frame.height + LINE_HEIGHT, WIDTH, 60});
    _mark = under.image("get4", kit::topCentre());
    auto& button = under.button(parts::cellButton(_atlas, "get1", "get1", "get3"), kit::topCentre(), {});
    _button = &button;
    _subscriptions +=
        button.addEventListener(engine::display::EventType::TOUCH, [this, &button](engine::core::Event& e) {
            onTouch(static_cast<engine::display::TouchEvent&>(e), button, [this] {
                // The state is read at the tap, not when the listener is added, and an empty
                // callback is ignored.
                if (_state == 0 && _claim) _claim();
            });
        });
    setBtnState(1);
}

TierWidget::~TierWidget() = default;

kit::Builder TierWidget::builder() { return builder(*this); }

kit::Builder TierWidget::builder(engine::display::DisplayObjectContainer& into) {
    return kit::Builder(into, _atlas, _subscriptions, kit::Box{0, 0, WIDTH, 220});
}

engine::display::TextField& TierWidget::topLine(std::string text) {
    return builder().text(std::move(text), kit::Box{-LINE_OVERHANG, -2, WIDTH + 2 * LINE_OVERHANG, LINE_HEIGHT},
                          parts::boldLine(UIConfig::COLOR_SHEN_ZHONG));
}

engine::display::TextField& TierWidget::bottomLine(std::string text) {
    return builder().text(
        std::move(text), kit::Box{-LINE_OVERHANG, _frame.y + _frame.height + 2, WIDTH + 2 * LINE_OVERHANG, LINE_HEIGHT},
        parts::plainLine(UIConfig::COLOR_SHEN_ZHONG));
}

// State 0 shows an enabled button and 1 shows the mark; any other value shows the button disabled.
void TierWidget::setBtnState(int state) {
    _state = state;
    if (auto* mark = _mark.get()) mark->setVisible(state == 1);
    if (auto* button = _button.get()) {
        button->setVisible(state != 1);
        button->setEnabled(state == 0);
    }
}

void TierWidget::onTouch(engine::display::TouchEvent& event, engine::display::DisplayObject& target,
                         const std::function<void()>& action) {
    // Each target has its own tap tracker, so touches on one do not disturb the other's.
    components::TouchTap& tap = &target == _picture.get() ? _pictureTap : _buttonTap;
    if (!tap.handle(event, target)) return;
    // Reached only for a completed tap; other touches are not stopped here.
    event.stopPropagation();
    action();
}

void TierWidget::preview() const {
    components::Loading::showLoading();
    components::KLPopUpManager::addPopUp(std::make_unique<bag::LiBaoInfoWindow>(_prizes, bag::LiBaoInfoWindow::LIBAO));
}

components::KLButton* TierWidget::claimButton() const { return _button.get(); }

void TierWidget::dispose() {
    if (disposed()) return;
    // The listeners capture this and raw child pointers, so they go before the base class disposes
    // the sprite. The check above makes a second call harmless.
    _subscriptions.clear();
    Sprite::dispose();
}

}  // namespace client::ui::displays::qiyu
