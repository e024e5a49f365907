#pragma once

#include <functional>
#include <string>

namespace client::ui::data::crew {
struct PickerRow;
}
namespace client::ui::kit {
class Cell;
}
namespace engine::display {
class DisplayObject;
}

namespace client::ui::components::listRender {

// A row of the crew pickers: the member's head, name, quality, level and bounty, a state
// text at the top right and the tick box at the right. Only the head and the tick box take
// taps: the tick box ticks or unticks the row, the head (when the picker gives an action for
// it) opens the member's window; a tap elsewhere on the row does nothing.
class SelectRoleListRender {
public:
    static constexpr const char* HEAD = "head";
    static constexpr const char* TICK_BOX = "tickBox";

    struct Actions {
        std::function<void()> toggle;
        std::function<void()> head;
    };
    static void fill(kit::Cell& cell, const data::crew::PickerRow& row, bool selected, const std::string& state,
                     Actions actions);

    // "悬赏金:" and the bounty on its gold label, from `x` on the row's second line.
    static void bounty(kit::Cell& cell, int price, float x);

    // The parts of a filled row that take taps; null for a cell showing no row.
    static engine::display::DisplayObject* headOf(const kit::Cell& cell);
    static engine::display::DisplayObject* tickBoxOf(const kit::Cell& cell);
};

}  // namespace client::ui::components::listRender
