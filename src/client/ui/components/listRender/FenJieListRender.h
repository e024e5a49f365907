#pragma once

#include "client/ui/data/EquipRow.h"
#include "client/ui/kit/RowFill.h"

namespace client::ui::components::listRender {

// A row of the equipment page's decompose tab: the piece with its values and a tick box. The
// tick is the row record's own (`itemSelected`), so a row that scrolls away and back keeps
// it, and the equipment data manager's picks follow it: a record that comes ticked puts its
// uid among them, and a tap adds or removes it. The fill takes the list's own record, which
// the box changes.
class FenJieListRender {
public:
    static constexpr const char* BOX = "radio_big";
    static constexpr const char* BOX_TICKED = "radio_big_selected";

    static kit::RowFill<data::EquipRow> fill;
    // The tick of a row: its record and the picks follow it.
    static void setSelected(data::EquipRow& row, bool on);
};

}  // namespace client::ui::components::listRender
