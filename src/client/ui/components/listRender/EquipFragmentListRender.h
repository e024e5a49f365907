#pragma once

namespace client::ui::data {
struct EquipFragmentRow;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::components::listRender {

// A row of the equipment page's fragment tab: the piece the fragments make under the fragment
// mask, the count held, and the merge button once enough are held (else how many are missing).
class EquipFragmentListRender {
public:
    static void fill(kit::Cell& cell, const data::EquipFragmentRow& row);
};

}  // namespace client::ui::components::listRender
