#include "engine/ui/TextFactory.h"

#include "engine/display/TextField.h"

namespace engine::ui {
namespace {

// A text field that takes the text's size (one line), or wraps to the width and takes the
// height. Markup stays off: what a player typed is shown as typed, never read as tags.
std::unique_ptr<display::DisplayObject> makeTextField(const std::string& text, const TextFormat& format,
                                                      float wrapWidth) {
    const bool wrap = wrapWidth > 0;
    auto field = std::make_unique<display::TextField>(wrap ? wrapWidth : 0, 0, text, format.fontName, format.fontSize,
                                                      format.color);
    field->setMarkup(false);
    field->setWordWrap(wrap);
    field->setAutoSize(wrap ? display::TextField::AutoSize::VERTICAL : display::TextField::AutoSize::BOTH);
    field->setTouchable(false);
    return field;
}

}  // namespace

TextFactory& defaultTextFactory() {
    static TextFactory factory = makeTextField;
    return factory;
}

}  // namespace engine::ui
