#pragma once

#include <cstddef>

namespace engine::ui {

struct Size {
    float width = 0;
    float height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct LayoutRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const LayoutRect&, const LayoutRect&) = default;
};

struct Padding {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;
};

// Alignment along one axis: left or top, centre, right or bottom, or stretched to fill.
enum class Align { Start, Center, End, Justify };

// Where an item starts inside `room` spare pixels for the given alignment; no spare room, no offset.
// Justify stretches the item instead, so it starts where Start does.
inline float alignOffset(Align align, float room) {
    if (room <= 0) return 0;
    switch (align) {
        case Align::Center:
            return room / 2;
        case Align::End:
            return room;
        default:
            return 0;
    }
}

// Item indexes [begin, end).
struct IndexRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool contains(std::size_t i) const { return i >= begin && i < end; }
    std::size_t size() const { return end - begin; }
    friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

}  // namespace engine::ui
