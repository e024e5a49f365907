#pragma once

#include "client/ui/fonts/ShippedBitmapFont.h"

namespace client::ui::fonts {

// The bitmap font of the damage numbers shown over fighters. Get it from FontManager::fightBloodFont().
class FontBloodInFight final : public ShippedBitmapFont {
public:
    static constexpr const char* FILE = "fightBloodFont";
    static constexpr const char* FACE = "fightBloodFont";

    FontBloodInFight();
};

}  // namespace client::ui::fonts
