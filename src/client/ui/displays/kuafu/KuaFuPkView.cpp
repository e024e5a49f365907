/*
 * Builds the cross-server ladder page and turns its row buttons into requests. initUI lays out the
 * fixed parts once with placeholder figures, asks for the ladder and draws without waiting for the
 * reply. setPanel hands a panel to the base view and then matches the encourage button to it,
 * while ladderRows and statusText supply the rows and the status line. KuaFuPkListRender fills
 * each row, and a press on a row's button goes through onButton to either a line-up request or a
 * challenge.
 */
#include "client/ui/displays/kuafu/KuaFuPkView.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PkDataManager.h"
#include "client/ui/displays/pk/ArenaRowParts.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/ui/List.h"

namespace client::ui::displays::kuafu {

namespace {

using data::ArenaListRow;
using kit::Builder;
namespace rowParts = pk::rowParts;

constexpr float STATUS_TOP = 70;
constexpr float LIST_TOP = 110;
// Between a row's name and its level, and between its stats.
constexpr float STATS_GAP = 10;
// Matched by index to a row's attrs; the loop that draws them stops at four, so a longer list here
// needs that bound raised too.
constexpr const char* ATTR_ICONS[] = {"hp", "attack", "define", "mp"};

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

// Through the checked conversion: a reply's NaN or out-of-range number shows as a number.
std::string number(double value) { return std::to_string(net::data::EcmaConvert::toInt32(value)); }

}  // namespace

KuaFuPkView::KuaFuPkView() : ArenaLadderView(true) {}

KuaFuPkView::~KuaFuPkView() = default;

std::string KuaFuPkView::statusText(int rank, int challenge) {
    return "当前排名：<font color='#000000'>" + std::to_string(rank) +
           "</font>         当前剩余挑战次数：<font color='#000000'>" + std::to_string(challenge) + "</font>";
}

std::string KuaFuPkView::rowName(const ArenaListRow& row) {
    // The last three digits pick the zone: 3012 gives 12 and the tag "[12区]", while 3000 gives 0
    // and no tag at all.
    const int zone = row.serverid % 1000;
    const std::string prefix =
        zone == 0 ? std::string() : "<font color='#FF0000'>[" + std::to_string(zone) + "区]</font>";
    // The prefix's markup counts towards the limit; the name is cut before it is escaped, so a
    // cut never splits an entity.
    const std::size_t prefixLength = rowParts::length(prefix);
    // Compared before subtracting because the type is unsigned and would wrap to a huge room. The
    // tag for zone 12 takes 22 + 5 + 7 = 34 characters with its markup, which leaves 9 for the
    // name.
    const std::size_t room = prefixLength < NAME_LIMIT ? NAME_LIMIT - prefixLength : 0;
    return rowParts::cut(prefix, NAME_LIMIT) + rowParts::escaped(rowParts::cut(row.name, room));
}

// Registers and loads the atlas that initUI fetches by the same name.
void KuaFuPkView::initialize() {
    addAtlas(rowParts::ATLAS);
    loadAtlas();
}

void KuaFuPkView::reAddToStage() {
    VJBaseControl::reAddToStage();
    // The ladder may have moved while the page was off the stage, so it is asked for again; the
    // request for the first showing is made in initUI.
    dataCenter().pkData->requestKuaFuPkOpen();
}

void KuaFuPkView::initUI() {
    const Builder page(*this, getAtlas(rowParts::ATLAS), _subscriptions);
    const float width = page.width();
    kit::TextStyle opening = rowParts::small(false);
    opening.wordWrap = true;
    opening.bold = true;
    opening.color = welcome::UIConfig::COLOR_JINSE;
    page.text(OPENING, {15, 5, 120, 60}, opening);
    page.skin({GameUI::atlas_icon2(), "tipSkin"}, {(width - 360) / 2, 10, 360, 50});
    kit::TextStyle light = rowParts::onRow(false);
    light.hAlign = engine::display::TextField::HAlign::CENTER;
    page.text(TIP, {(width - 360) / 2, 20, 360, 30}, light);
    auto& encourage = page.button(rowParts::own(page.atlas(), "btn_jili_click", "btn_jili_clicked"),
                                  kit::topRight(-20, 5), [] { dataCenter().pkData->requestQueryWorldStatus(); });
    // Hidden until setPanel brings a panel whose open is not 0, so the button does not show before
    // the arena's state is known.
    encourage.setVisible(false);
    _encourage = &encourage;
    // The status line's black figures and light labels both read on the arena's middle-toned
    // strip, as on the challenge tab; the page's dark ground would swallow the figures.
    page.nine(page.atlas(), "tipSkin", {8, 8, 1, 1}, {25, STATUS_TOP, width - 50, 34});
    // Zeros stand in for the rank and the challenges until real figures are known.
    _status = &page.text(statusText(0, 0), {0, STATUS_TOP, width, 34}, light);
    const Builder::Box box{25, LIST_TOP, width - 50,
                           rowParts::listHeight(LIST_TOP, rowParts::ROW_HEIGHT, rowParts::ROW_GAP)};
    _list =
        &page.list<ArenaListRow>(box, {.rowHeight = rowParts::ROW_HEIGHT, .gap = rowParts::ROW_GAP},
                                 [this](kit::Cell& cell, const ArenaListRow& row) { KuaFuPkListRender(cell, row); });
    dataCenter().pkData->requestKuaFuPkOpen();
    draw();
}

void KuaFuPkView::setPanel(const std::shared_ptr<net::data::arena::ArenaPanel>& panel) {
    ArenaLadderView::setPanel(panel);
    // The reference is checked since a panel can be set while no button exists. The panel itself
    // is read without a check, so callers must pass a real one.
    if (auto* button = _encourage.get()) button->setVisible(panel->open != 0);
}

std::vector<ArenaListRow> KuaFuPkView::ladderRows(const net::data::arena::ArenaPanel& panel, int poolId) const {
    return data::PkDataManager::getArenaKuaFuListData(panel, poolId);
}

// The player's own row and an opponent's differ in ground, name and controls; the title, stats and
// rank below are common to both. Both names reach the text already escaped, because the zone tag
// in front of an opponent's name is markup.
void KuaFuPkView::KuaFuPkListRender(kit::Cell& cell, const ArenaListRow& row) {
    const bool own = row.type == "me";
    std::string name;
    if (own) {
        name = rowParts::escaped(rowParts::ownRow(cell, row));
    } else {
        name = rowName(row);
        cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1});
        // A "lower" row never gets a button, and no row does while its open is 0. An "attack" row
        // needs canTiaoZhan "1" besides; a "show" row with open 1 needs nothing more.
        const bool offersButton =
            row.type != "lower" && row.open != 0 && (row.type != "attack" || row.canTiaoZhan == "1");
        // The row is captured by copy, as the press comes long after this call's reference has
        // ended.
        if (offersButton)
            cell.button(rowParts::actionLook(row.type), kit::bottomRight(-25, -15), [this, row] { onButton(row); });
        rowParts::heads(cell, row);
        rowParts::playerTap(cell, row, false);
    }
    kit::TextStyle title = rowParts::onRow(own, true);
    title.wordWrap = false;
    // The red zone tag lies on a dark plate: on the row's wood it would not read.
    title.partPlate = kit::nine(GameUI::atlas_icon2(), "numBg", {4, 4, 1, 1});
    auto& nameText = cell.text(name, {own ? 30.f : 20.f, 10, 1, 30}, title);
    // The box starts 1 wide and grows with the text, so this must be set before boxOf measures the
    // name below.
    nameText.setAutoSize(engine::display::TextField::AutoSize::HORIZONTAL);
    // The level and the attributes stand in one column from row to row, and after a name that
    // reaches past that column (a zone tag and a long name).
    const float levelX = cell.width() / 2 - 110;
    const Builder& parts = cell.build();
    const kit::Box nameBox = parts.boxOf(nameText);
    // In a cell 600 wide levelX is 190. An opponent's name starts at 20: if it is 165 wide it ends
    // at 185, and with the gap reaches 195, so the stats follow the name instead of standing at
    // 190.
    const bool nameReachesStats = nameBox.x + nameBox.width + STATS_GAP > levelX;
    auto stats = parts.row(nameReachesStats ? kit::rightOf(nameText, STATS_GAP) : kit::at(levelX, 10), STATS_GAP);
    stats.add(rowParts::levelLabel(row.level));
    // Bounded by both the row's own count and the four icons, so a row with fewer attributes shows
    // just those.
    for (std::size_t i = 0; i < row.attrs.size() && i < 4; ++i) {
        auto label = std::make_unique<components::KLIconLabel>(52);
        label->setIcon(ATTR_ICONS[i]);
        label->setText(number(row.attrs[i]));
        stats.add(std::move(label));
    }
    rowParts::rankAndPoints(cell, row);
}

// Only "show" asks for a line-up; every other type that offers a button is taken as a challenge.
void KuaFuPkView::onButton(const ArenaListRow& row) {
    if (row.type == "show") {
        // A server id of 0 gives no team to ask for, so the player gets a notice and no request
        // goes out.
        if (row.serverid == 0) return croe::GameHandle::getInstance().addSystemNotice(NO_LINEUP_NOTICE);
        dataCenter().pkData->requestViewTeam(row.serverid, row.playerid);
        return;
    }
    // Without a stored player record the count is passed as -1, which keeps "not known" apart from
    // 0 challenges left.
    const auto stored = dataCenter().get(game::dataCenter::ClientDataType::KUAFU_PK_PLAYER);
    // The fight request travels as a callback and is not sent here; it holds a copy of the rank
    // alone, so it does not depend on the row.
    rowParts::challenge(stored ? stored->challenge : -1,
                        [rank = row.rank] { dataCenter().pkData->requestWorldFight(rank); });
}

}  // namespace client::ui::displays::kuafu
