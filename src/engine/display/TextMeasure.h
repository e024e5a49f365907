#pragma once

#include <string_view>
#include <vector>

namespace engine::display {

// Measures text as a text field would show it (markup read), in a font and pixel size:
// one line, or wrapped within a width. Unknown font names measure with the UI font.
class TextMeasure {
public:
    static float width(std::string_view text, float size, bool bold = false, std::string_view font = {});
    static float height(float width, std::string_view text, float size, bool bold = false, std::string_view font = {});
    // The characters of the text (markup read unless `markup` is off) that the font draws no
    // glyph for (an empty box instead), each once, in order; none without a font.
    static std::vector<char32_t> missingGlyphs(std::string_view text, float size, std::string_view font = {},
                                               bool markup = true);
};

}  // namespace engine::display
