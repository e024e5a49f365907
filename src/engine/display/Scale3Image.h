#pragma once

#include "engine/display/Scale9Image.h"

namespace engine::display {

// A texture cut into three parts along one direction: the two ends keep their size, the
// middle stretches; across the direction the whole texture scales.
class Scale3Image : public Scale9Image {
public:
    enum class Direction { HORIZONTAL, VERTICAL };

    // firstRegionSize: the size of the first end; secondRegionSize: the size of the middle.
    Scale3Image(std::shared_ptr<const Texture> texture, float firstRegionSize, float secondRegionSize,
                Direction direction = Direction::HORIZONTAL, float textureScale = 1);
};

}  // namespace engine::display
