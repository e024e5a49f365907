#pragma once

#include <string>

namespace client::ui::data::xinfa {

// One aura attribute as the aura list shows it: its level, the vigour gathered and needed,
// and the value the level gives.
struct XinFaRow {
    int level = 0;
    int soul = 0;  // vigour gathered towards the next level
    int type = 0;  // index of attr in "hp", "mp", "atk", "def"
    std::string attr;
    int soulMax = 0;  // vigour the level needs
    int value = 0;    // the attribute value at the level
};

}  // namespace client::ui::data::xinfa
