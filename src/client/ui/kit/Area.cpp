/*
 * Turns a declared area into a box by solving the horizontal and vertical axes separately with the
 * same code, each through a function that picks its start and length from a box.
 */
#include "client/ui/kit/Area.h"

#include <algorithm>

namespace client::ui::kit {

namespace {

struct Span {
    float start = 0;
    float length = 0;
};

using SpanOf = Span (*)(const Box&);

Span spanAcross(const Box& box) { return {box.x, box.width}; }
Span spanDown(const Box& box) { return {box.y, box.height}; }

Span resolveAxis(const Area::Axis& axis, const Box& box, SpanOf spanOf) {
    const Span whole = spanOf(box);
    // A point of the edge's reference: the box, or its sibling (an empty box at the box's
    // top left when the sibling is gone).
    const auto point = [&](const Area::Edge& edge) {
        const Span on = !edge.sibling ? whole : edge.sibling.box ? spanOf(*edge.sibling.box) : Span{whole.start, 0};
        // In a box 400 wide, right(20) has anchor 1 and offset -20, so it lands at 380.
        return on.start + edge.anchor * on.length + edge.offset;
    };
    const float wholeEnd = whole.start + whole.length;
    const float size = axis.size;
    if (axis.start.given && axis.end.given) {
        const float from = point(axis.start);
        // Sides that cross give a length of 0 instead of a negative one.
        return {from, std::max(0.0f, point(axis.end) - from)};
    }
    // A width of 200 centred in 400 with offset 10 starts at 200 + 10 - 100 = 110. Centring
    // without a size falls through to the last line and takes the whole length.
    if (axis.middle.given && size > 0) return {point(axis.middle) - size / 2, size};
    if (axis.start.given) {
        const float from = point(axis.start);
        return {from, size > 0 ? size : std::max(0.0f, wholeEnd - from)};
    }
    if (axis.end.given) {
        const float to = point(axis.end);
        return size > 0 ? Span{to - size, size} : Span{whole.start, std::max(0.0f, to - whole.start)};
    }
    return {whole.start, size > 0 ? size : whole.length};
}

}  // namespace

Box Area::resolve(const Box& box) const {
    const Span x = resolveAxis(_x, box, &spanAcross);
    const Span y = resolveAxis(_y, box, &spanDown);
    return {x.start, y.start, x.length, y.length};
}

}  // namespace client::ui::kit
