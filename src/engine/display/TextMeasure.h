#pragma once

#include <string_view>

namespace engine::display {

// Measures text as a text field would show it (markup read), in a font and pixel size:
// one line, or wrapped within a width. Unknown font names measure with the UI font.
class TextMeasure {
public:
    static float width(std::string_view text, float size, bool bold = false, std::string_view font = {});
    static float height(float width, std::string_view text, float size, bool bold = false, std::string_view font = {});
};

}  // namespace engine::display
