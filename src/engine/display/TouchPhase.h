/*
 * Names the phases a touch can be in, HOVER being Touch's default.
 */
#pragma once

namespace engine::display {

enum class TouchPhase { HOVER, BEGAN, MOVED, STATIONARY, ENDED };

}  // namespace engine::display
