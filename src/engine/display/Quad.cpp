/*
 * Draws one solid rectangle from the local origin; both setters skip contentChanged() when nothing
 * differs.
 */
#include "engine/display/Quad.h"

#include "engine/display/Painter.h"

namespace engine::display {

Quad::Quad(float width, float height, std::uint32_t color) : w_(width), h_(height), color_(color) {}

void Quad::setColor(std::uint32_t c) {
    if (color_ == c) return;
    color_ = c;
    contentChanged();
}

void Quad::setSize(float width, float height) {
    if (w_ == width && h_ == height) return;
    w_ = width;
    h_ = height;
    contentChanged();
}

// The alpha argument keeps its default, so transparency comes from the painter's state.
void Quad::render(Painter& painter) { painter.drawRect(nullptr, {0, 0, w_, h_}, {0, 0, 1, 1}, color_); }

}  // namespace engine::display
