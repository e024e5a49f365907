#pragma once

#include <cstddef>
#include <string_view>

namespace engine::display {

// The metrics text layout needs of a font at one size (a TrueType font or a bitmap font).
class FontFace {
public:
    virtual ~FontFace() = default;
    virtual float textWidth(std::string_view utf8, bool bold) const = 0;
    // What a face keeps of a text that grows at its end, for its next width.
    struct Growing {
        int pen = 0;
        int left = 0;
        int right = 0;
        char32_t last = 0;
        bool whole = false;  // measured whole from now on
    };
    // The width of a text that grew at its end from byte `from` (0 at first), the same as
    // textWidth gives it: a face that can measures only the new characters, so a line laid out
    // a character at a time costs one measure per character, not one per character so far.
    virtual float grownWidth(Growing& grown, std::string_view utf8, std::size_t from, bool bold) const {
        (void)grown;
        (void)from;
        return textWidth(utf8, bold);
    }
    virtual float lineHeight() const = 0;
    // Whether the font draws the character itself (a missing one shows as an empty box).
    virtual bool hasGlyph(char32_t code) const = 0;
};

}  // namespace engine::display
