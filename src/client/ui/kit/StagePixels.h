#pragma once

#include "client/ui/kit/Geometry.h"

namespace client::ui::kit {

// Between the design pixels of the 640 x 960 layout and the stage's own pixels. The kit makes
// this conversion for every screen it builds: a screen declares its layout in design pixels
// (boxes, areas, places, grids, stacks) and has no need of it. The files that still convert
// for themselves (code that lays itself out in stage pixels: fight clips, older widgets) are
// listed in tests/layering/stage_pixels_not_moved.txt; the layering check fails on any other
// file that includes this header, and on a listed one that no longer does, so the list only
// shrinks.
struct StagePixels {
    // A length of design pixels in stage pixels, and back.
    static float px(float design);
    static float toDesign(float stage);
    // The stage's size in design pixels.
    static Size stageSize();
};

}  // namespace client::ui::kit
