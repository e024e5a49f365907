#pragma once

#include "client/ui/data/EquipRow.h"
#include "client/ui/kit/RowFill.h"

namespace client::ui::components::listRender {

// A row of the equipment page's strengthen, refine and reforge tabs: the piece with its
// values and the one operation of the row's tab. Each button first hands the row to the
// equipment data manager as the piece to work on, returning to the equipment page.
class EquipListRender {
public:
    // The player level from which refining is offered, and the lowest grade refined.
    static constexpr int LEVEL = 18;
    static constexpr int PINJIE = 2;

    static kit::RowFill<const data::EquipRow> fill;
};

}  // namespace client::ui::components::listRender
