/*
 * Draws a texture region as up to nine rectangles that fill the object's own size. The setters
 * change that size, the colour or the scale of the fixed parts, and return early when given the
 * values already held. render() cuts the region by the grid, has split() turn each axis into three
 * local lengths, then walks rows and columns, advancing the drawn position and the texture
 * position together.
 */
#include "engine/display/Scale9Image.h"

#include <algorithm>

#include "engine/display/Painter.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureSource.h"

namespace engine::display {

namespace {
// Splits a length into fixed start, stretched middle and fixed end; fixed parts shrink
// proportionally when the length is shorter than both together.
void split(float total, float start, float end, float out[3]) {
    float fixed = start + end;
    if (fixed > total && fixed > 0) {
        // Ends of 20 and 40 in a total of 30 give k = 0.5: they become 10 and 20, and the middle
        // gets 0.
        float k = total / fixed;
        start *= k;
        end *= k;
    }
    out[0] = start;
    out[1] = std::max(0.0f, total - start - end);
    out[2] = end;
}
}  // namespace

Scale9Image::Scale9Image(std::shared_ptr<const Texture> texture, Rectangle grid, float textureScale)
    : texture_(std::move(texture)), grid_(grid), textureScale_(textureScale > 0 ? textureScale : 1) {
    // The initial size includes the scale; a later setTextureScale() changes only the fixed parts,
    // not the size.
    w_ = texture_ ? texture_->region().width * textureScale_ : 0;
    h_ = texture_ ? texture_->region().height * textureScale_ : 0;
}

void Scale9Image::setTextureScale(float s) {
    if (s <= 0 || s == textureScale_) return;
    textureScale_ = s;
    contentChanged();
}

void Scale9Image::setSize(float width, float height) {
    if (w_ == width && h_ == height) return;
    w_ = std::max(0.0f, width);
    h_ = std::max(0.0f, height);
    contentChanged();
}

// The width is meant after scaling: 100 at a scale of -2 stores 50. A zero scale cannot be divided
// by, so the value is then stored as given.
void Scale9Image::setWidth(float w) { setSize(scaleX() != 0 ? w / std::abs(scaleX()) : w, h_); }
void Scale9Image::setHeight(float h) { setSize(w_, scaleY() != 0 ? h / std::abs(scaleY()) : h); }

void Scale9Image::setColor(std::uint32_t c) {
    if (color_ == c) return;
    color_ = c;
    contentChanged();
}

void Scale9Image::render(Painter& painter) {
    if (!texture_) return;
    const auto& src = texture_->source();
    if (!src || src->width() == 0 || src->height() == 0) return;
    const Rectangle& r = texture_->region();
    Rectangle g = grid_.intersection({0, 0, r.width, r.height});
    float texCols[3] = {g.x, g.width, r.width - g.right()};
    float texRows[3] = {g.y, g.height, r.height - g.bottom()};
    float cols[3], rows[3];
    split(w_, texCols[0] * textureScale_, texCols[2] * textureScale_, cols);
    split(h_, texRows[0] * textureScale_, texRows[2] * textureScale_, rows);
    float sw = float(src->width()), sh = float(src->height());
    float dy = 0, ty = r.y;
    for (int row = 0; row < 3; ++row) {
        float dx = 0, tx = r.x;
        for (int col = 0; col < 3; ++col) {
            // A part with no texels or no room is left undrawn, but the positions below still move
            // past it.
            if (cols[col] > 0 && rows[row] > 0 && texCols[col] > 0 && texRows[row] > 0) {
                Rectangle uv{tx / sw, ty / sh, texCols[col] / sw, texRows[row] / sh};
                painter.drawRect(src, {dx, dy, cols[col], rows[row]}, uv, color_);
            }
            dx += cols[col];
            tx += texCols[col];
        }
        dy += rows[row];
        ty += texRows[row];
    }
}

}  // namespace engine::display
