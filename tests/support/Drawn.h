#pragma once

// What a player sees of an object, on a road that draws its frames (UiFixture::drawFrames):
// an object is seen when the frame drawn with it differs, somewhere in its stage bounds, from
// the frame drawn without it. An object that is there but clipped away, covered or drawn in
// the colours behind it is not seen.
#include <algorithm>

#include "engine/display/DisplayObject.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"

namespace testsupport {

inline bool seenOnScreen(engine::display::Stage& stage, engine::display::Screen& screen,
                         engine::display::DisplayObject& object) {
    using engine::display::Screen;
    const auto bounds = object.boundsIn(nullptr);
    stage.render(screen.renderer());
    const Screen::SurfacePtr with = Screen::readPixels(screen.renderer());
    const bool visible = object.visible();
    object.setVisible(false);
    stage.render(screen.renderer());
    const Screen::SurfacePtr without = Screen::readPixels(screen.renderer());
    object.setVisible(visible);
    stage.render(screen.renderer());
    if (!with || !without) return false;
    const int left = std::max(0, int(bounds.x)), top = std::max(0, int(bounds.y));
    const int right = std::min(with->w, int(bounds.x + bounds.width));
    const int bottom = std::min(with->h, int(bounds.y + bounds.height));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (Screen::pixelAt(*with, x, y) != Screen::pixelAt(*without, x, y)) return true;
    return false;
}

}  // namespace testsupport
