#pragma once

#include <optional>
#include <string>

#include "client/ui/data/crew/HeadRow.h"

namespace client::ui::kit {
class Cell;
}

namespace client::ui::displays::team {

// A row of a line-up's head strip: the member's head cell, or the row's picture of the shared
// icon atlas (an open slot, the titles, the bench, the next locked slot). A tap turns the line-up
// page to the row's page, or tells at which level a locked slot opens.
class TeamHeaderListRender {
public:
    static constexpr float WIDTH = 110;
    static constexpr const char* LOCK_NOTICE = "级可以解除锁链";
    static constexpr const char* LOCK_NOTICE_NONE = "需要解除锁链";
    static constexpr int LAST_LOCK_LEVEL = 26;

    TeamHeaderListRender() = delete;

    static void fill(kit::Cell& cell, const data::crew::HeadRow& row);
    // The row's picture alone: its image, or the member's head cell.
    static void picture(kit::Cell& cell, const data::crew::HeadRow& row);
    // The page a tap on row i turns to. In the line-up page's strip a locked row counts past the
    // titles and the bench rows it follows; the plain strip has no titles row.
    static int pageIndex(const data::crew::HeadRow& row, int i, bool subTeamOpen);
    // The first player level (1 to 26) whose slot count is slots + 1; none when no such level.
    static std::optional<int> unlockLevel(int slots);
    // The notice of a tap on the locked row.
    static std::string lockNotice(int slots);
    // What a tap on a row does, in the line-up page or the home strip.
    static void onTap(const data::crew::HeadRow& row, int i);
};

}  // namespace client::ui::displays::team
