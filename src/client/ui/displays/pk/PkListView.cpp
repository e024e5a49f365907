/*
 * Lays out the arena challenge list and turns taps on its rows into requests. The two request
 * points are initialize and reAddToStage; initUI then builds the tip, the status line and the
 * list, and ends with draw(). The overrides ladderRows and statusLine supply the rows and the
 * status markup, while PkListRender builds each row from the type string it carries. A tap goes
 * through onButton, which either asks for a lineup or starts a challenge.
 */
#include "client/ui/displays/pk/PkListView.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/pk/ArenaRowParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/List.h"

namespace client::ui::displays::pk {

namespace {

using data::ArenaListRow;
using kit::Builder;

constexpr float TIP_TOP = 12;
constexpr float LIST_TOP = 110;
constexpr float LIST_SIDE = 25;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

}  // namespace

PkListView::PkListView() : ArenaLadderView(false) {}

PkListView::~PkListView() = default;

std::string PkListView::statusText(int rank, int challenge) {
    return "当前排名：<font color='#000000'>" + std::to_string(rank) +
           "</font>        当前剩余挑战次数：<font color='#000000'>" + std::to_string(challenge) + "</font>";
}

void PkListView::initialize() {
    dataCenter().pkData->requestOpen();
    addAtlas(rowParts::ATLAS);
    loadAtlas();
}

// PkPage moves this view back from its parking sprite when the tab is chosen again, so the panel
// is requested afresh here instead of leaving the old ranks standing.
void PkListView::reAddToStage() {
    VJBaseControl::reAddToStage();
    dataCenter().pkData->requestOpen();
}

void PkListView::initUI() {
    const Builder page(*this, getAtlas(rowParts::ATLAS), _subscriptions);
    const float width = page.width();
    page.image("tipSkin", kit::topCentre(0, TIP_TOP));
    kit::TextStyle centred = rowParts::onRow(false);
    centred.hAlign = engine::display::TextField::HAlign::CENTER;
    page.text(TIP, {0, TIP_TOP + 8, width, 30}, centred);
    // Zeros hold the place of the rank and the count until a panel has arrived.
    _status = &page.text(statusText(0, 0), {0, TIP_TOP + 55, width, 34}, centred);
    // The shadow and the list share this box, so both keep the same margin of 25 on either side:
    // the width is the page's less 50.
    const Builder::Box box{LIST_SIDE, LIST_TOP, width - 2 * LIST_SIDE,
                           rowParts::listHeight(LIST_TOP, rowParts::ROW_HEIGHT, rowParts::ROW_GAP)};
    page.nine(GameUI::atlas_icon2(), "shadow", {20, 20, 1, 1}, box);
    _list = &page.list<ArenaListRow>(box, {.rowHeight = rowParts::ROW_HEIGHT, .gap = rowParts::ROW_GAP},
                                     [this](kit::Cell& cell, const ArenaListRow& row) { PkListRender(cell, row); });
    draw();
}

std::vector<ArenaListRow> PkListView::ladderRows(const net::data::arena::ArenaPanel& panel, int poolId) const {
    return data::PkDataManager::getArenaListData(panel, poolId);
}

void PkListView::PkListRender(kit::Cell& cell, const ArenaListRow& row) {
    // The type string decides the row's make-up: "me" takes its name and look from ownRow, "lower"
    // has heads but no button, and the others get a button whose look follows the type.
    const bool own = row.type == "me";
    std::string name = row.name;
    if (own) {
        name = rowParts::ownRow(cell, row);
    } else {
        cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
        if (row.type != "lower")
            cell.button(rowParts::actionLook(row.type), kit::bottomRight(-25, -15), [this, row] { onButton(row); });
        rowParts::heads(cell, row);
        rowParts::playerTap(cell, row, true);
    }
    kit::TextStyle title = rowParts::onRow(own, true);
    // Player names are free text, so markup is off and a "<" in a name is drawn as it is.
    title.markup = false;
    cell.text(name, {own ? 30.f : 20.f, 10, 220, 30}, title);
    rowParts::level(cell, row.level, cell.width() / 2 - 40);
    rowParts::rankAndPoints(cell, row);
}

void PkListView::onButton(const ArenaListRow& row) {
    if (row.type == "show") {
        // A server id of 0 means there is no lineup to ask for, so the tap ends in a notice and
        // sends nothing.
        if (row.serverid == 0) return croe::GameHandle::getInstance().addSystemNotice(NO_LINEUP_NOTICE);
        dataCenter().teamData->requestShowTeam(row.serverid, row.playerid);
        return;
    }
    dataCenter().curSelectPlayerNamePk = row.name;
    const auto stored = dataCenter().get(game::dataCenter::ClientDataType::ARENA_PANEL_DATA);
    // Without a stored panel the count passed is -1, which stays distinct from 0, no challenges
    // left. The callback holds its own copy of the row, so it stays valid however late it runs.
    rowParts::challenge(stored ? stored->challenge : -1,
                        [row] { dataCenter().pkData->requestFight(row.serverid, row.playerid); });
}

}  // namespace client::ui::displays::pk
