#include "engine/display/TextMeasure.h"

#include "engine/display/FontFace.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/TextLayout.h"
#include "engine/display/TextMarkup.h"

namespace engine::display {

namespace {
LaidOutText measure(std::string_view text, float size, bool bold, std::string_view font, float width) {
    auto face = FontLibrary::instance().face(font, size);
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
    return measure(text, size, bold, font, width > 0 ? width : 0).height;
}

}  // namespace engine::display
