/*
 * Draws the rows of a head strip and answers taps on them. fill puts the picture into the cell and
 * binds the tap; onTap then reads the stored line-up at the moment of the tap, works out the page,
 * records it as the selection and either turns to it or shows the lock notice. The class holds no
 * state of its own.
 */
#include "client/ui/displays/team/TeamHeaderListRender.h"

#include "client/common/dat/rows/ExpRows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/team/TeamPage.h"
#include "client/ui/kit/Cell.h"

namespace client::ui::displays::team {

namespace {

using data::crew::HeadRow;
using game::dataCenter::ClientDataType;

game::dataCenter::DataCenter& dataCentre() { return croe::GameHandle::getInstance().data(); }

}  // namespace

void TeamHeaderListRender::fill(kit::Cell& cell, const HeadRow& row) {
    picture(cell, row);
    // The row and its index are captured by value, so the tap does not depend on the list's row
    // storage.
    cell.onTap([row, i = cell.row()] { onTap(row, i); });
}

void TeamHeaderListRender::picture(kit::Cell& cell, const HeadRow& row) {
    if (!row.bgImage.empty()) {
        kit::Builder(cell, GameUI::atlas_icon(), cell.build().subscriptions(), cell.build().box())
            .image(row.bgImage, kit::centre());
    } else {
        cell.build().put(std::make_unique<components::RoleHeadCell>(row.role_id, row.poolid), kit::centre());
    }
}

// In the line-up page's strip a locked row 6 gives 4 with the bench open and 5 without. In the
// plain strip a bench row 4 gives page 5, because the titles page, which has no row there, comes
// before the bench page.
int TeamHeaderListRender::pageIndex(const HeadRow& row, int i, bool subTeamOpen) {
    if (row.pos == HeadRow::STRIP_TEAM) {
        if (row.type == HeadRow::LOCK) return subTeamOpen ? i - 2 : i - 1;
        return i;
    }
    if (row.type == HeadRow::SUB_TEAM) return i + 1;
    if (row.type == HeadRow::LOCK && subTeamOpen) return i - 1;
    return i;
}

// Goes upwards and returns the first match: with slots = 4 it is the lowest level whose team_limit
// is 5. Levels without a row are skipped.
std::optional<int> TeamHeaderListRender::unlockLevel(int slots) {
    const auto sheet = common::dat::sheet(common::dat::PLAYER_LEVEL_SHEET);
    for (int level = 1; level <= LAST_LOCK_LEVEL; ++level)
        if (const auto* row = sheet.find(level); row && row->team_limit == slots + 1) return level;
    return std::nullopt;
}

std::string TeamHeaderListRender::lockNotice(int slots) {
    // Without a level that opens the next slot the notice names none.
    const auto level = unlockLevel(slots);
    return level ? std::to_string(*level) + LOCK_NOTICE : std::string(LOCK_NOTICE_NONE);
}

void TeamHeaderListRender::onTap(const HeadRow& row, int i) {
    const auto team = dataCentre().get(ClientDataType::TEAM_RES);
    const bool subTeamOpen = team && team->formation.isOpen();
    const int page = pageIndex(row, i, subTeamOpen);
    // Written before the lock check, so a tap on a locked row moves the selection too, although no
    // page is turned.
    if (auto& crew = dataCentre().roleData) crew->selectRolePos = page;
    if (row.type == HeadRow::LOCK) {
        const int slots = dataCentre().teamData ? dataCentre().teamData->teamLimit() : 0;
        return croe::GameHandle::getInstance().addSystemNotice(lockNotice(slots));
    }
    TeamPage::show(page);
}

}  // namespace client::ui::displays::team
