/*
 * Answers questions about text without drawing it, by taking a face from the font library, parsing
 * the markup and then either laying out the runs or checking their characters. Width and height
 * share one layout path and differ only in the wrap width they pass and the result they read.
 */
#include "engine/display/TextMeasure.h"

#include <algorithm>

#include "engine/display/FontFace.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/TextLayout.h"
#include "engine/display/TextMarkup.h"
#include "engine/display/Utf8.h"

namespace engine::display {

namespace {
LaidOutText measure(std::string_view text, float size, bool bold, std::string_view font, float width) {
    auto face = FontLibrary::instance().face(font, size);
    // Without a face or any text the size is zero. Text made only of tags, such as "<b></b>", does
    // get laid out and has the height of one line.
    if (!face || text.empty()) return {};
    auto runs = TextMarkup::parse(text);
    if (bold)
        for (auto& r : runs) r.bold = true;
    return TextLayout::layout(runs, *face, width);
}
}  // namespace

float TextMeasure::width(std::string_view text, float size, bool bold, std::string_view font) {
    return measure(text, size, bold, font, 0).width;
}

float TextMeasure::height(float width, std::string_view text, float size, bool bold, std::string_view font) {
    // A width of zero or less means no wrapping, so only explicit line breaks add height.
    return measure(text, size, bold, font, width > 0 ? width : 0).height;
}

std::vector<char32_t> TextMeasure::missingGlyphs(std::string_view text, float size, std::string_view font,
                                                 bool markup) {
    std::vector<char32_t> missing;
    auto face = FontLibrary::instance().face(font, size);
    if (!face) return missing;
    // With markup off the whole text becomes a single run, so tag characters are checked like the
    // rest.
    const std::vector<TextRun> runs =
        markup ? TextMarkup::parse(text) : std::vector<TextRun>{{std::string(text), std::nullopt, false}};
    for (const TextRun& run : runs)
        for (std::size_t pos = 0; pos < run.text.size();) {
            const char32_t c = Utf8::next(run.text, pos);
            // Line breaks and other controls are laid out, not drawn.
            if (c < 0x20 || face->hasGlyph(c)) continue;
            // Searching the result keeps the order of first appearance, which a set would lose.
            if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
        }
    return missing;
}

}  // namespace engine::display
