/*
 * Follows one touch through its phases and reports a tap only from its end. BEGAN stores the id
 * and starting point, MOVED may drop them, and ENDED checks them; an id of -1 means that none is
 * followed. scrolled() sets a flag that lasts until the next BEGAN.
 */
#include "client/ui/components/TouchTap.h"

#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/display/TouchEvent.h"

namespace client::ui::components {

using engine::display::TouchPhase;

namespace {

// The event's touch that began on the object (wherever it is now), preferring one that changed.
const engine::display::Touch* touchOf(const engine::display::TouchEvent& event,
                                      const engine::display::DisplayObject& object) {
    const engine::display::Touch* found = nullptr;
    for (const auto& t : event.touches()) {
        if (!t.isTouching(object)) continue;
        if (t.phase != TouchPhase::STATIONARY && t.phase != TouchPhase::HOVER) return &t;
        // A resting touch is only the fallback, so it cannot hide another finger that has just
        // moved or lifted.
        if (!found) found = &t;
    }
    return found;
}

}  // namespace

bool TouchTap::handle(const engine::display::TouchEvent& event, const engine::display::DisplayObject& object) {
    const engine::display::Touch* touch = touchOf(event, object);
    if (!touch) return false;
    switch (touch->phase) {
        case TouchPhase::BEGAN:
            touchPointID = touch->id;
            hasScrolled = false;
            _touchBeginPoint = engine::display::Point{touch->globalX, touch->globalY};
            return false;
        case TouchPhase::MOVED:
            // With a limit of 10, a move of exactly 10 keeps the touch and 11 drops it; moving
            // back later does not restore it.
            if (_touchBeginPoint && std::abs(touch->globalX - _touchBeginPoint->x) > _cancelLimit) {
                touchPointID = -1;
                _touchBeginPoint.reset();
            }
            return false;
        case TouchPhase::ENDED: {
            // Another finger's end is ignored, as is that of a touch already dropped.
            if (touch->id != touchPointID) return false;
            touchPointID = -1;
            if (hasScrolled || !_touchBeginPoint || std::abs(touch->globalX - _touchBeginPoint->x) >= _tapLimit)
                return false;
            // A finger dragged onto something else and lifted there taps nothing.
            if (!object.boundsIn(nullptr).contains({touch->globalX, touch->globalY})) {
                _touchBeginPoint.reset();
                return false;
            }
            _touchBeginPoint.reset();
            return true;
        }
        default:
            return false;
    }
}

void TouchTap::scrolled(bool dropBegin) {
    // Clearing the id already prevents the tap, whether or not the starting point is kept.
    touchPointID = -1;
    hasScrolled = true;
    if (dropBegin) _touchBeginPoint.reset();
}

}  // namespace client::ui::components
