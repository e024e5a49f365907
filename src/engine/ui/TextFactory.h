#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
}

namespace engine::ui {

struct TextFormat {
    std::string fontName;
    float fontSize = 24;
    std::uint32_t color = 0xffffff;
};

// Makes the display object that shows a text in a format; a width above 0 wraps the text to
// it. Controls ask again whenever their text changes (at most once per validation).
using TextFactory = std::function<std::unique_ptr<display::DisplayObject>(const std::string& text,
                                                                          const TextFormat& format, float wrapWidth)>;

// The factory controls use: display text fields, unless replaced. Empty: texts are kept but
// not drawn.
TextFactory& defaultTextFactory();

}  // namespace engine::ui
