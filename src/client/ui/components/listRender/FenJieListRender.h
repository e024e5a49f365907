#pragma once

namespace client::ui::data {
struct EquipRow;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::components::listRender {

// A row of the equipment page's decompose tab: the piece with its values and a tick box. The
// tick shows whether the piece's uid is among the equipment data manager's picks, so a row
// that scrolls away and back keeps its state; a tap adds or removes it.
class FenJieListRender {
public:
    static void fill(kit::Cell& cell, const data::EquipRow& row);
};

}  // namespace client::ui::components::listRender
