#include "client/ui/kit/Builder.h"

#include "client/utils/Constants.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::kit {

using utils::Constants;

namespace {

float layoutScale() { return static_cast<float>(Constants::uiScale()); }

}  // namespace

Builder::Builder(engine::display::DisplayObjectContainer& parent, Atlas atlas,
                 engine::core::Subscriptions& subscriptions)
    : _parent(parent), _atlas(std::move(atlas)), _subscriptions(subscriptions) {}

float Builder::px(float design) { return design * layoutScale(); }

float Builder::toDesign(float stage) { return stage / layoutScale(); }

Builder::Size Builder::stageSize() {
    return {toDesign(static_cast<float>(Constants::StageWidth)), toDesign(static_cast<float>(Constants::StageHeight))};
}

Builder::Size Builder::regionSize(std::string_view region) const { return regionSize(region, layoutScale()); }

Builder::Size Builder::regionSize(std::string_view region, float scale) const {
    auto texture = _atlas ? _atlas->getTexture(region) : nullptr;
    if (!texture) return {};
    return {toDesign(texture->width() * scale), toDesign(texture->height() * scale)};
}

void Builder::place(engine::display::DisplayObject& object, float x, float y) {
    object.setScale(layoutScale());
    object.setPosition(px(x), px(y));
}

engine::display::Image* Builder::image(std::string_view region, float x, float y) const {
    return image(region, x, y, layoutScale());
}

engine::display::Image* Builder::image(std::string_view region, float x, float y, float scale) const {
    auto texture = _atlas ? _atlas->getTexture(region) : nullptr;
    if (!texture) return nullptr;
    auto& image = _parent.addChild(std::make_unique<engine::display::Image>(std::move(texture)));
    image.setScale(scale);
    image.setPosition(px(x), px(y));
    return &image;
}

engine::ui::Button& Builder::button(std::string_view region, float x, float y,
                                    std::function<void()> onTriggered) const {
    auto& button = add(std::make_unique<engine::ui::Button>(), x, y);
    if (auto texture = _atlas ? _atlas->getTexture(region) : nullptr)
        button.setDefaultSkin(std::make_unique<engine::display::Image>(std::move(texture)));
    _subscriptions += button.addEventListener(engine::ui::UiEventType::TRIGGERED,
                                              [fn = std::move(onTriggered)](engine::core::Event&) {
                                                  if (fn) fn();
                                              });
    return button;
}

engine::display::TextField& Builder::text(std::string content, const Box& box, const TextStyle& style) const {
    auto& field = _parent.addChild(std::make_unique<engine::display::TextField>(
        px(box.width), px(box.height), std::move(content), style.font, style.size, style.color, style.bold));
    field.setHAlign(style.hAlign);
    field.setVAlign(style.vAlign);
    field.setWordWrap(style.wordWrap);
    field.setMarkup(style.markup);
    field.setPosition(px(box.x), px(box.y));
    return field;
}

Builder Builder::into(engine::display::DisplayObjectContainer& container) const {
    return Builder(container, _atlas, _subscriptions);
}

}  // namespace client::ui::kit
