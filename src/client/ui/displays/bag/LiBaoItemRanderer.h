#pragma once

#include <cstdint>

namespace client::net::data::item {
class SimpleItemData;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::bag {

// One entry of an items list: the item's icon, its name beside it in two lines of small type
// and the bare quantity under the name. A thin fill of a list cell, at a column's left edge.
class LiBaoItemRanderer {
public:
    static constexpr std::uint32_t TEXT_COLOR = 0x442E13;
    // The icon frame's height, which is the row's.
    static constexpr float HEIGHT = 100;

    LiBaoItemRanderer() = delete;

    static void fill(kit::Cell& cell, const net::data::item::SimpleItemData& entry, float x, float width,
                     std::uint32_t textcolor = TEXT_COLOR);
};

}  // namespace client::ui::displays::bag
