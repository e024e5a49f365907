#pragma once

#include <functional>
#include <memory>

#include "client/ui/kit/Builder.h"

namespace client::net::data::huodong::lt {
class LTHuodongData;
}  // namespace client::net::data::huodong::lt
namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::components {

// One activity of the reward page's header strip: its frame with the activity picture, the
// flag in the corner, the title along the bottom and the selection mark while it is chosen.
class RewardHeaderCell {
public:
    static constexpr float WIDTH = 100;
    static constexpr float HEIGHT = 100;

    RewardHeaderCell() = delete;

    static void fill(kit::Cell& cell, const net::data::huodong::lt::LTHuodongData& activity,
                     const kit::Builder::Atlas& atlas, bool selected, std::function<void()> touchFun);
};

}  // namespace client::ui::components
