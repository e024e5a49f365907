/*
 * Spins a picture by a fixed step per frame.
 */
#include "client/ui/displays/guide/GuideCircle.h"

#include <cmath>

namespace client::ui::displays::guide {

GuideCircle::GuideCircle(std::shared_ptr<const engine::display::Texture> texture) : Image(std::move(texture)) {
    // Rotation and placement both use this pivot; a width of 101 gives 50.
    setPivotX(std::floor(width() / 2));
    setPivotY(std::floor(height() / 2));
}

void GuideCircle::advanceTime(double) { setRotation(rotation() + TURN_PER_FRAME); }

}  // namespace client::ui::displays::guide
