#pragma once

#include <string>

#include "engine/display/Painter.h"

struct SDL_Renderer;

namespace engine::display {
class Stage;
}

namespace engine::testing {

// A frame drawn by its changed regions against the same frame drawn whole.
struct RedrawComparison {
    int differingPixels = 0;
    int firstX = -1, firstY = -1;      // the first differing pixel, when there is one
    display::RenderStats regionStats;  // of the frame drawn by its changed regions
    std::string error;                 // a picture could not be read

    bool identical() const { return error.empty() && differingPixels == 0; }
    std::string describe() const;
};

// Draws the stage's next frame into the renderer's kept picture by its changed regions, then
// the same frame whole, straight to the target, and compares the two pictures byte for byte.
// The stage keeps its redraw mode; its kept picture stays that of the compared frame.
RedrawComparison compareRedraws(display::Stage& stage, SDL_Renderer& renderer);

}  // namespace engine::testing
