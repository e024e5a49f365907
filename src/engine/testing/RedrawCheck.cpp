/*
 * Renders a stage by changed regions and then in full, and compares the two pictures pixel by
 * pixel, so an area the partial redraw missed shows up as a difference.
 */
#include "engine/testing/RedrawCheck.h"

#include <SDL.h>

#include <cstring>

#include "engine/display/Screen.h"
#include "engine/display/Stage.h"

namespace engine::testing {

std::string RedrawComparison::describe() const {
    // The error goes first: after a failed read the count is still 0 and would pass for
    // "identical".
    if (!error.empty()) return error;
    if (differingPixels == 0) return "identical";
    return std::to_string(differingPixels) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
           std::to_string(firstY) + "), " + std::to_string(regionStats.regions) + " regions" +
           (regionStats.fullRedraw ? ", drawn whole" : "");
}

RedrawComparison compareRedraws(display::Stage& stage, SDL_Renderer& renderer) {
    RedrawComparison result;
    const display::Stage::Redraw mode = stage.redraw();
    // The region pass must come first, since a full redraw before it could paint over the stale
    // areas being looked for.
    stage.setRedraw(display::Stage::Redraw::CHANGED_REGIONS);
    stage.render(renderer);
    result.regionStats = stage.lastStats();
    const auto regions = display::Screen::readPixels(renderer);
    stage.setRedraw(display::Stage::Redraw::EVERYTHING);
    stage.render(renderer);
    const auto whole = display::Screen::readPixels(renderer);
    // Restored before the error return, so both exits leave the caller's mode in place.
    stage.setRedraw(mode);
    if (!regions || !whole || regions->w != whole->w || regions->h != whole->h) {
        result.error = std::string("cannot read the two pictures: ") + SDL_GetError();
        return result;
    }
    for (int y = 0; y < whole->h; ++y) {
        // Rows advance by pitch, which can exceed the width times 4 bytes; the comparison covers
        // only the pixels, at 4 bytes each.
        const auto* a = static_cast<const std::uint8_t*>(regions->pixels) + y * regions->pitch;
        const auto* b = static_cast<const std::uint8_t*>(whole->pixels) + y * whole->pitch;
        if (std::memcmp(a, b, std::size_t(whole->w) * 4) == 0) continue;
        for (int x = 0; x < whole->w; ++x) {
            if (std::memcmp(a + x * 4, b + x * 4, 4) == 0) continue;
            // The old count is 0 only once, so the position kept is the topmost difference,
            // leftmost in its row.
            if (result.differingPixels++ == 0) result.firstX = x, result.firstY = y;
        }
    }
    return result;
}

}  // namespace engine::testing
