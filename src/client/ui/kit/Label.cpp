/*
 * Makes a text field from a content, a size and a style, and hands its ownership to the caller.
 */
#include "client/ui/kit/Label.h"

#include <utility>

#include "client/ui/kit/StagePixels.h"

namespace client::ui::kit {

std::unique_ptr<engine::display::TextField> label(std::string content, const Size& size, const TextStyle& style) {
    // Only the box is converted from design to stage pixels; the style's font size is passed on as
    // it is.
    auto made = std::make_unique<engine::display::TextField>(StagePixels::px(size.width), StagePixels::px(size.height),
                                                             std::move(content), style.font, style.size, style.color,
                                                             style.bold);
    made->setHAlign(style.hAlign);
    made->setVAlign(style.vAlign);
    made->setWordWrap(style.wordWrap);
    made->setMarkup(style.markup);
    return made;
}

}  // namespace client::ui::kit
