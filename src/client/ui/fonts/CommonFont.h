#pragma once

#include "client/ui/fonts/ShippedBitmapFont.h"

namespace client::ui::fonts {

// The bitmap font of rank numbers, experience gains, levels and prices of list rows and detail windows. Get it from
// FontManager::commonFont().
class CommonFont final : public ShippedBitmapFont {
public:
    static constexpr const char* FILE = "commonFont";
    static constexpr const char* FACE = "commonFont";

    CommonFont();
};

}  // namespace client::ui::fonts
