#pragma once

#include <optional>

#include "engine/display/Point.h"

namespace engine::display {
class DisplayObject;
class TouchEvent;
}  // namespace engine::display

namespace client::ui::components {

// Tells a tap from a drag on a row, page cell or list element: a touch is followed from its
// beginning; a move of more than `cancelLimit` stage pixels sideways drops it, and it is a tap
// when it ends on the object, less than `tapLimit` sideways from where it began. Only the
// horizontal distance counts; vertical drags are turned away by the owner's scroll notification
// (scrolled()) or by ending off the object.
class TouchTap {
public:
    TouchTap(float tapLimit, float cancelLimit) : _tapLimit(tapLimit), _cancelLimit(cancelLimit) {}

    // Feeds a touch event that reached `object`; true when it ended a tap (the caller then
    // stops the event and calls its hook).
    bool handle(const engine::display::TouchEvent& event, const engine::display::DisplayObject& object);
    // The owner scrolled: the followed touch is dropped and cannot end in a tap.
    void scrolled(bool dropBegin);
    void cancel() { touchPointID = -1; }

    int touchPointID = -1;
    std::optional<engine::display::Point> _touchBeginPoint;
    bool hasScrolled = false;

private:
    float _tapLimit;
    float _cancelLimit;
};

}  // namespace client::ui::components
