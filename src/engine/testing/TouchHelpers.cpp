/*
 * Plays a finger on a stage without a real input device. Controls are validated first, so that
 * hit-testing and centre points work on settled sizes; then begin, move and end touches go through
 * stage.touch(). Stage time passes only in advanceFrames(), which drag() runs between its moves,
 * while a tap begins and ends at the same moment.
 */
#include "engine/testing/TouchHelpers.h"

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/ui/Control.h"

namespace engine::testing {

namespace {

// One pass from the root down; true when some control had something to draw.
bool validatePass(display::DisplayObject& root) {
    bool drew = false;
    if (auto* control = dynamic_cast<ui::Control*>(&root); control && control->isInvalid()) {
        control->validate();
        drew = true;
    }
    auto* container = dynamic_cast<display::DisplayObjectContainer*>(&root);
    // In the loop below the recursive call stands left of the ||, so a child is still validated
    // after an earlier one has drawn.
    if (!container) return drew;
    // Validation may add or remove children; walk by index and re-read the count.
    for (int i = 0; i < container->numChildren(); ++i) drew = validatePass(*container->getChildAt(i)) || drew;
    return drew;
}

}  // namespace

void validateAll(display::DisplayObject& root) {
    // A child that changes size during its validation asks its parent to lay out again.
    constexpr int MAX_PASSES = 4;
    // A pass that finds nothing invalid ends the loop early. The limit matters for controls that
    // are not initialised yet: their validate() returns at once, they stay invalid, and every pass
    // reports them as drawn.
    for (int pass = 0; pass < MAX_PASSES; ++pass)
        if (!validatePass(root)) break;
}

void advanceFrames(display::Stage& stage, int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        stage.advanceTime(frameSeconds);
        validateAll(stage);
    }
}

display::Point stageCentre(const display::DisplayObject& object) {
    const display::Rectangle b = object.boundsIn(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
}

void tapAt(display::Stage& stage, display::Point point, int touchId) {
    validateAll(stage);
    stage.touch(touchId, display::TouchPhase::BEGAN, point.x, point.y);
    stage.touch(touchId, display::TouchPhase::ENDED, point.x, point.y);
}

bool tap(display::Stage& stage, display::DisplayObject& object, int touchId) {
    validateAll(stage);
    const display::Point p = stageCentre(object);
    display::DisplayObject* hit = stage.hitTestStage(p);
    auto* container = dynamic_cast<display::DisplayObjectContainer*>(&object);
    // The hit is often a descendant, such as a button's label lying over its skin, and that counts
    // as hitting the object.
    const bool onObject = hit == &object || (hit && container && container->contains(*hit));
    if (!onObject) return false;
    tapAt(stage, p, touchId);
    return true;
}

void drag(display::Stage& stage, display::Point from, display::Point to, int steps, int touchId, int holdFrames) {
    validateAll(stage);
    // Zero or fewer steps would divide by zero or send no move; one step goes straight to the end.
    if (steps < 1) steps = 1;
    stage.touch(touchId, display::TouchPhase::BEGAN, from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
        advanceFrames(stage, 1);
        // With 4 steps t is 0.25, 0.5, 0.75 and 1, so the last move is already at the end point.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        stage.touch(touchId, display::TouchPhase::MOVED, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    advanceFrames(stage, holdFrames);
    stage.touch(touchId, display::TouchPhase::ENDED, to.x, to.y);
}

}  // namespace engine::testing
