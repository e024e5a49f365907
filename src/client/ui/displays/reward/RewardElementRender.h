#pragma once

#include <functional>

#include "client/ui/kit/Builder.h"

namespace client::net::data::huodong::lt {
class LTHuodongItem;
class LTHuodongPrizes;
}  // namespace client::net::data::huodong::lt
namespace client::ui::kit {
class Cell;
}  // namespace client::ui::kit

namespace client::ui::displays::reward {

// One entry of a prize page: its description, its items (an exchange's cost, an arrow, then
// what it gives), the take button by the entry's type and state, and the takes left.
class RewardElementRender {
public:
    static constexpr float HEIGHT = 170;
    using OnItem = std::function<void(const net::data::huodong::lt::LTHuodongItem&)>;

    RewardElementRender() = delete;

    // The entry in a list cell; poolId is the list's icon pool.
    static void fill(kit::Cell& cell, const net::data::huodong::lt::LTHuodongPrizes& entry,
                     const kit::Builder::Atlas& atlas, int poolId, std::function<void()> onTake, OnItem onItem);
    // "可领<font color='#ff0000'>3</font>次" above the button while more than one take is left.
    static std::string takesLeftText(const net::data::huodong::lt::LTHuodongPrizes& entry);
    // The button's state: 0 disabled, 2 disabled and taken, anything else enabled.
    static bool buttonEnabled(const net::data::huodong::lt::LTHuodongPrizes& entry);
};

}  // namespace client::ui::displays::reward
