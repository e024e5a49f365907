/*
 * Collects boxes in add without merging them, reduces them in settle, and lets takeWhole widen the
 * result afterwards. settle and takeWhole share one merging pass, which runs until no two regions
 * overlap or could be joined at no cost. Indices and references into the list do not survive that
 * pass, since it erases entries.
 */
#include "engine/display/DamageRegions.h"

#include <limits>

namespace engine::display {

namespace {
// Multiplied as double because the product of two int sides can exceed int.
double areaOf(const SDL_Rect& r) { return double(r.w) * r.h; }

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Pixels that joining two rectangles draws beyond the two.
double waste(const SDL_Rect& a, const SDL_Rect& b) { return areaOf(unionOf(a, b)) - areaOf(a) - areaOf(b); }
}  // namespace

void DamageRegions::add(const SDL_Rect& box) {
    if (box.w > 0 && box.h > 0) rects_.push_back(box);
}

double DamageRegions::area() const {
    double total = 0;
    for (const SDL_Rect& r : rects_) total += areaOf(r);
    return total;
}

void DamageRegions::mergeOverlapping() {
    // A union can reach a region already compared, so passes repeat until one merges nothing.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size(); ++i)
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                // Overlapping boxes are joined whatever the waste; separate ones only if the union
                // adds no pixels, as with 10 x 10 boxes at x = 0 and x = 10 in the same row.
                if (!SDL_HasIntersection(&rects_[i], &rects_[j]) && waste(rects_[i], rects_[j]) > 0) continue;
                rects_[i] = unionOf(rects_[i], rects_[j]);
                rects_.erase(rects_.begin() + std::ptrdiff_t(j));
                merged = true;
                // The next entry has slid into position j, so the step back makes the loop compare
                // it too.
                --j;
            }
    }
}

void DamageRegions::settle(std::size_t maxRegions) {
    // The joining loop below needs two regions to pick a pair, so it must be able to stop at one.
    if (maxRegions == 0) maxRegions = 1;
    // Many small boxes (a list scrolled, a page replaced) end as one: pairing them costs more
    // than it saves.
    if (rects_.size() > 64 * maxRegions) {
        // With a limit of 4 this path begins at 257 boxes.
        SDL_Rect all = rects_.front();
        for (const SDL_Rect& r : rects_) all = unionOf(all, r);
        rects_ = {all};
        return;
    }
    mergeOverlapping();
    while (rects_.size() > maxRegions) {
        std::size_t bestI = 0, bestJ = 1;
        double best = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < rects_.size(); ++i)
            for (std::size_t j = i + 1; j < rects_.size(); ++j)
                if (const double w = waste(rects_[i], rects_[j]); w < best) {
                    best = w;
                    bestI = i;
                    bestJ = j;
                }
        rects_[bestI] = unionOf(rects_[bestI], rects_[bestJ]);
        rects_.erase(rects_.begin() + std::ptrdiff_t(bestJ));
        // The joined rectangle may now cover others, so the count can fall by more than one per
        // round.
        mergeOverlapping();
    }
}

bool DamageRegions::takeWhole(const SDL_Rect& box) { return takeWhole(box, {}); }

bool DamageRegions::takeWhole(const SDL_Rect& box, const std::function<bool(const SDL_Rect& region)>& needsNot) {
    bool grown = false;
    for (SDL_Rect& r : rects_)
        if (SDL_HasIntersection(&r, &box) && !contains(r, box) && !(needsNot && needsNot(r))) {
            r = unionOf(r, box);
            grown = true;
        }
    // Merging waits until the loop is over because it erases from the list being walked.
    if (grown) mergeOverlapping();
    return grown;
}

// Can still be true after takeWhole for a region that needsNot left alone.
bool DamageRegions::cuts(const SDL_Rect& box) const {
    for (const SDL_Rect& r : rects_)
        if (SDL_HasIntersection(&r, &box) && !contains(r, box)) return true;
    return false;
}

}  // namespace engine::display
