#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {

// The plain container the screens build on.
class Sprite : public DisplayObjectContainer {};

}  // namespace engine::display
