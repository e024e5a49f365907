#pragma once

#include "engine/display/Point.h"

namespace engine::display {
class DisplayObject;
class Stage;
}  // namespace engine::display

namespace engine::testing {

// The frame step the helpers advance the stage by.
inline constexpr double FRAME_SECONDS = 1.0 / 60.0;

// Validates every control on the stage, as a frame does before it draws.
void validateAll(display::DisplayObject& root);

// Advances the stage's frame clock by whole frames (tweens, scrolling, enter-frame listeners).
void advanceFrames(display::Stage& stage, int frames, double frameSeconds = FRAME_SECONDS);

// The centre of an object's bounds in stage coordinates.
display::Point stageCentre(const display::DisplayObject& object);

// A touch that begins and ends at a stage point, through the stage's hit-testing.
void tapAt(display::Stage& stage, display::Point point, int touchId = 1);
// A tap on the centre of an object. False (and no touch) when the point does not hit the
// object or one of its descendants: something covers it, or it is hidden or untouchable.
bool tap(display::Stage& stage, display::DisplayObject& object, int touchId = 1);

// A touch that begins at `from`, moves to `to` in `steps` equal moves one frame apart (the
// stage's clock advances between them), and ends there. With `holdFrames`, the finger rests
// that many frames before it lifts.
void drag(display::Stage& stage, display::Point from, display::Point to, int steps = 10, int touchId = 1,
          int holdFrames = 0);

}  // namespace engine::testing
