/*
 * Turns a three-part cut into the nine-part grid its base class draws.
 */
#include "engine/display/Scale3Image.h"

#include "engine/display/Texture.h"

namespace engine::display {

namespace {
Rectangle gridFor(const std::shared_ptr<const Texture>& t, float first, float second, Scale3Image::Direction d) {
    float w = t ? t->region().width : 0, h = t ? t->region().height : 0;
    // The grid spans the full cross size, leaving the outer rows (or columns) empty: sizes 8 and
    // 14, horizontal, on a 30x10 texture give {8, 0, 14, 10}.
    return d == Scale3Image::Direction::HORIZONTAL ? Rectangle{first, 0, second, h} : Rectangle{0, first, w, second};
}
}  // namespace

Scale3Image::Scale3Image(std::shared_ptr<const Texture> texture, float firstRegionSize, float secondRegionSize,
                         Direction direction, float textureScale)
    : Scale9Image(texture, gridFor(texture, firstRegionSize, secondRegionSize, direction), textureScale) {}

}  // namespace engine::display
