#include "engine/ui/TapTracker.h"

#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/display/TouchEvent.h"

namespace engine::ui {
namespace {

bool isOver(const display::Touch& t, const display::DisplayObject& object) {
    const display::Rectangle b = object.boundsIn(nullptr);
    return b.contains({t.globalX, t.globalY});
}

}  // namespace

TapTracker::Result TapTracker::handle(const display::TouchEvent& event, const display::DisplayObject& object) {
    // Every touch on the stage comes with the event: a followed one that is not among them, or
    // that only hovers (the mouse button is up again), ended where its end could not reach us
    // (with the child it began on) and is let go.
    bool lost = false;
    if (touchId_ >= 0) {
        const display::Touch* followed = event.touchWithId(touchId_);
        lost = !followed || followed->phase == display::TouchPhase::HOVER;
        if (lost) {
            touchId_ = -1;
            over_ = false;
        }
    }
    // A touch that begins always starts afresh (one whose end never came here is forgotten).
    if (const display::Touch* t = event.getTouch(object, display::TouchPhase::BEGAN);
        t && (touchId_ < 0 || t->id == touchId_)) {
        touchId_ = t->id;
        begin_ = {t->globalX, t->globalY};
        over_ = true;
        return Result::Began;
    }
    if (touchId_ < 0) return lost ? Result::Released : Result::None;
    const display::Touch* t = event.touchWithId(touchId_);
    if (!t) return Result::None;
    const float dx = t->globalX - begin_.x;
    const float dy = t->globalY - begin_.y;
    const bool near = std::sqrt(dx * dx + dy * dy) <= threshold_;
    if (t->phase == display::TouchPhase::MOVED) {
        over_ = isOver(*t, object);
        if (!near) {
            touchId_ = -1;
            over_ = false;
            return Result::Cancelled;
        }
        return Result::Moved;
    }
    if (t->phase == display::TouchPhase::ENDED) {
        touchId_ = -1;
        const bool tap = near && isOver(*t, object);
        over_ = false;
        return tap ? Result::Tap : Result::Released;
    }
    return Result::None;
}

}  // namespace engine::ui
