/*
 * Fits a shared BitmapFont to the FontFace interface by multiplying its metrics by one scale fixed
 * at construction.
 */
#pragma once

#include <memory>

#include "engine/display/BitmapFont.h"
#include "engine/display/FontFace.h"

namespace engine::display {

// A bitmap font scaled to a size, for layout.
class BitmapFace : public FontFace {
public:
    BitmapFace(std::shared_ptr<const BitmapFont> font, float size);
    float textWidth(std::string_view utf8, bool bold) const override;
    float lineHeight() const override { return font_->lineHeight() * scale_; }
    bool hasGlyph(char32_t code) const override { return font_->glyph(code) != nullptr; }
    float scale() const { return scale_; }
    const BitmapFont& font() const { return *font_; }

private:
    // Must stay declared before scale_: members are initialised in this order, and the constructor
    // reads the font's size through font_ after moving the argument away.
    std::shared_ptr<const BitmapFont> font_;
    float scale_;
};

}  // namespace engine::display
