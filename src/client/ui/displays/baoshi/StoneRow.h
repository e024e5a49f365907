#pragma once

namespace client::ui::displays::baoshi {

// One gem kind and level held, as the gem lists show it.
struct StoneRow {
    int poolid = 0;
    int itemid = 0;
    int quantity = 0;
    // The gem level, from the last two digits of the id.
    int lv = 0;
};

}  // namespace client::ui::displays::baoshi
