/*
 * Draws a popup of ranking boards, one per line-up size, and feeds it from two directions. A tab
 * choice goes through selectTab, which either draws a board already held in _data or shows the
 * loading display and asks the manager for it. The reply enters through setData, is filed under
 * its own line-up size and is drawn at once only if that size is on show. configUI must run before
 * anything can be drawn, because it fills the node references that drawList writes to; _built
 * tells setData whether that has happened.
 */
#include "client/ui/displays/pop/XueZhanRankWindow.h"

#include <utility>
#include <vector>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "engine/display/Image.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/Tabs.h"
#include "engine/display/TextField.h"
#include "engine/display/TextMarkup.h"

namespace client::ui::displays::pop {

namespace {

using data::XueZhanDataManager;

constexpr float HEIGHT = 900;
constexpr float ROW_HEIGHT = 147;
constexpr float DESC_HEIGHT = 70;
constexpr float LINE_HEIGHT = 36;
// A board drawn is scrolled back to its top a second later.
constexpr int TO_TOP_MS = 1000;

game::dataCenter::DataCenter& store() { return croe::GameHandle::getInstance().data(); }

// Markup is off for text in this style, so a player name that contains markup characters is drawn
// as plain text.
kit::TextStyle rowStyle(std::uint32_t color, bool bold) {
    kit::TextStyle style = kit::styles::rowText();
    style.color = color;
    style.bold = bold;
    style.markup = false;
    return style;
}

}  // namespace

XueZhanRankWindow::XueZhanRankWindow() : KLPopupWindow(true, false) { setDesignHeight(HEIGHT); }

XueZhanRankWindow::~XueZhanRankWindow() = default;

int XueZhanRankWindow::openingSize(int teamLimit) { return XueZhanDataManager::boardOf(teamLimit); }

// The "\r" splits the text into two lines: 12 gates, 30 anchors and 3 days give "闯关：12   得船锚：30"
// above "连续进榜3天".
std::string XueZhanRankWindow::rowLines(const net::data::battle::BattleRecord& player) {
    return "闯关：" + std::to_string(player.gates) + "   得船锚：" + std::to_string(player.stars) + "\r连续进榜" +
           std::to_string(player.paihangCount) + "天";
}

// Static, and working from the cell and row alone, so configUI can hand it to the list as a plain
// function.
void XueZhanRankWindow::XueZhanRankItemRenderer(kit::Cell& cell, const Row& row) {
    const kit::Builder& build = cell.build();
    const auto& rankAtlas = build.atlas();
    build.skin({.atlas = rankAtlas, .region = "tiaowen"}, kit::area());
    const kit::Size badge = build.regionSize("rankBg");
    auto* back = build.image("rankBg", kit::centreLeft(15));
    kit::TextStyle number = rowStyle(welcome::UIConfig::COLOR_NEW_WHITE, true);
    number.size = static_cast<float>(FontSize::H2());
    number.hAlign = engine::display::TextField::HAlign::CENTER;
    number.vAlign = engine::display::TextField::VAlign::CENTER;
    // The number needs the badge's box to be centred in, so without a badge picture it is left
    // out. Index 0 is drawn as "1".
    if (back) cell.text(std::to_string(row.index + 1), build.boxOf(*back), number);
    // The text column starts past the badge with 15 on both sides of it: a badge 60 wide puts it
    // at 90.
    const float left = 15 + badge.width + 15;
    const net::data::battle::BattleRecord& player = row.player;
    auto& name = cell.text(player.name.value_or(""), kit::area(220, 34).left(left).top(18),
                           rowStyle(welcome::UIConfig::COLOR_BLACK, true));
    // The level follows the name field's box, 10 to its right, so changing the name's width moves
    // the level too.
    const kit::Box nameBox = build.boxOf(name);
    auto level = build.withAtlas(GameUI::atlas_icon()).row(kit::at(nameBox.x + nameBox.width + 10, 18), 4);
    if (auto icon = build.withAtlas(GameUI::atlas_icon()).picture("icon_level")) level.add(std::move(icon));
    level.text(std::to_string(player.level), {80, 34}, rowStyle(0xFF8B4513, true));
    cell.text(rowLines(player), kit::area(300, 70).left(left).top(60), rowStyle(welcome::UIConfig::COLOR_BLACK, false));
    // Copied out of the row because the tap handler runs long after this call, when the row
    // reference may no longer hold.
    const int serverId = player.serverid;
    const int playerId = player.playerid;
    cell.button({.up = "btn_upSkin",
                 .down = "btn_downSkin",
                 .icon = "btn_upIcon",
                 .downIcon = "btn_downIcon",
                 .skins = rankAtlas,
                 .icons = rankAtlas},
                kit::bottomRight(-20, -17), [serverId, playerId] {
                    // A record with server id 0 has no team to ask for, so its button does
                    // nothing.
                    if (serverId == 0) return;
                    if (auto& team = store().teamData) team->requestShowTeam(serverId, playerId);
                });
}

void XueZhanRankWindow::initialize() {
    // Registered ahead of the base class's set-up because configUI fetches this atlas by name.
    addAtlas(ATLAS);
    KLPopupWindow::initialize();
}

void XueZhanRankWindow::configUI() {
    setTitle(TITLE);
    const Atlas rankAtlas = getAtlas(ATLAS);
    const kit::Builder content(*this, rankAtlas, _subscriptions, contentBox());
    std::vector<kit::Look> looks;
    // Tabs are made in size order from FIRST_BOARD, which is what lets selectTab turn an index
    // back into a size by adding FIRST_BOARD. Size 5 takes the pictures "dui_5" and "dui_5_down".
    for (int size = XueZhanDataManager::FIRST_BOARD; size <= XueZhanDataManager::LAST_BOARD; ++size) {
        const std::string face = "dui_" + std::to_string(size);
        looks.push_back({.up = face, .down = face + "_down", .skins = rankAtlas});
    }
    auto& tabs = content.put(
        std::make_unique<kit::Tabs>(
            rankAtlas,
            kit::TabsSpec{.looks = std::move(looks), .gap = 10, .onChange = [this](int index) { selectTab(index); }}),
        kit::topCentre(0, 80));
    _tabs = &tabs;
    const kit::Box tabsBox = content.boxOf(tabs);
    const kit::Box descBox = content.box(kit::area(0, DESC_HEIGHT).across(10).top(tabsBox.y + tabsBox.height + 10));
    content.withAtlas(GameUI::atlas_icon2()).skin({.atlas = GameUI::atlas_icon2(), .region = "tipSkin"}, descBox);
    kit::TextStyle small = kit::styles::windowCentred();
    small.size = static_cast<float>(FontSize::LITTLE_SMALL());
    small.vAlign = engine::display::TextField::VAlign::CENTER;
    small.color = welcome::UIConfig::COLOR_NEW_WHITE;
    // Starts empty; drawList writes the description when the first board is drawn.
    _descField = &content.text("", kit::Box{descBox.x + 10, descBox.y, descBox.width - 20, descBox.height}, small);
    const float linesTop = descBox.y + descBox.height + 10;
    kit::TextStyle line = kit::styles::windowBold();
    line.markup = false;
    // The two rank lines share one row, half the width each less a margin of 20. In content 600
    // wide both are 280 wide, the first from 20 to 300 and the second from 300 to 580.
    _currentRank =
        &content.text(CURRENT, kit::area(0, LINE_HEIGHT).left(20).width(content.width() / 2 - 20).top(linesTop), line);
    line.hAlign = engine::display::TextField::HAlign::RIGHT;
    _remainCount = &content.text(
        PREDICTED, kit::area(0, LINE_HEIGHT).right(20).width(content.width() / 2 - 20).top(linesTop), line);
    _list =
        &content.list<Row>(kit::area().across(10).top(linesTop + LINE_HEIGHT + 10).bottom(40),
                           {.rowHeight = ROW_HEIGHT, .gap = 8, .toTopAfterMs = TO_TOP_MS}, &XueZhanRankItemRenderer);
    // Set once the fields and the list exist but before the first tab is chosen, so that the reply
    // to that first request can be drawn.
    _built = true;
    // Without team data the limit counts as 0, and boardOf settles which board that opens.
    const int size = openingSize(store().teamData ? store().teamData->teamLimit() : 0);
    tabs.select(size - XueZhanDataManager::FIRST_BOARD);
    // Called directly so that the first board is loaded whether or not select() reports a change;
    // if it does, the index check in selectTab makes this second call do nothing.
    selectTab(size - XueZhanDataManager::FIRST_BOARD);
}

void XueZhanRankWindow::selectTab(int index) {
    // Choosing the tab already on show neither redraws nor asks again. The index starts at -1, so
    // the first choice passes.
    if (_currentIndex == index) return;
    _currentIndex = index;
    const int size = index + XueZhanDataManager::FIRST_BOARD;
    if (size < XueZhanDataManager::FIRST_BOARD || size > XueZhanDataManager::LAST_BOARD) return;
    // Recorded before the request goes out, since setData compares the reply's size with it.
    _shownSize = size;
    if (_data.count(size) != 0) return drawList(size);
    components::Loading::showLoading();
    data::xueZhanData().requestShowPaihang(size);
    // Clears the previous tab's rows so that they are not taken for the new board's while it
    // loads.
    if (auto* list = _list.get()) list->setRows({});
}

void XueZhanRankWindow::setData(std::shared_ptr<net::data::battle::BattlePaiHang> ranking) {
    // Comes before the null check so that a reply without a board still takes the loading display
    // away.
    components::Loading::hideLoading();
    if (!ranking) return;
    // The key is the board's own size, not the chosen tab, and is read before the pointer is moved
    // away. If the board for 6 arrives while 7 is on show, it is kept for later and not drawn.
    const int size = ranking->players;
    _data[size] = std::move(ranking);
    if (_built && size == _shownSize) drawList(size);
}

void XueZhanRankWindow::drawList(int size) {
    const auto it = _data.find(size);
    if (it == _data.end()) return;
    const net::data::battle::BattlePaiHang& board = *it->second;
    if (auto* desc = _descField.get()) desc->setText(DESC);
    if (auto* current = _currentRank.get())
        current->setText(std::string(CURRENT) + XueZhanDataManager::rankText(board.oldPaihang, NOT_ON_BOARD));
    if (auto* predicted = _remainCount.get())
        predicted->setText(std::string(PREDICTED) + XueZhanDataManager::rankText(board.newPaihang, PAST_BOARD));
    std::vector<Row> rows;
    int index = 0;
    // Players are copied into the rows, so the board in _data stays whole for the next visit to
    // its tab. Places follow the order in which the board lists them.
    for (const auto& player : board.paihang) rows.push_back({player, index++});
    if (auto* list = _list.get()) list->setRows(std::move(rows));
}

void XueZhanRankWindow::closeAndDispose() { components::KLPopUpManager::removePopUp(*this, true); }

void XueZhanRankWindow::dispose() {
    if (disposed()) return;
    // From here a late reply is still stored by setData but no longer drawn.
    _built = false;
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::pop
