/*
 * A pair of float coordinates, compared exactly, without any tolerance.
 */
#pragma once

namespace engine::display {

struct Point {
    float x = 0;
    float y = 0;

    friend bool operator==(const Point&, const Point&) = default;
};

}  // namespace engine::display
