#pragma once

#include <SDL_rect.h>

#include <cstddef>
#include <functional>
#include <vector>

namespace engine::display {

// The parts of a frame that must be drawn again, as a few pixel rectangles. Boxes are added
// as they are found; settle() merges those that overlap (or cost nothing to join) and keeps
// at most a given number, joining the pairs that waste the fewest pixels. They are drawn in
// their order, each whole, so a region may draw again what one before it drew.
class DamageRegions {
public:
    void add(const SDL_Rect& box);
    void settle(std::size_t maxRegions);
    // Grows the region that a box reaches into until it holds the whole box (and merges what
    // then overlaps): a piece that cannot be drawn cut is drawn whole in one region. False when
    // every region already holds the box or none reaches it.
    bool takeWhole(const SDL_Rect& box);
    // The same, leaving the regions for which `needsNot` says the box need not be whole there.
    bool takeWhole(const SDL_Rect& box, const std::function<bool(const SDL_Rect& region)>& needsNot);
    // Whether a region reaches into the box without holding it whole.
    bool cuts(const SDL_Rect& box) const;

    const std::vector<SDL_Rect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }
    // Pixels covered, overlaps counted once per region.
    double area() const;

private:
    void mergeOverlapping();

    std::vector<SDL_Rect> rects_;
};

}  // namespace engine::display
