/*
 * Lets the order of the war's teams be changed by swapping rows and sends the result as a list of
 * guids. Apart from the rows, the state is _picked: the first tap sets it, which brings up
 * exchange buttons on the other rows, and an exchange or a second tap on the same row clears it.
 * Each of these changes redraws the list, since highlight and buttons are worked out while a cell
 * is drawn. Swaps stay local until onOk(), which compares the order with the one last sent and
 * then leaves the page.
 */
#include "client/ui/displays/family/chuangguan/FamilyBuZhenPage.h"

#include <utility>

#include "client/FontSize.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangWarMemberList.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/RoleHeadCell.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family::chuangguan {

namespace {

// Both are distances from the board's bottom: the list ends at 130 and the button starts at 30,
// which leaves it 100 of height.
constexpr float OK_BOTTOM = 30;
constexpr float LIST_BOTTOM = 130;
constexpr float HEAD_SCALE = 0.9f;
constexpr int TOKEN_POINTS = 5;

data::FamilyDataManager& guilds() { return croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>(); }

// Markup is off so that a team's name is shown as it was typed. The bold variant, used for names,
// also takes the normal font size.
kit::TextStyle rowText(bool bold) {
    kit::TextStyle style = kit::styles::rowText();
    style.markup = false;
    style.wordWrap = false;
    style.bold = bold;
    if (bold) style.size = float(FontSize::NORMAL());
    return style;
}

}  // namespace

FamilyBuZhenPage::FamilyBuZhenPage(int bgType) : UIWindow(bgType) { addAtlas(ATLAS); }

FamilyBuZhenPage::~FamilyBuZhenPage() = default;

void FamilyBuZhenPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

void FamilyBuZhenPage::initUI() {
    UIWindow::initUI();
    const kit::Builder stage(*this, getAtlas(ATLAS), _subscriptions);
    stage.cover("win_bg");
    // The first builder spans the window for the background; this one is held to the board, so the
    // list and the button are placed within it.
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, kit::board(kit::untitledPageTop()));
    _ok = &page.button({.up = "btn_ok_click", .down = "btn_ok_clicked", .skins = page.atlas()},
                       kit::bottomCentre(0, -OK_BOTTOM), [this] { onOk(); });
    // A finger that scrolls the list and lifts on a row, less than 10 pixels sideways, taps it.
    _list = &page.list<Member>(kit::area().across(20).top(20).bottom(LIST_BOTTOM),
                               {.rowHeight = ROW_HEIGHT, .gap = 2, .tapsSurviveScroll = true},
                               [this](kit::Cell& cell, const Member& member) { FamilyBuZhenCell(cell, member); });
    // Sent after the list is built, because setData() fills rows only if there is a list and
    // ignores the same record when it comes again.
    guilds().requestWarJoinerList();
}

void FamilyBuZhenPage::FamilyBuZhenCell(kit::Cell& cell, const Member& member) {
    // The handlers below keep this row number and not the team, as a swap moves teams between rows
    // while the rows stay.
    const int row = cell.row();
    const bool select = row == _picked;
    cell.nine(cell.build().atlas(), select ? "list_commoned" : "list_common", {25, 15, 500, 55});
    auto head = std::make_unique<components::RoleHeadCell>(member.headRoleId(), cell.poolId());
    // The head takes no touches, so it does not swallow a tap meant for the row.
    head->setTouchable(false);
    head->setScale(head->scale() * HEAD_SCALE);
    cell.build().put(std::move(head), kit::at(14, 15));
    cell.text(member.name.value_or(std::string()), kit::area(300, 34).left(124).top(12), rowText(true));
    cell.text(RANK + std::to_string(member.arena_rank), kit::area(170, 30).left(124).top(50), rowText(false));
    cell.text(LEVEL + std::to_string(member.level), kit::area(150, 30).left(300).top(50), rowText(false));
    auto& tokens = cell.build().put(kit::iconLabel({.width = 120,
                                                    .icon = "ling",
                                                    .text = std::to_string(member.ling),
                                                    .fontSize = FontSize::getFontSizeFromPC(TOKEN_POINTS)}),
                                    kit::at(124, 84));
    // The token label keeps its touches: a tap on it is no tap on the row.
    cell.onTapOn(tokens, [] {});
    auto& change = cell.button({.up = "btn_change", .down = "btn_change_down", .skins = cell.build().atlas()},
                               kit::centreRight(-20), [this, row] { changeFun(row); });
    // With row 2 picked, every row but 2 shows the button; with none picked, no row does.
    change.setVisible(btnVisible(row));
    cell.onTap([this, row] { selectFun(row); });
}

