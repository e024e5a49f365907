/*
 * Answers where a touch is by converting its stage points into the asked object's space, and whom
 * it touches by climbing from its target through the parents.
 */
#include "engine/display/Touch.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {

Point Touch::getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX, globalY}); }

Point Touch::getMovement(const DisplayObject& space) const {
    Point now = space.globalToLocal({globalX, globalY});
    Point before = space.globalToLocal({previousGlobalX, previousGlobalY});
    return {now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject& object) const {
    const DisplayObject* t = target.get();
    // A null target skips the loop and gives false.
    for (; t; t = t->parent())
        if (t == &object) return true;
    return false;
}

}  // namespace engine::display
