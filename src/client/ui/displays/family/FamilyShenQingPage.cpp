/*
 * Shows the guild's applicants in three columns and sends the decisions on them. initUI() builds
 * the board and then requests the list; setData() keeps the answer and shows it by level, and the
 * two sort buttons rebuild the rows from that kept list without a new request. The right to decide
 * is read from the player's current post: when a row is drawn for its approve and reject buttons,
 * and at the tap for rejecting all.
 */
#include "client/ui/displays/family/FamilyShenQingPage.h"

#include <utility>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/displays/family/FamilyGuildColumns.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextCut.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family {

namespace {

using data::FamilyDataManager;

FamilyDataManager& guilds() { return croe::GameHandle::getInstance().data().manager<FamilyDataManager>(); }

// Measured from the top of the board's content. The headings are 40 high, so they end at 90 + 40 =
// 130, 5 above the list.
constexpr float BUTTONS_TOP = 10;
constexpr float HEADS_TOP = 90;
constexpr float LIST_TOP = 135;
// The three columns (name, level, arena rank) share 0.6 of the width from the list's left edge.
constexpr float COLUMNS_SHARE = 0.6F;

// A button on the shared skins with a caption picture of the page's atlas and its own pressed
// picture.
kit::Look captioned(const char* up, const char* down, const std::string& caption) {
    // The caption needs two pictures in the atlas: "txt_level" gives "txt_level_up" and, while
    // pressed, "txt_level_down".
    kit::Look look = kit::looks::skinned(up, down, caption + "_up");
    look.downIcon = caption + "_down";
    return look;
}

std::vector<kit::Box> columns(const kit::Box& whole) {
    // The band may start to the right of the whole box, so that inset is taken off the width and
    // the columns still end at 0.6 of the whole. With a box at x 30 and 500 wide and a band at x
    // 50, the width is 300 - 20 = 280, ending at 330 = 30 + 300.
    const kit::Box box = columnBand(whole);
    return kit::columns({box.x, box.y, whole.width * COLUMNS_SHARE - (box.x - whole.x), box.height}, 3, 0);
}

// A name or number of the server, never read as markup.
kit::TextStyle cellText(kit::TextStyle style) {
    style.markup = false;
    style.wordWrap = false;
    style.hAlign = engine::display::TextField::HAlign::CENTER;
    style.vAlign = engine::display::TextField::VAlign::CENTER;
    return style;
}

}  // namespace

FamilyShenQingPage::FamilyShenQingPage() : UIWindow(1) { addAtlas(ATLAS); }

FamilyShenQingPage::~FamilyShenQingPage() = default;

void FamilyShenQingPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FamilyShenQingPage::initUI() {
    UIWindow::initUI();
    const kit::Builder board(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const kit::Builder page = kit::titledBoard(board, "txt_familyshenqing").content;
    _rejectAll = &page.button(captioned("btn_red_big", "btn_red_big_down", "txt_all_jujue"),
                              kit::topLeft(30, BUTTONS_TOP), [this] { rejectAll(); });
    page.button(captioned("btn_red_big", "btn_red_big_down", "txt_level"), kit::topCentre(0, BUTTONS_TOP),
                [this] { sortBy(BY_LEVEL); });
    page.button(captioned("btn_red_big", "btn_red_big_down", "txt_jingji"), kit::topRight(-30, BUTTONS_TOP),
                [this] { sortBy(BY_RANK); });

    // The headings take their x and width from this same box and go through columns() as the rows
    // do, which keeps titles and values in line.
    const kit::Box box = page.box(kit::area().across(30).top(LIST_TOP).bottom(90));
    const char* titles[] = {"申请队伍", "等级", "竞技排名"};
    const auto heads = columns({box.x, page.box(kit::area().top(HEADS_TOP)).y, box.width, 40});
    kit::TextStyle head = cellText(kit::styles::rowTitle());
    head.color = 0xFFFFFE;
    for (std::size_t i = 0; i < heads.size(); ++i) page.text(titles[i], heads[i], head);
    // The shadow reaches 10 beyond the list on every side and is added first, so it lies behind
    // the rows.
    page.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    _list = &page.list<Row>(box, {.rowHeight = ROW_HEIGHT, .gap = 5},
                            [this](kit::Cell& cell, const Row& row) { FamilyShenQingRender(cell, row); });

    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    _back = &board.button(back, kit::bottomRight(-20, -10), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(FamilyDataManager::FAMILY_PAGE);
    });
    // Requested last, when the list exists: sortBy() shows nothing without one.
    guilds().requestApplyList();
}

void FamilyShenQingPage::setData(kit::From<Keys::FAMILY_SHENGQING>,
                                 const std::shared_ptr<net::data::banghui::BanghuiMemberList>& list) {
    // A newly arrived list goes back to level order, whatever order the player had chosen before.
    _kept = list;
    sortBy(BY_LEVEL);
}

void FamilyShenQingPage::sortBy(const std::string& key) {
    auto* shown = _list.get();
    // There is no list before initUI() or after dispose(); a late answer is then kept but not
    // drawn.
    if (!shown) return;
    // Sorting before the first answer simply leaves the list empty.
    shown->setRows(_kept ? FamilyDataManager::getFamilyShenQingList(_kept->members.value(), key) : std::vector<Row>());
}

bool FamilyShenQingPage::decides() {
    const int post = guilds().myRank;
    return post == FamilyDataManager::MEMBER_POST_ZUZHANG || post == FamilyDataManager::MEMBER_POST_FUZUZHANG;
}

// Draws one applicant. Name, level and arena rank are there for everyone; the buttons depend on
// decides() at the moment of drawing, so a change of post shows only when the row is drawn again.
void FamilyShenQingPage::FamilyShenQingRender(kit::Cell& cell, const Row& row) {
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1}, cell.build().fill());
    const auto cells = columns(cell.build().fill());
    kit::TextStyle text = cellText(kit::styles::rowTitle());
    text.size = kit::styles::rowText().size;
    text.bold = false;
    cell.text(kit::firstCharacters(row.sname, NAME_CHARS), cells[0], text);
    cell.text(std::to_string(row.level), cells[1], text);
    cell.text(std::to_string(row.rank), cells[2], text);
    if (!decides()) return;
    // Approve is made first because reject is placed 10 to its left. Both handlers hold a copy of
    // the row, so a tap acts on the applicant that was drawn, whatever the list holds by then.
    auto& approveButton = cell.button(captioned("btn_red", "btn_red_down", "txt_pizhun"), kit::centreRight(-15),
                                      [this, row] { approve(row); });
    cell.button(captioned("btn_yellow", "btn_yellow_down", "txt_jujue"), kit::leftOf(approveButton, 10),
                [this, row] { reject(row); });
}

// Sends the request and leaves the row alone; the rows change when setData() receives another
// list.
void FamilyShenQingPage::approve(const Row& row) { guilds().requestAcceptApply(row.server_id, row.player_id); }

void FamilyShenQingPage::reject(const Row& row) { guilds().requestRejectApply(row.server_id, row.player_id); }

void FamilyShenQingPage::rejectAll() {
    // This button is shown to every member, unlike those in the rows, so the right is checked at
    // the tap and a refusal is told by a notice.
    if (!decides()) return croe::GameHandle::getInstance().addSystemNotice(NO_RIGHT);
    guilds().requestRejectAll();
}

void FamilyShenQingPage::dispose() {
    // The handlers go first, then the reference to the list, and the base class is disposed last.
    _subscriptions.clear();
    _list = nullptr;
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family
