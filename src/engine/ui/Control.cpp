/*
 * Gathers changes to a control and applies them in one draw(). Setters mark flags, and validate(),
 * which render() calls, hands the marked flags to draw() as a snapshot. Size changes travel the
 * other way: the nearest control above is marked for layout. Nothing is drawn until the first
 * arrival on the stage has initialised the control.
 */
#include "engine/ui/Control.h"

#include "engine/display/EventType.h"

namespace engine::ui {

Control::Control() {
    controlSubscriptions_ +=
        addEventListener(display::EventType::ADDED_TO_STAGE, [this](core::Event&) { onAddedToStage(); });
}

Control::~Control() = default;

void Control::onAddedToStage() {
    arriving();
    if (initialized_) return;
    // Set before initialize() runs, so that arriving again from within it cannot build the content
    // twice.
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
    // The control validates as it is drawn: the frame must be drawn for that to happen.
    contentChanged();
}

bool Control::isInvalid() const {
    // During draw() the answer comes from the snapshot, so marks made meanwhile do not alter it.
    if (validating_) return drawingAll_ || !drawingFlags_.empty();
    return allInvalid_ || !flags_.empty();
}

bool Control::isInvalid(std::string_view flag) const {
    const bool all = validating_ ? drawingAll_ : allInvalid_;
    const auto& flags = validating_ ? drawingFlags_ : flags_;
    if (all) return true;
    if (flag == INVALIDATION_FLAG_ALL) return !flags.empty();
    return flags.contains(flag);
}

void Control::validate() {
    // The validating_ check keeps a validate() call made inside draw() from starting a second one.
    if (!initialized_ || validating_ || !isInvalid()) return;
    // What draw() invalidates for itself waits for the next validation.
    drawingFlags_.swap(flags_);
    flags_.clear();
    drawingAll_ = allInvalid_;
    allInvalid_ = false;
    validating_ = true;
    draw();
    validating_ = false;
    drawingFlags_.clear();
    drawingAll_ = false;
}

void Control::sizeChanged() {
    resized();
    // Plain containers on the way up are passed over. The search ends at the first control, which
    // tells its own parent if its size changes in turn.
    for (display::DisplayObject* p = parent(); p; p = p->parent()) {
        if (auto* control = dynamic_cast<Control*>(p)) {
            control->invalidate(INVALIDATION_FLAG_LAYOUT);
            return;
        }
    }
}

void Control::setSize(float width, float height) {
    setExplicitWidth(width);
    setExplicitHeight(height);
}

void Control::setExplicitWidth(float width) {
    if (explicitWidth_ == width) return;
    explicitWidth_ = width;
    invalidate(INVALIDATION_FLAG_SIZE);
    // A valid width takes effect at once, so layouts can read it before validation. A negative one
    // gives up the explicit width, and the old actual width stays until the control is measured
    // again.
    if (width >= 0 && actualWidth_ != width) {
        actualWidth_ = width;
        sizeChanged();
    }
}

void Control::setExplicitHeight(float height) {
    if (explicitHeight_ == height) return;
    explicitHeight_ = height;
    invalidate(INVALIDATION_FLAG_SIZE);
    if (height >= 0 && actualHeight_ != height) {
        actualHeight_ = height;
        sizeChanged();
    }
}

bool Control::setSizeInternal(float width, float height) {
    // Each axis is decided alone: an explicit width of 200 and a measured 120 x 40 give 200 x 40.
    const float w = hasExplicitWidth() ? explicitWidth_ : width;
    const float h = hasExplicitHeight() ? explicitHeight_ : height;
    // An unchanged size must not reach the parent, or laying out would keep marking it invalid.
    if (w == actualWidth_ && h == actualHeight_) return false;
    actualWidth_ = w;
    actualHeight_ = h;
    sizeChanged();
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    invalidate(INVALIDATION_FLAG_STATE);
}

display::DisplayObject* Control::hitTest(display::Point local) {
    if (!hitGate(local)) return nullptr;
    // Children are asked first; the control itself answers only where none of them is hit.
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
    // Comes before the drawing so that what draw() changes shows in this same frame.
    validate();
    Sprite::render(painter);
}

}  // namespace engine::ui
