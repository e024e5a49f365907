#pragma once

#include <string>

namespace client::ui::displays::baoshi {

// One gem slot of the piece on the gem page.
struct StoneSlotRow {
    // Values of itemid below 100: the slot is open and empty, or still locked.
    static constexpr int OPEN = 0;
    static constexpr int LOCKED = 1;

    int index = 0;
    int poolid = 0;
    int qianhuaLevel = 0;
    int attr = 0;
    std::string attrType;
    int equipid = 0;
    std::string uid;
    // OPEN, LOCKED, or the id of the gem set in the slot.
    int itemid = OPEN;
};

}  // namespace client::ui::displays::baoshi
