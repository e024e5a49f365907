#pragma once

#include "client/ui/kit/Geometry.h"

namespace client::ui::kit {

// Where an object goes in its box: a point of the box (an anchor: 0 is the left or top edge,
// 0.5 the middle, 1 the right or bottom edge) on which the same point of the object lands,
// then moved by an offset in design pixels (positive: right and down). `at(x, y)` is the top
// left anchor, so its offset is the object's top left in the box.
struct Place {
    float anchorX = 0;
    float anchorY = 0;
    float dx = 0;
    float dy = 0;

    // The object's top left in the box's coordinates for an object of the given size.
    Point resolve(const Box& box, const Size& object) const {
        return {box.x + anchorX * (box.width - object.width) + dx, box.y + anchorY * (box.height - object.height) + dy};
    }
};

constexpr Place at(float x, float y) { return {0, 0, x, y}; }
constexpr Place topLeft(float dx = 0, float dy = 0) { return {0, 0, dx, dy}; }
constexpr Place topCentre(float dy = 0, float dx = 0) { return {0.5f, 0, dx, dy}; }
constexpr Place topRight(float dx = 0, float dy = 0) { return {1, 0, dx, dy}; }
constexpr Place centreLeft(float dx = 0, float dy = 0) { return {0, 0.5f, dx, dy}; }
constexpr Place centre(float dx = 0, float dy = 0) { return {0.5f, 0.5f, dx, dy}; }
constexpr Place centreRight(float dx = 0, float dy = 0) { return {1, 0.5f, dx, dy}; }
constexpr Place bottomLeft(float dx = 0, float dy = 0) { return {0, 1, dx, dy}; }
constexpr Place bottomCentre(float dy = 0, float dx = 0) { return {0.5f, 1, dx, dy}; }
constexpr Place bottomRight(float dx = 0, float dy = 0) { return {1, 1, dx, dy}; }
// Centred across, at a distance from the top: the usual place of a window's lines.
constexpr Place centreX(float y) { return {0.5f, 0, 0, y}; }
// Centred down, at a distance from the left.
constexpr Place centreY(float x) { return {0, 0.5f, x, 0}; }

}  // namespace client::ui::kit
