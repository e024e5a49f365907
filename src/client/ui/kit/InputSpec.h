#pragma once

#include <cstddef>
#include <string>

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/Skin.h"

namespace client::ui::kit {

// A one-line text input on its skin: black text in the common font, inset 10 design pixels
// on each side. No size: the skin's picture size (drawn at the layout scale); a width alone
// stretches the skin across.
struct InputSpec {
    Skin skin{};
    Size size{};
    // Accepted characters, as a bracket pattern ("[A-Za-z0-9]"); empty accepts all.
    std::string restrict {};
    std::size_t maxChars = 0;
    bool password = false;
    // Stage pixels as FontSize gives them; 0 is the normal size.
    float fontSize = 0;
};

}  // namespace client::ui::kit
