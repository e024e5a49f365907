/*
 * Builds the shared text styles through one helper that sets size, colour and weight; each style
 * then changes only the fields that must differ from TextStyle's defaults. Every call asks
 * FontSize again and returns a new value, so a style that a caller keeps does not follow a later
 * change of the font sizes.
 */
#include "client/ui/kit/Styles.h"

#include "client/FontSize.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit::styles {

using welcome::UIConfig;

namespace {

TextStyle sized(int size, std::uint32_t color, bool bold) {
    TextStyle style;
    style.size = static_cast<float>(size);
    style.color = color;
    style.bold = bold;
    return style;
}

}  // namespace

TextStyle windowBold() { return sized(FontSize::NORMAL(), UIConfig::COLOR_NEW_ZHONG, true); }

TextStyle windowHeading() {
    TextStyle style = windowBold();
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    return style;
}

TextStyle windowBody() { return sized(FontSize::NORMAL(), UIConfig::COLOR_NEW_ZHONG, false); }

TextStyle windowCentred() {
    TextStyle style = windowBody();
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    return style;
}

TextStyle rowTitle() { return sized(FontSize::NORMAL(), UIConfig::COLOR_ZHONG, true); }

TextStyle rowText() { return sized(FontSize::LITTLE_SMALL(), UIConfig::COLOR_SHEN_HUANG, false); }

TextStyle rowLabel() {
    TextStyle style = sized(FontSize::NORMAL(), 0xFFFFFE, false);
    // With markup off, a '<' in the label is shown as it stands.
    style.markup = false;
    return style;
}

TextStyle inputPrompt() {
    TextStyle style = sized(FontSize::NORMAL(), 0x808080, false);
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.wordWrap = false;
    style.markup = false;
    return style;
}

// The size is in stage pixels, so it is converted before the half is added: a size of 24 at a
// scale of 2 is 12 design pixels, which gives a line of 18.
float lineHeight(const TextStyle& style) { return StagePixels::toDesign(style.size) * 1.5f; }

TextStyle onDark() {
    TextStyle style = sized(FontSize::LITTLE_SMALL(), UIConfig::COLOR_WHITE, true);
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    style.wordWrap = false;
    return style;
}

}  // namespace client::ui::kit::styles
