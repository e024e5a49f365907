#pragma once

#include "client/ui/data/EquipFragmentRow.h"
#include "client/ui/kit/RowFill.h"

namespace client::ui::components::listRender {

// A row of the equipment page's fragment tab: the piece the fragments make under the fragment
// mask, the count held, and the merge button once enough are held (else how many are missing).
class EquipFragmentListRender {
public:
    static kit::RowFill<const data::EquipFragmentRow> fill;
};

}  // namespace client::ui::components::listRender
