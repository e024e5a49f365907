/*
 * Holds a 2D affine transform as six floats and uses it to combine transforms, undo them, and
 * carry points and rectangles through.
 */
#pragma once

#include <cmath>

#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"

namespace engine::display {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    friend bool operator==(const Matrix&, const Matrix&) = default;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // this * o: applies o first, then this.
    Matrix operator*(const Matrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    Matrix inverted() const {
        float det = a * d - b * c;
        // A transform that flattens the plane has no inverse; the matrix returned sends every
        // point to (-tx, -ty).
        if (det == 0) return {0, 0, 0, 0, -tx, -ty};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // The axis-aligned bounds of a rectangle after this transform.
    Rectangle transformBounds(const Rectangle& r) const {
        // All four corners are needed, since a turn can make any of them outermost: the unit
        // square under a=0, b=1, c=-1, d=0 spans x from -1 to 0.
        Point p[4] = {transform({r.left(), r.top()}), transform({r.right(), r.top()}),
                      transform({r.left(), r.bottom()}), transform({r.right(), r.bottom()})};
        float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::fmin(l, q.x);
            t = std::fmin(t, q.y);
            rr = std::fmax(rr, q.x);
            bb = std::fmax(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }

    bool isInvertible() const { return a * d - b * c != 0; }
    // True for scaling and mirroring; a quarter turn gives false.
    bool isAxisAligned() const { return b == 0 && c == 0; }
};

}  // namespace engine::display
