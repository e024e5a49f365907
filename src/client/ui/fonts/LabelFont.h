#pragma once

#include "client/ui/fonts/ShippedBitmapFont.h"

namespace client::ui::fonts {

// The bitmap font of numbers and labels of stat, rank and level displays, drawn in the text field's colour. Get it from
// FontManager::labelFont().
class LabelFont final : public ShippedBitmapFont {
public:
    static constexpr const char* FILE = "labelFont";
    static constexpr const char* FACE = "labelFont";

    LabelFont();
};

}  // namespace client::ui::fonts
