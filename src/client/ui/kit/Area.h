#pragma once

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/Sibling.h"

namespace client::ui::kit {

// A box declared by its sides, in design pixels of a builder's box: its size, how far each of
// its sides stands in from the same side of the box (positive: inwards), centred, or a gap
// from a sibling's side. Declared, not summed:
//
//   kit::area(200, 30).right(20).top(40)         200 x 30, 20 in from the right, 40 down
//   kit::area().across(30).top(10).height(64)    as wide as the box less 30 on each side
//   kit::area(0, 30).rightOf(icon, 10).right(20) from 10 past the icon to 20 before the right
//   kit::area(300, 0).centreX().below(title, 8)  centred, from 8 below the title to the bottom
//
// On each axis: two sides given, the box stretches between them (its size is not read); one
// side and a size, it stands at that side; centred and a size, it is centred (moved by the
// offset); a size alone, it stands at the start; one side alone, it reaches the other side of
// the box; nothing, it is as long as the box. A later call on an axis replaces an earlier one
// that it contradicts (centring replaces the sides, a side replaces centring). A size of 0 is
// no size. A sibling is read when the area is resolved, where it stands then.
class Area {
public:
    // One side (or the middle) of the area along an axis: a point of its reference (the box or
    // a sibling: 0 its start, 0.5 its middle, 1 its end) moved by an offset.
    struct Edge {
        bool given = false;
        float anchor = 0;
        float offset = 0;
        Sibling sibling;
    };
    struct Axis {
        Edge start;
        Edge end;
        Edge middle;
        float size = 0;
    };

    // One explicit constructor of one argument, so that a braced box or size given to a call
    // that also takes an area still means what it did: an area is made with kit::area().
    constexpr explicit Area(Size size) {
        _x.size = size.width;
        _y.size = size.height;
    }

    // Insets from the box's sides (positive: inwards).
    [[nodiscard]] Area left(float inset) const { return with(&Area::_x, &Axis::start, {true, 0, inset, {}}); }
    [[nodiscard]] Area right(float inset) const { return with(&Area::_x, &Axis::end, {true, 1, -inset, {}}); }
    [[nodiscard]] Area top(float inset) const { return with(&Area::_y, &Axis::start, {true, 0, inset, {}}); }
    [[nodiscard]] Area bottom(float inset) const { return with(&Area::_y, &Axis::end, {true, 1, -inset, {}}); }
    // The same inset left and right; on all four sides.
    [[nodiscard]] Area across(float inset) const { return left(inset).right(inset); }
    [[nodiscard]] Area inset(float by) const { return across(by).top(by).bottom(by); }
    [[nodiscard]] Area width(float size) const {
        Area out = *this;
        out._x.size = size;
        return out;
    }
    [[nodiscard]] Area height(float size) const {
        Area out = *this;
        out._y.size = size;
        return out;
    }
    // Centred on the box, moved by an offset (positive: right, down).
    [[nodiscard]] Area centreX(float dx = 0) const { return centred(&Area::_x, dx); }
    [[nodiscard]] Area centreY(float dy = 0) const { return centred(&Area::_y, dy); }
    // A side a gap from a sibling's side: the left side past its right, and so on.
    [[nodiscard]] Area rightOf(const Sibling& sibling, float gap = 0) const {
        return with(&Area::_x, &Axis::start, {true, 1, gap, sibling});
    }
    [[nodiscard]] Area leftOf(const Sibling& sibling, float gap = 0) const {
        return with(&Area::_x, &Axis::end, {true, 0, -gap, sibling});
    }
    [[nodiscard]] Area below(const Sibling& sibling, float gap = 0) const {
        return with(&Area::_y, &Axis::start, {true, 1, gap, sibling});
    }
    [[nodiscard]] Area above(const Sibling& sibling, float gap = 0) const {
        return with(&Area::_y, &Axis::end, {true, 0, -gap, sibling});
    }

    const Axis& x() const { return _x; }
    const Axis& y() const { return _y; }
    Axis& x() { return _x; }
    Axis& y() { return _y; }

    // The area in the box's coordinates. A sibling given as an object must have been turned
    // into its box first (Builder::box(area) does it); an object sibling that is gone counts
    // as an empty box at the box's top left.
    Box resolve(const Box& box) const;

private:
    Area with(Axis Area::*axis, Edge Axis::*side, const Edge& edge) const {
        Area out = *this;
        (out.*axis).*side = edge;
        (out.*axis).middle = {};
        return out;
    }
    Area centred(Axis Area::*axis, float offset) const {
        Area out = *this;
        (out.*axis).start = {};
        (out.*axis).end = {};
        (out.*axis).middle = {true, 0.5f, offset, {}};
        return out;
    }

    Axis _x;
    Axis _y;
};

// The whole box; a box of a size (0: as long as the box) at its top left.
inline Area area() { return Area(Size{}); }
inline Area area(float width, float height) { return Area(Size{width, height}); }

}  // namespace client::ui::kit
