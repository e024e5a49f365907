#pragma once

#include <string_view>

namespace engine::display {

// The metrics text layout needs of a font at one size (a TrueType font or a bitmap font).
class FontFace {
public:
    virtual ~FontFace() = default;
    virtual float textWidth(std::string_view utf8, bool bold) const = 0;
    virtual float lineHeight() const = 0;
    // Whether the font draws the character itself (a missing one shows as an empty box).
    virtual bool hasGlyph(char32_t code) const = 0;
};

}  // namespace engine::display
