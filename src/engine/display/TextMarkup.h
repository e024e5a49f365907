#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    std::optional<std::uint32_t> color;  // 0xRRGGBB; none: the field's colour
    bool bold = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The simple markup of text fields: <font color='#RRGGBB'>...</font> (either quote style)
// and <b>...</b>, nested freely. Anything else, a closing tag without its opening one
// included, is shown literally; a tag left open runs to the end of the text. "&lt;" and
// "&amp;" show as '<' and '&', so a text from outside can be joined with markup as it is.
class TextMarkup {
public:
    static std::vector<TextRun> parse(std::string_view text);
    // The text without markup, as the runs would show it.
    static std::string plain(std::string_view text);
    // The text written so that parsing shows it exactly, with no tag of its own taking effect.
    static std::string escape(std::string_view text);
};

}  // namespace engine::display
