/*
 * Sums advances and kerning in the font's own units and applies the scale once at the end.
 */
#include "engine/display/BitmapFace.h"

#include "engine/display/Utf8.h"

namespace engine::display {

// Without two positive sizes the scale is 1; size 24 over a font of size 32 gives 0.75.
BitmapFace::BitmapFace(std::shared_ptr<const BitmapFont> font, float size)
    : font_(std::move(font)), scale_(size > 0 && font_->size() > 0 ? size / font_->size() : 1) {}

float BitmapFace::textWidth(std::string_view utf8, bool) const {
    float w = 0;
    char32_t previous = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = Utf8::next(utf8, pos);
        const auto* g = font_->glyph(c);
        // A character without a glyph adds no width and leaves previous as it was, so the glyphs
        // around it are kerned as neighbours.
        if (!g) continue;
        w += g->xAdvance + (previous ? font_->kerning(previous, c) : 0);
        previous = c;
    }
    return w * scale_;
}

}  // namespace engine::display
