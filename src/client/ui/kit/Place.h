#pragma once

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/Sibling.h"

namespace client::ui::kit {

// Where an object of its own size goes in its box: a point of the box (an anchor: 0 is the
// left or top edge, 0.5 the middle, 1 the right or bottom edge) on which the same point of the
// object lands, then moved by an offset in design pixels (positive: right and down). `at(x, y)`
// is the top left anchor, so its offset is the object's top left in the box.
//
// Every place takes its offsets in one order, across then down: `topCentre(0, 20)` is centred
// across, 20 down from the top; `bottomCentre(0, -50)` 50 up from the bottom. The two centred
// ones have no one-offset form, so that `bottomCentre(-50)` does not quietly mean 50 to the left.
//
// Beside a sibling (`rightOf(icon, 10)`, `below(title, 8)`), the axis that runs towards the
// object is measured from the sibling's side instead (a gap apart), and across it the object is
// centred on the sibling. The sibling is an object of the same tree or a box of the builder's
// coordinates; it is read each time the place is resolved, so a stack beside a sibling follows
// it.
struct Place {
    // Per axis: the anchor on the reference (the box, or the sibling), the object's point that
    // lands on it, and the offset.
    float anchorX = 0;
    float anchorY = 0;
    float dx = 0;
    float dy = 0;
    float selfX = 0;
    float selfY = 0;
    // What each axis is measured on: the box unless set.
    Sibling onX;
    Sibling onY;

    bool besideSibling() const { return onX || onY; }
    // The object's top left in the box's coordinates for an object of the given size. A sibling
    // given as an object must have been turned into its box first (Builder::position does it);
    // an object sibling that is gone counts as an empty box at the box's top left.
    Point resolve(const Box& box, const Size& object) const {
        const Box x = onX.box ? *onX.box : box;
        const Box y = onY.box ? *onY.box : box;
        return {x.x + anchorX * x.width - selfX * object.width + dx,
                y.y + anchorY * y.height - selfY * object.height + dy};
    }
};

namespace detail {
constexpr Place anchored(float anchorX, float anchorY, float dx, float dy) {
    return {anchorX, anchorY, dx, dy, anchorX, anchorY, {}, {}};
}
}  // namespace detail

constexpr Place at(float x, float y) { return detail::anchored(0, 0, x, y); }
constexpr Place topLeft(float dx = 0, float dy = 0) { return detail::anchored(0, 0, dx, dy); }
constexpr Place topCentre() { return detail::anchored(0.5f, 0, 0, 0); }
constexpr Place topCentre(float dx, float dy) { return detail::anchored(0.5f, 0, dx, dy); }
constexpr Place topRight(float dx = 0, float dy = 0) { return detail::anchored(1, 0, dx, dy); }
constexpr Place centreLeft(float dx = 0, float dy = 0) { return detail::anchored(0, 0.5f, dx, dy); }
constexpr Place centre(float dx = 0, float dy = 0) { return detail::anchored(0.5f, 0.5f, dx, dy); }
constexpr Place centreRight(float dx = 0, float dy = 0) { return detail::anchored(1, 0.5f, dx, dy); }
constexpr Place bottomLeft(float dx = 0, float dy = 0) { return detail::anchored(0, 1, dx, dy); }
constexpr Place bottomCentre() { return detail::anchored(0.5f, 1, 0, 0); }
constexpr Place bottomCentre(float dx, float dy) { return detail::anchored(0.5f, 1, dx, dy); }
constexpr Place bottomRight(float dx = 0, float dy = 0) { return detail::anchored(1, 1, dx, dy); }
// Centred across, at a distance from the top: the usual place of a window's lines.
constexpr Place centreX(float y) { return detail::anchored(0.5f, 0, 0, y); }
// Centred down, at a distance from the left.
constexpr Place centreY(float x) { return detail::anchored(0, 0.5f, x, 0); }

// Beside a sibling, `gap` design pixels from its side, centred on it across (moved by the
// second offset): right of it, left of it, below or above it.
inline Place rightOf(const Sibling& sibling, float gap = 0, float dy = 0) {
    return {1, 0.5f, gap, dy, 0, 0.5f, sibling, sibling};
}
inline Place leftOf(const Sibling& sibling, float gap = 0, float dy = 0) {
    return {0, 0.5f, -gap, dy, 1, 0.5f, sibling, sibling};
}
inline Place below(const Sibling& sibling, float gap = 0, float dx = 0) {
    return {0.5f, 1, dx, gap, 0.5f, 0, sibling, sibling};
}
inline Place above(const Sibling& sibling, float gap = 0, float dx = 0) {
    return {0.5f, 0, dx, -gap, 0.5f, 1, sibling, sibling};
}

}  // namespace client::ui::kit
