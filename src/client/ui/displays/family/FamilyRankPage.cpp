/*
 * Shows the guilds in the order received: the first in a fixed strip on top, the others in a list
 * below it. initUI builds the empty strip and list and then asks for the guilds; setData keeps the
 * record in _shown and fills both. Rows and buttons hold pointers into that record. Tapping a row
 * opens two buttons, one for the leader's line-up and one for the guild's details, whose answer
 * comes back through the other setData as a pop-up.
 */
#include "client/ui/displays/family/FamilyRankPage.h"

#include <string>
#include <utility>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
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
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/TextCut.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family {

namespace {

data::FamilyDataManager& guilds() { return croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>(); }

constexpr float HEADS_TOP = 10;
// The headings end at 10 + 40 = 50, the strip runs from 55 to 119, and the list's shadow begins at
// 140 - 10 = 130, so the three do not touch.
constexpr float STRIP_TOP = 55;
constexpr float STRIP_HEIGHT = 64;
constexpr float LIST_TOP = 140;

// The five texts of a guild line: place, name, the leader's first characters, level, members.
std::vector<std::string> lineTexts(const FamilyRankPage::Banghui& guild) {
    // The order must be that of guildColumns, as strip and cells match text to column by index
    // alone.
    return {std::to_string(guild.rank), guild.name.value_or(std::string()),
            kit::firstCharacters(guild.leader_name.value_or(std::string()), FamilyRankPage::LEADER_CHARS),
            std::to_string(guild.level), std::to_string(guild.memberCount)};
}

}  // namespace

FamilyRankPage::FamilyRankPage() : UIWindow(1) { addAtlas(ATLAS); }

FamilyRankPage::~FamilyRankPage() = default;

void FamilyRankPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FamilyRankPage::initUI() {
    UIWindow::initUI();
    const kit::Builder board(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const kit::Builder page = kit::titledBoard(board, "txt_familyrank").content;
    guildHeadings(page, page.box(kit::area().across(30).top(HEADS_TOP).height(40)));

    const kit::Box strip = page.box(kit::area().across(30).top(STRIP_TOP).height(STRIP_HEIGHT));
    page.nine(GameUI::atlas_icon2(), "descBg", {34, 34, 1, 1}, strip);
    kit::TextStyle text = guildCellText();
    text.color = 0x442E13;
    // Emptied first so that building the page again does not append a second set of fields behind
    // the old ones.
    _strip.clear();
    // The fields start blank and are kept by column, for setData to fill them later.
    for (const kit::Box& column : guildColumns(strip)) _strip.emplace_back(&page.text("", column, text));
    // Column 0 holds the place, which has its own colour.
    _strip[0]->setColor(PLACE_COLOUR);

    const kit::Box box = page.box(kit::area().across(30).top(LIST_TOP).bottom(90));
    page.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _list = &page.list<Row>(
        box, {.gap = 5, .tapsSurviveScroll = true},
        [this](kit::Cell& cell, const Row& row) { FamilyRankRender(cell, row); },
        [](const Row& row) { return ROW_HEIGHT + (row.open ? BAR_HEIGHT : 0); });
    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    _back = &board.button(back, kit::bottomRight(-20, -10), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::FamilyDataManager::FAMILY_PAGE);
    });
    // Sent last, so that the strip and the list are there to take the answer.
    guilds().requestBanghuiList();
}

void FamilyRankPage::setData(kit::From<Keys::FAMILY_RANK_LIST>,
                             const std::shared_ptr<net::data::banghui::BanghuiList>& list) {
    // Kept because the rows point into its vector and do not copy the guilds.
    _shown = list;
    auto& ranked = _shown->banghuis.value();
    std::vector<Row> rows;
    // Starts at 1 because the first guild belongs to the strip. Of three guilds, the second and
    // third become rows 0 and 1, so a row's index is one less than its place in the record.
    for (std::size_t i = 1; i < ranked.size(); ++i) rows.push_back({&ranked[i], false});
    if (!ranked.empty()) {
        const auto texts = lineTexts(ranked.front());
        // Bounded by both sizes, so a strip already cleared by dispose is simply not written.
        for (std::size_t i = 0; i < _strip.size() && i < texts.size(); ++i)
            if (auto* field = _strip[i].get()) field->setText(texts[i]);
    }
    // Runs for an empty record too: the list is then emptied, while the strip keeps its former
    // texts.
    if (auto* shown = _list.get()) shown->setRows(std::move(rows));
}

std::vector<std::string> FamilyRankPage::stripTexts() const {
    std::vector<std::string> out;
    // A field that is gone gives an empty string, so the result has one entry for each column of
    // the strip.
    for (const auto& field : _strip) out.push_back(field ? field->text() : std::string());
    return out;
}

void FamilyRankPage::openRow(int index) {
    auto* shown = _list.get();
    if (!shown || index < 0 || index >= static_cast<int>(shown->size())) return;
    // Works on a copy and hands it back whole. A row is just a pointer and a flag, so the copies
    // still point at the same guilds.
    std::vector<Row> rows = shown->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].open = static_cast<int>(i) == index;
    shown->setRows(std::move(rows));
}

void FamilyRankPage::FamilyRankRender(kit::Cell& cell, const Row& row) {
    const kit::Box line{0, 0, cell.width(), ROW_HEIGHT};
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1}, line);
    const auto columns = guildColumns(line);
    const auto texts = lineTexts(*row.guild);
    const kit::TextStyle text = guildCellText();
    // Indexes texts by column, which holds only while guildColumns gives no more than the five
    // texts of lineTexts.
    for (std::size_t i = 0; i < columns.size(); ++i) cell.text(texts[i], columns[i], text);
    cell.onTap([this, index = cell.row()] { openRow(index); });
    if (!row.open) return;
    // The strip of buttons hangs under the row, a little narrower, over its lower edge.
    const kit::Box bar{10, ROW_HEIGHT - 10, cell.width() - 20, BAR_HEIGHT};
    cell.nine(GameUI::atlas_icon2(), "pull_down_bg", {20, 20, 1, 1}, bar);
    // The buttons keep the guild's address, valid as long as _shown holds this record.
    const Banghui* chosen = row.guild;
    auto buttons = cell.build().within(bar).row(kit::centre(), 30);
    buttons.button(kit::looks::redBig("btn_icon_duixing_up"), [this, chosen] { lineUp(*chosen); });
    buttons.button(kit::looks::redBig("btn_icon_xiangqing_up"), [this, chosen] { details(*chosen); });
}

void FamilyRankPage::details(const Banghui& guild) { guilds().requestBanghuiDetail(guild.banghui_id); }

void FamilyRankPage::lineUp(const Banghui& guild) {
    auto& hub = croe::GameHandle::getInstance();
    // A leader on server 0 has no line-up to show, so the player gets a notice and no request is
    // sent.
    if (guild.leader_server_id == 0) return hub.addSystemNotice(NO_LINE_UP);
    hub.data().teamData->requestShowTeam(guild.leader_server_id, guild.leader_player_id);
}

void FamilyRankPage::setData(kit::From<Keys::FAMILY_DETAIL>,
                             const std::shared_ptr<net::data::banghui::BanghuiDetail>& detail) {
    // Each answer opens its own window; the page keeps no reference to it.
    components::KLPopUpManager::addPopUp(std::make_unique<FamilyInfoPopWindow>(detail));
}

void FamilyRankPage::dispose() {
    _subscriptions.clear();
    // setData and openRow test _list, so a call that comes after this leaves the rows alone.
    _list = nullptr;
    _strip.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family
