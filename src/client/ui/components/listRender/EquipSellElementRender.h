#pragma once

#include <functional>

#include "client/ui/data/EquipRow.h"
#include "client/ui/kit/RowFill.h"

namespace client::ui::components::listRender {

// A row of the selling page: the piece's icon, name, grade, level, attribute and worth, the
// wearer's name when someone wears it, and a tick box. Whether it is ticked belongs to the
// page (it starts unticked on every build); a tap on the box runs the page's toggle.
class EquipSellElementRender {
public:
    static constexpr float HEIGHT = 160;
    static constexpr float GAP = 5;
    static constexpr const char* WORN = "已装备于";

    static kit::RowFill<const data::EquipRow, bool, std::function<void()>> fill;
};

}  // namespace client::ui::components::listRender
