/*
 * Moves the arrow picture up and down inside its container, from the time each frame adds.
 */
#include "client/ui/displays/guide/GuideArrow.h"

#include <cmath>

#include "engine/display/Image.h"

namespace client::ui::displays::guide {

GuideArrow::GuideArrow(std::unique_ptr<engine::display::Image> picture) {
    if (!picture) return;
    _picture = &addChild(std::move(picture));
}

void GuideArrow::advanceTime(double seconds) {
    engine::display::Image* picture = _picture.get();
    if (!picture) return;
    _phase = std::fmod(_phase + seconds, 2 * HALF_PERIOD);
    // Phase 0.4 gives 0.5 and y -20; phase 1.2 gives 2 - 1.5 = 0.5, the same height on the way
    // back.
    const double up = _phase < HALF_PERIOD ? _phase / HALF_PERIOD : 2 - _phase / HALF_PERIOD;
    picture->setY(float(-RISE * up));
}

}  // namespace client::ui::displays::guide
