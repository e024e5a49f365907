#pragma once

#include <functional>
#include <memory>

#include "client/ui/data/qiyu/ActivityEntry.h"
#include "client/ui/kit/Builder.h"

namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::components {

// One icon of the activity header strip: its frame ("select_bg"), the activity's icon, the
// caption on its plate along the bottom, and the selection frame while it is selected.
class QiYuCell {
public:
    static constexpr float WIDTH = 100;
    static constexpr float HEIGHT = 100;

    QiYuCell() = delete;

    static void fill(kit::Cell& cell, const data::qiyu::ActivityEntry& entry, const kit::Builder::Atlas& atlas,
                     bool selected, std::function<void()> touchFun);
};

}  // namespace client::ui::components
