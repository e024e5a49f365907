#pragma once

#include <functional>

#include "client/ui/data/crew/CrewRow.h"

namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::kuafu {

// One row of the crew pick-and-use window: the head (a tap opens the member information),
// name, quality and level, the bounty or the mode's own line, "已出战" for a fighting member,
// and the check mark.
class TeamRoleAddListRender {
public:
    static constexpr float HEIGHT = 112;

    struct Taps {
        std::function<void()> head;
        std::function<void()> check;
    };

    TeamRoleAddListRender() = delete;
    static void fill(kit::Cell& cell, const data::crew::CrewRow& row, bool selected, Taps taps);
    // The line of a fishing row ("可加潜力：3/60" or "已达上限") and of a cultivation row
    // ("需2个修炼丹" or "已达上限").
    static std::string fishingText(const data::crew::CrewRow& row);
    static std::string cultivationText(const data::crew::CrewRow& row);
};

}  // namespace client::ui::displays::kuafu
