/*
 * Lists the guilds a player can join, with a search, a look at each guild, and applying or
 * withdrawing. initUI() builds the list and asks for the guilds; replies return through the
 * setData() overloads, and show() turns a rank list or a search result into rows. A tap goes to
 * openRow(), which makes the row taller so that FamilyJoinCell() draws a bar of buttons under it.
 * Rows point into the reply held by _shown, so the answer to an application is written there and
 * the cells are refilled.
 */
#include "client/ui/displays/family/FamilyJoinPage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangApplyRes.h"
#include "client/net/data/banghui/BanghuiDetail.h"
#include "client/net/data/banghui/BanghuiList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/TeamDataManager.h"
#include "client/ui/displays/family/FamilyGuildColumns.h"
#include "client/ui/displays/family/FamilyInfoPopWindow.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/InputHint.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextCut.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/TextField.h"
#include "engine/ui/TextInput.h"

namespace client::ui::displays::family {

namespace {

data::FamilyDataManager& guilds() { return croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>(); }

// The headings end at 90 + 40 = 130 and the list's backing reaches 10 above the list, to 140,
// which leaves 10 between them.
constexpr float LIST_TOP = 150;
constexpr float NOTE_BAND = 24;
constexpr float NOTE_WIDTH = 100;
constexpr std::uint32_t APPLIED_RED = 0xFF4040;

}  // namespace

FamilyJoinPage::FamilyJoinPage() : UIWindow(1) { addAtlas(ATLAS); }

FamilyJoinPage::~FamilyJoinPage() = default;

// The atlas named in the constructor is loaded here, and initUI() takes its pictures from it.
void FamilyJoinPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FamilyJoinPage::initUI() {
    UIWindow::initUI();
    const kit::Builder board(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const kit::Builder page = kit::titledBoard(board, "txt_joinfamily").content;
    kit::InputSpec field{.skin = kit::nine(GameUI::atlas_icon2(), "numBg_input", {20, 20, 1, 1}), .size = {400, 56}};
    auto& input = page.input(field, kit::at(40, 10));
    input.setReturnKeyLabel(engine::ui::ReturnKeyLabel::DONE);
    kit::showHint(input, _subscriptions, HINT);
    _input = &input;
    _search = &page.button(kit::looks::skinned("btn_zhong", "btn_zhong_down", "btn_find_click"), kit::topRight(-40, 8),
                           [this] { search(); });
    guildHeadings(page, page.box(kit::area().across(30).top(90).height(40)));
    const kit::Box box = page.box(kit::area().across(30).top(LIST_TOP).bottom(90));
    page.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    // The last function gives each row's height, and it must agree with what FamilyJoinCell()
    // draws: the line alone, or the line and the bar when the row is open.
    _list = &page.list<Row>(
        box, {.gap = 5, .tapsSurviveScroll = true},
        [this](kit::Cell& cell, const Row& row) { FamilyJoinCell(cell, row); },
        [](const Row& row) { return ROW_HEIGHT + (row.open ? BAR_HEIGHT : 0); });
    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    // Placed on the board rather than on the titled content, so its corner is the board's.
    board.button(back, kit::bottomRight(-20, -10), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::FamilyDataManager::FAMILY_PAGE);
    });
    // Requested once _list is set, so that the reply finds a list to fill.
    guilds().requestBanghuiList();
}

void FamilyJoinPage::setData(kit::From<Keys::FAMILY_RANK_LIST>,
                             const std::shared_ptr<net::data::banghui::BanghuiList>& list) {
    show(list, true);
}

void FamilyJoinPage::setData(kit::From<Keys::FAMILY_JOIN_SEARCH_RES>,
                             const std::shared_ptr<net::data::banghui::BanghuiList>& list) {
    show(list, false);
}

// Replaces the rows with those of a new reply, all closed. With dropOwnLine the first entry is
// left out: three guilds give two rows from the rank list, but three from a search. An empty reply
// clears the list.
void FamilyJoinPage::show(std::shared_ptr<net::data::banghui::BanghuiList> list, bool dropOwnLine) {
    // Keeps the reply alive, because each row holds a bare pointer to a guild inside it.
    _shown = std::move(list);
    _open = -1;
    std::vector<Row> rows;
    auto& guildsShown = _shown->banghuis.value();
    for (std::size_t i = dropOwnLine && !guildsShown.empty() ? 1 : 0; i < guildsShown.size(); ++i)
        rows.push_back({&guildsShown[i], false});
    if (auto* shown = _list.get()) shown->setRows(std::move(rows));
}

// Opens one row and closes the others; an index outside the list is ignored. Tapping the row that
// is already open leaves it open.
void FamilyJoinPage::openRow(int index) {
    auto* shown = _list.get();
    if (!shown || index < 0 || index >= static_cast<int>(shown->size())) return;
    _open = index;
    // The list stays where the player scrolled it; the open row grows.
    for (std::size_t i = 0; i < shown->size(); ++i) shown->edit(shown->rows()[i])->open = static_cast<int>(i) == index;
    // Opening changes row heights, so the list has to measure its rows again.
    shown->remeasure();
}

