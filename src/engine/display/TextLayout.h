#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/TextMarkup.h"

namespace engine::display {

class FontFace;

// One styled part of a laid-out line, at x from the line's start.
struct TextSegment {
    std::string text;
    std::optional<std::uint32_t> color;
    bool bold = false;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0;
};

struct LaidOutText {
    std::vector<TextLine> lines;
    float width = 0;  // of the widest line
    float height = 0;
    float lineHeight = 0;
};

// Breaks styled runs into lines: at "\n", "\r" and "\r\n" always, and, when a width is given,
// between words and around CJK characters so no line exceeds it (a word longer than the
// width is cut between characters).
class TextLayout {
public:
    static LaidOutText layout(const std::vector<TextRun>& runs, const FontFace& face, float maxWidth = 0);
};

}  // namespace engine::display
