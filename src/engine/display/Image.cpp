/*
 * Holds a texture with a size and tint of its own, and turns them into one textured rectangle for
 * the painter. The setters report a content change only when a value differs, and drawing maps the
 * texture's region to source coordinates and its trim frame to a place inside the drawn size.
 */
#include "engine/display/Image.h"

#include "engine/display/Painter.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

Image::Image(std::shared_ptr<const Texture> texture) : texture_(std::move(texture)) { readjustSize(); }
Image::~Image() = default;

void Image::setTexture(std::shared_ptr<const Texture> texture) {
    if (texture_ == texture) return;
    bool hadNone = !texture_;
    texture_ = std::move(texture);
    if (hadNone) readjustSize();
    // Called even after a resize, as setSize() stays silent when the size is the same.
    contentChanged();
}

void Image::readjustSize() { setSize(texture_ ? texture_->width() : 0, texture_ ? texture_->height() : 0); }

void Image::setSize(float width, float height) {
    if (w_ == width && h_ == height) return;
    w_ = width;
    h_ = height;
    contentChanged();
}

void Image::setColor(std::uint32_t c) {
    if (color_ == c) return;
    color_ = c;
    contentChanged();
}

void Image::render(Painter& painter) {
    if (texture_) drawTexture(painter, *texture_, {0, 0, w_, h_}, color_);
}

void Image::drawTexture(Painter& painter, const Texture& texture, const Rectangle& rect, std::uint32_t color) {
    const auto& src = texture.source();
    // An empty source would make the divisions below divide by zero.
    if (!src || src->width() == 0 || src->height() == 0 || texture.width() == 0 || texture.height() == 0) return;
    const Rectangle& r = texture.region();
    float sw = float(src->width()), sh = float(src->height());
    // Pixels become fractions of the source: a region at x 64 in a 256 pixel wide source starts at
    // 0.25.
    Rectangle uv{r.x / sw, r.y / sh, r.width / sw, r.height / sh};
    Rectangle dest = rect;
    if (const auto& f = texture.frame()) {
        // The trimmed pixels sit inside the original frame, scaled with the drawn size.
        float kx = rect.width / f->width, ky = rect.height / f->height;
        // For a frame 100 wide with x -10, drawn 200 wide at 0, kx is 2: a 50 wide region lands at
        // 20, 100 wide.
        dest = {rect.x - f->x * kx, rect.y - f->y * ky, r.width * kx, r.height * ky};
    }
    painter.drawRect(src, dest, uv, color);
}

}  // namespace engine::display
