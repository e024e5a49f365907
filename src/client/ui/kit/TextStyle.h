#pragma once

#include <cstdint>
#include <string>

#include "client/welcome/UIConfig.h"
#include "engine/display/TextField.h"

namespace client::ui::kit {

// How a text of a screen looks. The defaults are the text field's own, in the app's common font.
struct TextStyle {
    // Stage pixels, as FontSize gives them.
    float size = 12;
    std::uint32_t color = welcome::UIConfig::COLOR_BLACK;
    bool bold = false;
    engine::display::TextField::HAlign hAlign = engine::display::TextField::HAlign::LEFT;
    engine::display::TextField::VAlign vAlign = engine::display::TextField::VAlign::TOP;
    bool wordWrap = true;
    // Off for texts that come from outside and may hold '<'.
    bool markup = true;
    std::string font = welcome::UIConfig::COMMON_FONT;
};

}  // namespace client::ui::kit
