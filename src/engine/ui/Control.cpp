#include "engine/ui/Control.h"

#include "engine/display/EventType.h"

namespace engine::ui {

Control::Control() {
    controlSubscriptions_ +=
        addEventListener(display::EventType::ADDED_TO_STAGE, [this](core::Event&) { onAddedToStage(); });
}

Control::~Control() = default;

void Control::onAddedToStage() {
    if (initialized_) return;
    initialized_ = true;
    initialize();
    invalidate();
}

void Control::invalidate(std::string_view flag) {
    if (flag == INVALIDATION_FLAG_ALL) {
        allInvalid_ = true;
    } else if (!flags_.contains(flag)) {
        flags_.emplace(flag);
    }
}

bool Control::isInvalid(std::string_view flag) const {
    if (allInvalid_) return true;
    if (flag == INVALIDATION_FLAG_ALL) return !flags_.empty();
    return flags_.contains(flag);
}

void Control::validate() {
    if (!initialized_ || validating_ || !isInvalid()) return;
    validating_ = true;
    draw();
    // What draw() invalidated for itself waits for the next validation.
    allInvalid_ = false;
    flags_.clear();
    validating_ = false;
}

void Control::setSize(float width, float height) {
    setExplicitWidth(width);
    setExplicitHeight(height);
}

void Control::setExplicitWidth(float width) {
    if (explicitWidth_ == width) return;
    explicitWidth_ = width;
    if (width >= 0) actualWidth_ = width;
    invalidate(INVALIDATION_FLAG_SIZE);
}

void Control::setExplicitHeight(float height) {
    if (explicitHeight_ == height) return;
    explicitHeight_ = height;
    if (height >= 0) actualHeight_ = height;
    invalidate(INVALIDATION_FLAG_SIZE);
}

bool Control::setSizeInternal(float width, float height) {
    const float w = hasExplicitWidth() ? explicitWidth_ : width;
    const float h = hasExplicitHeight() ? explicitHeight_ : height;
    if (w == actualWidth_ && h == actualHeight_) return false;
    actualWidth_ = w;
    actualHeight_ = h;
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    invalidate(INVALIDATION_FLAG_STATE);
}

display::DisplayObject* Control::hitTest(display::Point local) {
    if (!hitGate(local)) return nullptr;
    if (display::DisplayObject* hit = Sprite::hitTest(local)) return hit;
    return localBounds().contains(local) ? this : nullptr;
}

display::Rectangle Control::boundsIn(const display::DisplayObject* targetSpace) const {
    const display::Rectangle children = Sprite::boundsIn(targetSpace);
    if (actualWidth_ <= 0 || actualHeight_ <= 0) return children;
    const display::Rectangle own = leafBoundsIn(targetSpace);
    return numChildren() == 0 ? own : own.united(children);
}

void Control::render(display::Painter& painter) {
    validate();
    Sprite::render(painter);
}

}  // namespace engine::ui
