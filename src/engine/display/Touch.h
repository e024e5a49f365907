#pragma once

#include "engine/core/NodeRef.h"
#include "engine/display/Point.h"
#include "engine/display/TouchPhase.h"

namespace engine::display {

class DisplayObject;

// One finger (or the mouse) in one phase, at a stage point. The target is the object the
// touch began on (for hover: the object under the pointer).
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::HOVER;
    float globalX = 0;
    float globalY = 0;
    float previousGlobalX = 0;
    float previousGlobalY = 0;
    double timestamp = 0;
    core::NodeRef<DisplayObject> target;

    // The position in an object's space.
    Point getLocation(const DisplayObject& space) const;
    // The movement since the previous phase, in an object's space.
    Point getMovement(const DisplayObject& space) const;
    // True when the target is the object or one of its descendants.
    bool isTouching(const DisplayObject& object) const;
};

}  // namespace engine::display
