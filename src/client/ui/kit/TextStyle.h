#pragma once

#include <cstdint>
#include <string>

#include "client/ui/kit/Skin.h"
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
    // A plate laid behind each part of the text that markup gives a colour of its own, sized
    // to that part: a red tag that would not read on a light row reads on a dark plate. The
    // plates are laid when the text is built; a later setText does not move them, so this is
    // for texts set once (a list row's).
    Skin partPlate{};
};

}  // namespace client::ui::kit