void FamilyJoinPage::FamilyJoinCell(kit::Cell& cell, const Row& row) {
    const Banghui& guild = *row.guild;
    // The line keeps ROW_HEIGHT even when the cell is taller, so an open row looks the same above
    // its bar.
    const kit::Box line{0, 0, cell.width(), ROW_HEIGHT};
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1}, line);
    // The columns stand centred on the row, under the band of the application note.
    const auto columns = guildColumns(line);
    const kit::TextStyle text = guildCellText();
    cell.text(std::to_string(guild.rank), columns[0], text);
    cell.text(guild.name.value_or(std::string()), columns[1], text);
    cell.text(kit::firstCharacters(guild.leader_name.value_or(std::string()), LEADER_CHARS), columns[2], text);
    cell.text(std::to_string(guild.level), columns[3], text);
    cell.text(std::to_string(guild.memberCount), columns[4], text);
    // A value of 1 marks an application still standing; the same test picks the cancel picture for
    // the last button and the request that join() sends.
    if (guild.applied == 1) {
        // Red on a dark plate: on the row's wood red alone does not read.
        kit::TextStyle note = kit::styles::rowText();
        note.color = APPLIED_RED;
        note.hAlign = engine::display::TextField::HAlign::CENTER;
        note.vAlign = engine::display::TextField::VAlign::CENTER;
        note.wordWrap = false;
        // Covers 2 to 26 from the cell's top, ending 10 short of its right edge, so it stays in
        // the line when the row is open.
        const kit::Area plate = kit::area(NOTE_WIDTH, NOTE_BAND).right(10).top(2);
        cell.nine(GameUI::atlas_icon2(), "numBg", {4, 4, 1, 1}, plate);
        cell.text(APPLIED, plate, note);
    }
    cell.onTap([this, index = cell.row()] { openRow(index); });
    if (!row.open) return;
    const kit::Box bar{0, ROW_HEIGHT, cell.width(), BAR_HEIGHT};
    cell.nine(GameUI::atlas_icon2(), "pull_down_bg", {20, 20, 1, 1}, bar);
    // The buttons capture the guild's address in the held reply, not the row, which belongs to the
    // list.
    const Banghui* chosen = row.guild;
    const auto look = [](const char* caption) { return kit::looks::redBig(caption); };
    auto buttons = cell.build().within(bar).row(kit::centre(), 20);
    buttons.button(look("btn_icon_duixing_up"), [this, chosen] { lineUp(*chosen); });
    buttons.button(look("btn_icon_xiangqing_up"), [this, chosen] { details(*chosen); });
    buttons.button(look(guild.applied == 1 ? "btn_icon_quxiao_up" : "btn_icon_jiaru_up"),
                   [this, chosen] { join(*chosen); });
}

void FamilyJoinPage::search() {
    auto* input = _input.get();
    // The hint can stand in the field as its text, so a field equal to HINT counts as nothing
    // typed and no search is sent.
    if (!input || input->text() == HINT) return;
    guilds().requestSearchBanghui(input->text());
}

// With a leader server id of 0 there is no line-up to request, and the player gets a notice. The
// list stays as it is.
void FamilyJoinPage::lineUp(const Banghui& guild) {
    auto& hub = croe::GameHandle::getInstance();
    if (guild.leader_server_id == 0) return hub.addSystemNotice(NO_LINE_UP);
    hub.data().teamData->requestShowTeam(guild.leader_server_id, guild.leader_player_id);
}

// The answer arrives as FAMILY_DETAIL, and that overload opens the popup.
void FamilyJoinPage::details(const Banghui& guild) { guilds().requestBanghuiDetail(guild.banghui_id); }

// Sends the request only; the applied flag, and with it the note and the button, changes when
// FAMILY_APPLY_RES comes.
void FamilyJoinPage::join(const Banghui& guild) {
    if (guild.applied == 1)
        guilds().requestCancelApply(guild.banghui_id);
    else
        guilds().requestBanghuiApply(guild.banghui_id);
}

// Finds the guild by its id, as the list may have been replaced since the request; an answer for a
// guild not in the list has no effect.
void FamilyJoinPage::setData(kit::From<Keys::FAMILY_APPLY_RES>,
                             const std::shared_ptr<net::data::banghui::BangApplyRes>& res) {
    auto* shown = _list.get();
    if (!shown) return;
    for (const Row& row : shown->rows()) {
        if (row.guild->banghui_id != res->banghuiId) continue;
        row.guild->applied = res->applied;
        // The flag was changed behind the row's pointer, so the cells must be filled again to show
        // it; open rows stay open.
        shown->refill();
        return;
    }
}

void FamilyJoinPage::setData(kit::From<Keys::FAMILY_DETAIL>,
                             const std::shared_ptr<net::data::banghui::BanghuiDetail>& detail) {
    components::KLPopUpManager::addPopUp(std::make_unique<FamilyInfoPopWindow>(detail));
}

// With _list cleared, a reply that comes later finds no list, and show() and the application's
// answer leave the rows alone.
void FamilyJoinPage::dispose() {
    _subscriptions.clear();
    _list = nullptr;
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family
