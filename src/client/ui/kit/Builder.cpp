/*
 * Creates display objects inside a parent container from positions and sizes given in design
 * pixels relative to the builder's box. Areas are turned into boxes by box() and places into
 * points by position(); setAt then adds the box's origin and converts to stage pixels. Created
 * objects are added to the parent, which owns them, and the caller gets a pointer or reference.
 * Button and tap listeners are kept in the subscriptions passed in, so these and the parent must
 * outlive the builder's use.
 */
#include "client/ui/kit/Builder.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/common/KLUtil.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/Countdown.h"
#include "client/ui/kit/InputPlate.h"
#include "client/ui/kit/Label.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/StagePixels.h"
#include "client/ui/kit/Tabs.h"
#include "client/utils/Constants.h"
#include "client/welcome/UIConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TextField.h"
#include "engine/display/TextMeasure.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiEventType.h"

namespace client::ui::kit {

using utils::Constants;

namespace {

float px(float design) { return StagePixels::px(design); }
float toDesign(float stage) { return StagePixels::toDesign(stage); }
Size stageSize() { return StagePixels::stageSize(); }

// The listener lives as long as the caller's subscriptions hold it. An empty callback is accepted
// and makes the trigger do nothing.
void onTrigger(engine::ui::Button& button, engine::core::Subscriptions& subscriptions, std::function<void()> fn) {
    subscriptions +=
        button.addEventListener(engine::ui::UiEventType::TRIGGERED, [fn = std::move(fn)](engine::core::Event&) {
            if (fn) fn();
        });
}

}  // namespace

// Without a box the builder covers the whole stage size, measured from the parent's own origin.
Builder::Builder(engine::display::DisplayObjectContainer& parent, Atlas atlas,
                 engine::core::Subscriptions& subscriptions)
    : Builder(parent, std::move(atlas), subscriptions, Box{0, 0, stageSize().width, stageSize().height}) {}

Builder::Builder(engine::display::DisplayObjectContainer& parent, Atlas atlas,
                 engine::core::Subscriptions& subscriptions, const Box& box)
    : _parent(parent), _atlas(std::move(atlas)), _subscriptions(subscriptions), _box(box) {}

float Builder::layoutScale() { return static_cast<float>(Constants::uiScale()); }

Box Builder::fill(const Insets& insets) const { return inset({0, 0, _box.width, _box.height}, insets); }

// Only the coordinates are nested, not the containers: a box at 20, 30 within a builder at 100, 50
// starts at 120, 80, and its objects still go into the same parent.
Builder Builder::within(const Box& box) const {
    return Builder(_parent, _atlas, _subscriptions, {_box.x + box.x, _box.y + box.y, box.width, box.height});
}

Builder Builder::within(const Area& area) const { return within(box(area)); }

// Replaces an object sibling by the box it occupies now, in this builder's coordinates. A sibling
// given as a box passes through unchanged, and one whose object is gone gets no new box.
Sibling Builder::boxed(const Sibling& sibling) const {
    if (!sibling.isObject) return sibling;
    Sibling out = sibling;
    if (const engine::display::DisplayObject* object = sibling.object.get()) out.box = boxOf(*object);
    return out;
}

Box Builder::box(const Area& area) const {
    // The siblings are resolved in a copy, so the caller's area can be used again later and will
    // then read the siblings where they stand at that time.
    Area resolved = area;
    for (Area::Axis* axis : {&resolved.x(), &resolved.y()})
        for (Area::Edge* edge : {&axis->start, &axis->end, &axis->middle}) edge->sibling = boxed(edge->sibling);
    // The origin is 0, 0 because results are relative to the builder's box; setAt adds the box's
    // own position later.
    return resolved.resolve({0, 0, _box.width, _box.height});
}

Point Builder::position(const Place& place, const Size& object) const {
    if (!place.besideSibling()) return place.resolve({0, 0, _box.width, _box.height}, object);
    Place resolved = place;
    resolved.onX = boxed(place.onX);
    resolved.onY = boxed(place.onY);
    // A sibling that is gone is an empty box at the box's top left.
    for (Sibling* sibling : {&resolved.onX, &resolved.onY})
        if (sibling->isObject && !sibling->box) sibling->box = Box{};
    return resolved.resolve({0, 0, _box.width, _box.height}, object);
}

Box Builder::boxOf(const engine::display::DisplayObject& object) const {
    // Measuring may validate a control and so change it, which is why the const is cast away here.
    engine::display::DisplayObject& shown = const_cast<engine::display::DisplayObject&>(object);
    const Size size = sizeOf(shown);
    // The object's x and y are taken as its top left corner, which holds for objects with their
    // pivot at zero. An object without a parent is also read this way, with no conversion.
    engine::display::Point topLeft{object.x(), object.y()};
    // Read through the tree when the object is not one of this builder's container.
    if (object.parent() != &_parent && object.parent())
        topLeft = _parent.globalToLocal(object.parent()->localToGlobal(topLeft));
    return {toDesign(topLeft.x) - _box.x, toDesign(topLeft.y) - _box.y, size.width, size.height};
}

float Builder::textHeight(std::string_view content, float width, const TextStyle& style) {
    // The wrapping width goes in as stage pixels and the height comes back in design pixels, while
    // the style's font size is passed on unconverted.
    return toDesign(engine::display::TextMeasure::height(px(width), content, style.size, style.bold, style.font));
}

float Builder::textWidth(std::string_view content, const TextStyle& style) {
    return toDesign(engine::display::TextMeasure::width(content, style.size, style.bold, style.font));
}

Builder::Size Builder::sizeOf(engine::display::DisplayObject& object) {
    // A control is validated first, so that changes still pending in its layout are included in
    // the size.
    if (auto* control = dynamic_cast<engine::ui::Control*>(&object)) control->validate();
    // Placed by the content size it declares (its bounds unless it says otherwise), so an object
    // whose pictures are still loading does not grow out of its place once they arrive.
    return {toDesign(object.cWidth()), toDesign(object.cHeight())};
}

// Measures the object's current width and height instead of its declared content size, and does
// not validate controls first.
Builder::Size Builder::drawnSize(const engine::display::DisplayObject& object) {
    return {toDesign(object.width()), toDesign(object.height())};
}

Builder::Size Builder::regionSize(std::string_view region) const { return regionSize(region, layoutScale()); }

Builder::Size Builder::regionSize(std::string_view region, float scale) const {
    auto texture = _atlas ? _atlas->getTexture(region) : nullptr;
    // A region that is not found has size zero, which imageOfHeight and input take to mean that
    // there is no picture to go by.
    if (!texture) return {};
    return {toDesign(texture->width() * scale), toDesign(texture->height() * scale)};
}

void Builder::setAt(engine::display::DisplayObject& object, Point design) const {
    // The box's origin is added in design pixels before the conversion, so callers must pass
    // points relative to the box and not add the origin themselves.
    object.setPosition(px(_box.x + design.x), px(_box.y + design.y));
}

void Builder::place(engine::display::DisplayObject& object, float x, float y) const {
    // Unlike moveTo, this also replaces the object's scale with the layout scale.
    object.setScale(layoutScale());
    setAt(object, {x, y});
}

void Builder::scaleAboutCentre(engine::display::DisplayObject& object, float scale) const {
    const float x = px(_box.x + _box.width / 2), y = px(_box.y + _box.height / 2);
    // Pivot and position are the same point, so the box's centre stays put while the rest scales
    // around it: at scale 0.5 a point 100 to the right of the centre moves to 50. This suits a
    // container whose inner coordinates match the parent's.
    object.setPivotX(x);
    object.setPivotY(y);
    object.setPosition(x, y);
    object.setScale(scale);
}

void Builder::moveTo(engine::display::DisplayObject& object, const Place& where) const {
    setAt(object, position(where, sizeOf(object)));
}

void Builder::moveTo(engine::display::DisplayObject& object, const Place& where, const Size& size) const {
    // The given size replaces the measured one, so the place can be worked out for a size other
    // than what the object reports.
    setAt(object, position(where, size));
}

engine::display::Image* Builder::image(std::string_view region, float x, float y) const {
    return image(region, x, y, layoutScale());
}

engine::display::Image* Builder::image(std::string_view region, float x, float y, float scale) const {
    auto texture = _atlas ? _atlas->getTexture(region) : nullptr;
    // Nothing is added to the parent when the region is missing, so callers must be ready for
    // null.
    if (!texture) return nullptr;
    auto& image = _parent.addChild(std::make_unique<engine::display::Image>(std::move(texture)));
    image.setScale(scale);
    setAt(image, {x, y});
    return &image;
}

engine::display::Image* Builder::imageOfHeight(std::string_view region, float height, const Place& place) const {
    const Size natural = regionSize(region);
    if (natural.height <= 0) return nullptr;
    // The natural height already includes the layout scale, so only the ratio is applied on top: a
    // picture 40 high that should be 60 gets 1.5 times the layout scale. It is made at the origin
    // first because moveTo needs its final size.
    engine::display::Image* made = image(region, 0, 0, layoutScale() * height / natural.height);
    if (made) moveTo(*made, place);
    return made;
}

engine::display::Image* Builder::image(std::string_view region, const Place& place, float times) const {
    // The factor multiplies the layout scale, so 1 gives the usual size and 2 doubles it.
    engine::display::Image* made = image(region, 0, 0, layoutScale() * times);
    if (made) moveTo(*made, place);
    return made;
}

// The picture is scaled but not added to the parent, so the caller owns it and has to place it.
std::unique_ptr<engine::display::Image> Builder::picture(std::string_view region) const {
    auto texture = _atlas ? _atlas->getTexture(region) : nullptr;
    if (!texture) return nullptr;
    auto image = std::make_unique<engine::display::Image>(std::move(texture));
    image->setScale(layoutScale());
    return image;
}

engine::display::Image* Builder::cover(std::string_view region) const {
    auto texture = _atlas ? _atlas->getTexture(region) : nullptr;
    // Empty textures are turned away here because their sides are divisors below.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    // The larger ratio fills both directions and lets the other one overflow. A 320 x 320 texture
    // over 640 x 960 stage pixels has ratios 2 and 3, so it is drawn 960 x 960 and reaches 160
    // past the box on the left and right.
    const float scale = std::max(px(_box.width) / texture->width(), px(_box.height) / texture->height());
    engine::display::Image* made = image(region, 0, 0, scale);
    if (made) moveTo(*made, centre());
    return made;
}

engine::display::Image* Builder::image(std::string_view region, const Place& place) const {
    engine::display::Image* made = image(region, 0, 0);
    if (made) moveTo(*made, place);
    return made;
}

engine::display::DisplayObject* Builder::skin(const Skin& skin, const Box& box) const {
    // The skin's own atlas wins over the builder's.
    const Atlas& atlas = skin.atlas ? skin.atlas : _atlas;
    if (skin.grid) return nine(atlas, skin.region, *skin.grid, box);
    auto picture = common::KLUtil::getImage(skin.region, atlas);
    if (!picture) return nullptr;
    // The size is read before the picture is moved into the parent. Each axis then gets its own
    // factor, so a skin without a grid is stretched to the box and does not keep its proportions.
    const float width = picture->width();
    const float height = picture->height();
    if (width <= 0 || height <= 0) return nullptr;
    auto& added = _parent.addChild(std::move(picture));
    added.setScaleX(px(box.width) / width);
    added.setScaleY(px(box.height) / height);
    setAt(added, {box.x, box.y});
    return &added;
}

engine::display::DisplayObject* Builder::skin(const Skin& look, const Area& area) const {
    return skin(look, box(area));
}

engine::display::Quad& Builder::quad(const Box& box, float alpha, std::uint32_t colour) const {
    auto& added = _parent.addChild(std::make_unique<engine::display::Quad>(px(box.width), px(box.height), colour));
    added.setAlpha(alpha);
    setAt(added, {box.x, box.y});
    return added;
}

engine::display::Quad& Builder::quad(const Area& area, float alpha, std::uint32_t colour) const {
    return quad(box(area), alpha, colour);
}

engine::display::DisplayObject* Builder::nine(const Atlas& atlas, std::string_view region,
                                              const engine::display::Rectangle& grid, const Area& area) const {
    return nine(atlas, region, grid, box(area));
}

engine::display::DisplayObject* Builder::nine(const Atlas& atlas, std::string_view region,
                                              const engine::display::Rectangle& grid, const Box& box) const {
    // As with images, a missing picture adds nothing and returns null.
    auto picture = common::KLUtil::getScale9Image(region, atlas, grid);
    if (!picture) return nullptr;
    auto& added = _parent.addChild(std::move(picture));
    added.setSize(px(box.width), px(box.height));
    setAt(added, {box.x, box.y});
    return &added;
}

engine::ui::Button& Builder::button(std::string_view region, float x, float y,
                                    std::function<void()> onTriggered) const {
    auto& button = add(std::make_unique<engine::ui::Button>(), x, y);
    // The button is added even when its region is missing; it then has no default skin but still
    // has its listener.
    if (auto texture = _atlas ? _atlas->getTexture(region) : nullptr)
        button.setDefaultSkin(std::make_unique<engine::display::Image>(std::move(texture)));
    onTrigger(button, _subscriptions, std::move(onTriggered));
    return button;
}

components::KLButton& Builder::button(const Look& look, const Place& where, std::function<void()> onTriggered) const {
    // Skins and icons fall back to different atlases: skins to the shared icon atlas, icons to the
    // one this builder was made with.
    const Atlas& skins = look.skins ? look.skins : GameUI::atlas_icon();
    const Atlas& icons = look.icons ? look.icons : _atlas;
    auto& button = _parent.addChild(std::make_unique<components::KLButton>());
    button.setDefaultSkin(common::KLUtil::getImage(look.up, skins));
    if (!look.down.empty()) button.setDownSkin(common::KLUtil::getImage(look.down, skins));
    if (look.skinScale != 1)
        for (auto state : {engine::ui::ButtonState::UP, engine::ui::ButtonState::DOWN})
            if (auto* picture = button.skin(state)) picture->setScale(layoutScale() * look.skinScale);
    if (!look.icon.empty()) {
        button.setDefaultIcon(common::KLUtil::getImage(look.icon, icons));
        // The pressed icon defaults to the icon's name with "_down" added, so "icon_a" looks for
        // "icon_a_down". It is set only if the atlas has that region; otherwise no down icon is
        // assigned.
        const std::string down = look.downIcon.empty() ? look.icon + "_down" : look.downIcon;
        if (icons && icons->getTexture(down)) button.setDownIcon(common::KLUtil::getImage(down, icons));
    }
    if (!look.disabled.empty()) button.setDisabledSkin(common::KLUtil::getImage(look.disabled, skins));
    if (!look.disabledIcon.empty()) button.setDisabledIcon(common::KLUtil::getImage(look.disabledIcon, icons));
    // The size is settled once all skins and icons are set, and before the caption is. This must
    // stay ahead of moveTo, which uses the button's size to find its position.
    button.validateSize();
    if (!look.caption.empty()) button.setText(look.caption);
    moveTo(button, where);
    onTrigger(button, _subscriptions, std::move(onTriggered));
    return button;
}

void Builder::fitTo(engine::display::DisplayObject& widget, const Box& box) const {
    // Controls, text fields and nine-grid images are resized to the box. Any other object keeps
    // its size and is only moved to the box's corner.
    if (auto* control = dynamic_cast<engine::ui::Control*>(&widget))
        control->setSize(px(box.width), px(box.height));
    else if (auto* text = dynamic_cast<engine::display::TextField*>(&widget))
        text->setSize(px(box.width), px(box.height));
    else if (auto* nine = dynamic_cast<engine::display::Scale9Image*>(&widget))
        nine->setSize(px(box.width), px(box.height));
    setAt(widget, {box.x, box.y});
}

void Builder::fitTo(engine::display::DisplayObject& widget, const Area& area) const { fitTo(widget, box(area)); }

// The listener keeps a reference to the object, so the object must still exist whenever the event
// is delivered. The callback is called without a check and must not be empty.
void Builder::onTap(engine::display::DisplayObject& object, std::function<void()> tap) const {
    object.setTouchable(true);
    _subscriptions += object.addEventListener(engine::display::EventType::TOUCH,
                                              [&object, tap = std::move(tap)](engine::core::Event& event) {
                                                  auto& touch = static_cast<engine::display::TouchEvent&>(event);
                                                  // Only a touch that ends on the object counts; its
                                                  // begin and move phases are ignored.
                                                  if (!touch.getTouch(object, engine::display::TouchPhase::ENDED))
                                                      return;
                                                  // Stopped before the callback runs, so that
                                                  // listeners further up the tree do not also act on
                                                  // this tap.
                                                  touch.stopPropagation();
                                                  tap();
                                              });
}

engine::display::TextField& Builder::text(std::string content, const Box& box, const TextStyle& style) const {
    // The field is made first because its coloured parts must be measured for the plates, but it
    // is added to the parent last.
    auto made = label(std::move(content), {box.width, box.height}, style);
    if (style.partPlate && style.markup) {
        // The plates go in first, so that the text is drawn over them; a plate reaches a
        // little past its glyphs on either side.
        constexpr float MARGIN = 2;
        for (const auto& part : made->colouredParts()) {
            // Parts in the text's own colour get no plate. The mask drops the alpha bits, so
            // 0xff102030 and 0x102030 count as the same colour.
            if ((part.color & 0xffffff) == (style.color & 0xffffff)) continue;
            // The part's rectangle is in the field's stage pixels, hence the conversion and the
            // box offset. A part 30 wide at 50 gets a plate 34 wide starting at 48.
            skin(style.partPlate, {box.x + toDesign(part.rect.x) - MARGIN, box.y + toDesign(part.rect.y),
                                   toDesign(part.rect.width) + 2 * MARGIN, toDesign(part.rect.height)});
        }
    }
    auto& field = _parent.addChild(std::move(made));
    setAt(field, {box.x, box.y});
    return field;
}

engine::display::TextField& Builder::text(std::string content, const Area& area, const TextStyle& style) const {
    return text(std::move(content), box(area), style);
}

engine::display::TextField& Builder::text(std::string content, const Size& size, const Place& where,
                                          const TextStyle& style) const {
    // Placed by the given size of the field, not by how much of it the text fills.
    const Point at = position(where, size);
    return text(std::move(content), Box{at.x, at.y, size.width, size.height}, style);
}

engine::ui::TextInput& Builder::input(const InputSpec& spec, const Place& where) const {
    Size size = spec.size;
    if (size.width <= 0 || size.height <= 0) {
        // Sides left unset are taken from the skin's picture. A skin with its own atlas has to be
        // measured by a builder on that atlas, since regionSize looks only in the builder's own.
        const Size picture = spec.skin.atlas
                                 ? Builder(_parent, spec.skin.atlas, _subscriptions).regionSize(spec.skin.region)
                                 : regionSize(spec.skin.region);
        if (size.width <= 0) size.width = picture.width;
        // The height falls back to 40 when there is no picture to measure, whereas the width has
        // no such fallback.
        if (size.height <= 0) size.height = picture.height > 0 ? picture.height : 40;
    }
    const Point at = position(where, size);
    // The plate lies at the parent's origin: the skin keeps the places of this builder's box.
    InputPlate* plate = spec.skin ? &_parent.addChild(std::make_unique<InputPlate>()) : nullptr;
    if (plate) Builder(*plate, _atlas, _subscriptions, _box).skin(spec.skin, {at.x, at.y, size.width, size.height});
    constexpr float INSET = 10;
    auto& input = _parent.addChild(std::make_unique<engine::ui::TextInput>());
    if (plate) plate->follow(input);
    input.setFontName(welcome::UIConfig::COMMON_FONT);
    input.setFontSize(spec.fontSize > 0 ? spec.fontSize : static_cast<float>(FontSize::NORMAL()));
    input.setColor(welcome::UIConfig::COLOR_BLACK);
    if (!spec.restrict.empty()) input.setRestrict(spec.restrict);
    if (spec.maxChars > 0) input.setMaxChars(spec.maxChars);
    if (spec.password) input.setDisplayAsPassword(true);
    // The text area is 10 narrower on each side than the plate: a field 300 wide gets an input of
    // 280 that starts 10 further in.
    input.setSize(px(size.width - 2 * INSET), px(size.height));
    setAt(input, {at.x + INSET, at.y});
    return input;
}

Countdown& Builder::countdown(const Place& where, std::string prefix, long long seconds, CountdownSpec spec) const {
    // Copied first, because the spec is moved into the countdown on the next line and must not be
    // read afterwards.
    const Size size = spec.size;
    auto& countdown = _parent.addChild(std::make_unique<Countdown>(std::move(prefix), seconds, std::move(spec)));
    setAt(countdown, position(where, size));
    return countdown;
}

Stack Builder::row(const Place& where, float gap) const { return Stack(*this, where, gap, Stack::Axis::ROW); }

Stack Builder::column(const Place& where, float gap) const { return Stack(*this, where, gap, Stack::Axis::COLUMN); }

Tabs& Builder::tabs(const Place& where, TabsSpec spec) const {
    auto& tabs = _parent.addChild(std::make_unique<Tabs>(_atlas, std::move(spec)));
    // The tabs must exist before they can be placed, as moveTo measures them.
    moveTo(tabs, where);
    return tabs;
}

Builder Builder::into(engine::display::DisplayObjectContainer& container) const {
    // The box is not carried over: the new builder covers the stage size from the container's
    // origin, so offsets of this builder do not apply inside it.
    return Builder(container, _atlas, _subscriptions);
}

// Changes only where regions are looked up; parent, subscriptions and box stay the same, so
// coordinates keep their meaning.
Builder Builder::withAtlas(Atlas atlas) const { return Builder(_parent, std::move(atlas), _subscriptions, _box); }

}  // namespace client::ui::kit
