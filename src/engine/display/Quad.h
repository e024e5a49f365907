/*
 * A display object holding just a size and a colour, from which both its bounds and its drawing
 * follow.
 */
#pragma once

#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace engine::display {

// A rectangle of one colour (0xRRGGBB).
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t color = 0xffffff);

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t c);
    // The unscaled size.
    void setSize(float width, float height);

    void render(Painter& painter) override;

protected:
    // Must match the rectangle render() draws, before any scale.
    Rectangle localBounds() const override { return {0, 0, w_, h_}; }

private:
    float w_, h_;
    std::uint32_t color_;
};

}  // namespace engine::display
