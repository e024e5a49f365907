#pragma once

namespace client::ui::kit {

// Sizes, points and boxes of a screen, all in design pixels of the 640 x 960 layout.
struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
    float x = 0;
    float y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle: its top left and its size.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

// How far a box's edges move in: `box.fill({.top = 80, .bottom = 30})` style.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

inline Box inset(const Box& box, const Insets& by) {
    return {box.x + by.left, box.y + by.top, box.width - by.left - by.right, box.height - by.top - by.bottom};
}

}  // namespace client::ui::kit
