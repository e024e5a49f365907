#pragma once

namespace client::ui::data {
struct EquipRow;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::components::listRender {

// A row of the equipment page's strengthen, refine and reforge tabs: the piece with its
// values and the one operation of the row's tab. Each button first hands the row to the
// equipment data manager as the piece to work on, returning to the equipment page.
class EquipListRender {
public:
    // The player level from which refining is offered, and the lowest grade refined.
    static constexpr int LEVEL = 18;
    static constexpr int PINJIE = 2;

    static void fill(kit::Cell& cell, const data::EquipRow& row);
};

}  // namespace client::ui::components::listRender
