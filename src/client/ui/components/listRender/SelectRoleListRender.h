#pragma once

#include <functional>
#include <string>

namespace client::ui::data::crew {
struct PickerRow;
}
namespace client::ui::kit {
class Cell;
}

namespace client::ui::components::listRender {

// A row of the crew pickers: the member's head, name, quality, level and bounty, a state
// text at the top right and the tick box at the right. A tap on the row ticks or unticks it;
// a tap on the head, when the picker gives an action for it, opens the member's window.
class SelectRoleListRender {
public:
    struct Actions {
        std::function<void()> toggle;
        std::function<void()> head;
    };
    static void fill(kit::Cell& cell, const data::crew::PickerRow& row, bool selected, const std::string& state,
                     Actions actions);
};

}  // namespace client::ui::components::listRender