void FamilyBuZhenPage::setData(kit::From<Keys::FAMILY_BUZHEN_OPEN>,
                               const std::shared_ptr<net::data::banghui::BangWarMemberList>& list) {
    // Compares the record itself, not its contents: the same one delivered again must not undo the
    // swaps and the pick made on the page.
    if (list == _data) return;
    _data = list;
    // The pick is a row number and would point at some other team in the new list.
    _picked = -1;
    // Exactly the teams of this list: a shorter list leaves no rows of the one before.
    if (auto* rows = _list.get()) rows->setRows(list->members.value());
}

// Returns a reference, so without a list it needs an empty vector that outlives the call.
const std::vector<FamilyBuZhenPage::Member>& FamilyBuZhenPage::members() const {
    static const std::vector<Member> none;
    return _list.get() ? _list->rows() : none;
}

void FamilyBuZhenPage::selectFun(int row) {
    // Moves between two states: nothing picked, or one row picked. A tap on the picked row drops
    // the pick, and a tap on a different row changes nothing, so the pick cannot jump.
    if (row < 0 || row >= int(members().size())) return;
    if (_picked < 0) {
        _picked = row;
    } else if (row == _picked) {
        _picked = -1;
    } else {
        // Another row is picked: only this row's exchange button exchanges.
        return;
    }
    redraw();
}

void FamilyBuZhenPage::changeFun(int row) {
    auto* list = _list.get();
    // An exchange needs a picked row and a different, existing one.
    if (!list || _picked < 0 || row == _picked || row < 0 || row >= int(list->size())) return;
    const auto& rows = list->rows();
    Member* picked = list->edit(rows[std::size_t(_picked)]);
    Member* other = list->edit(rows[std::size_t(row)]);
    // The contents change places and the rows stay: with A, B, C and row 0 picked, exchanging with
    // row 2 gives C, B, A. The pick is dropped afterwards.
    if (picked && other) std::swap(*picked, *other);
    _picked = -1;
    redraw();
}

void FamilyBuZhenPage::redraw() {
    // Draws the cells anew, which is what brings _picked into the highlight and the exchange
    // buttons.
    if (auto* list = _list.get()) list->refill();
}

std::string FamilyBuZhenPage::guidOf(const Member& member) {
    // Server 3 and player 1205 give "3:1205".
    return std::to_string(member.server_id) + ":" + std::to_string(member.player_id);
}

std::vector<std::string> FamilyBuZhenPage::guids() const {
    std::vector<std::string> out;
    for (const Member& member : members()) out.push_back(guidOf(member));
    return out;
}

void FamilyBuZhenPage::onOk() {
    const std::vector<std::string> order = guids();
    bool changed = false;
    // Stops at the first difference. Nothing has been sent at first, so the first OK on a filled
    // list sends it even if no team was moved; an empty list sends nothing.
    for (std::size_t i = 0; i < order.size() && !changed; ++i)
        changed = i >= _tmpGuiList.size() || order[i] != _tmpGuiList[i];
    if (changed) {
        // Remembered at sending, without waiting for an answer, so a second OK with the same order
        // sends nothing.
        _tmpGuiList = order;
        guilds().requestRearrangeMembers(order);
    }
    if (GameUI* ui = GameUI::current()) ui->swapPage(data::KLUiType::FAMILY_CHUANGGUAN_PAGE);
}

}  // namespace client::ui::displays::family::chuangguan
