/*
 * Draws the guild's members as a list whose tapped row opens a bar of buttons. The member record
 * arrives through setData and stays in _members; the list's rows hold plain pointers into it, so
 * the record must live as long as the rows. A tap runs openRow, the open cell takes its buttons
 * from actionsFor, and a button runs act, which sends a request, opens a window or first asks
 * through confirm. A changed post comes back through the second setData, which alters the kept
 * record and has the cells filled again.
 */
#include "client/ui/displays/family/FamilyMemberPage.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "client/croe/GameHandle.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BanghuiMember.h"
#include "client/net/data/banghui/BanghuiMemberList.h"
#include "client/net/data/banghui/ChangeRankRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/EnYuanDataManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/FamilyGuildColumns.h"
#include "client/ui/displays/family/FamilyRenMingPopWindow.h"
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

game::dataCenter::DataCenter& centre() { return croe::GameHandle::getInstance().data(); }
FamilyDataManager& guild() { return centre().manager<FamilyDataManager>(); }

// The headings end at 5 + 40 = 45, so the list starts just below them.
constexpr float LIST_TOP = 50;
constexpr float SLOT = 118;
// The longest answer of actionsFor has five actions. A sixth would get slot 4 - 5 = -1 and stand
// left of the first slot.
constexpr int SLOTS = 5;
constexpr float NOTE_BAND = 24;
constexpr float NOTE_WIDTH = 240;
constexpr std::uint32_t TRAINEE_RED = 0xFF4040;

struct ActionLook {
    const char* caption;  // "<caption>_up" / "<caption>_down" of the page's atlas
    // Picks the yellow pair of button skins instead of the red one; of the actions, just DISBAND
    // sets it.
    bool yellow;
};
ActionLook lookOf(FamilyMemberPage::Action action) {
    switch (action) {
        case FamilyMemberPage::DISBAND:
            return {"jiesan", true};
        case FamilyMemberPage::LEAVE:
            return {"tuichu", false};
        case FamilyMemberPage::MESSAGE:
            return {"liuyan", false};
        case FamilyMemberPage::LINE_UP:
            return {"duixing", false};
        case FamilyMemberPage::APPOINT:
            return {"renming", false};
        case FamilyMemberPage::HAND_OVER:
            return {"chuanwei", false};
        case FamilyMemberPage::EXPEL:
            return {"chuming", false};
    }
    // Reached only by a value outside the enumerators, as each of them returns from the switch.
    return {"", false};
}

// Does nothing while there is no current GameUI.
void toGuildPage() {
    if (GameUI* ui = GameUI::current()) ui->swapPage(FamilyDataManager::FAMILY_PAGE);
}

}  // namespace

FamilyMemberPage::FamilyMemberPage() { addAtlas(ATLAS); }

FamilyMemberPage::~FamilyMemberPage() = default;

void FamilyMemberPage::initialize() {
    UIWindow::initialize();
    // The constructor names the atlas and this loads it; initUI then relies on getAtlas to hand it
    // out.
    loadAtlas();
}

bool FamilyMemberPage::isMe(const Member& member) { return member.player_id == centre().playerId; }

void FamilyMemberPage::initUI() {
    UIWindow::initUI();
    const kit::Builder board(*this, getAtlas(ATLAS), _subscriptions, kit::board(title::TitleInfoUI::bottom()));
    const kit::Builder page = kit::titledBoard(board, "txt_familymember").content;
    const kit::Box heads = page.box(kit::area().across(30).top(5).height(40));
    const char* titles[] = {"成员", "职务", "级别", "竞技排名", "贡献"};
    // Headings and cells line up because both split a columnBand into five columns, and both areas
    // stand 30 in from the sides. A change here needs the same change in FamilyMemberCell, and as
    // many titles as columns.
    columnHeadings(page, kit::columns(columnBand(heads), 5, 0), titles);
    const kit::Box box = page.box(kit::area().across(30).top(LIST_TOP).bottom(90));
    // The shadow reaches 10 beyond the list on each side, and is added before it so that the rows
    // lie on top.
    page.nine(GameUI::atlas_icon2(), "shadow", {24, 24, 1, 1},
              {box.x - 10, box.y - 10, box.width + 20, box.height + 20});
    // The list starts empty. A closed row is 84 high, an open one 84 + 100 = 184, and the cell
    // draws its button bar into those extra 100.
    _list = &page.list<Row>(
        box, {.gap = 5, .tapsSurviveScroll = true},
        [this](kit::Cell& cell, const Row& row) { FamilyMemberCell(cell, row); },
        [](const Row& row) { return ROW_HEIGHT + (row.open ? BAR_HEIGHT : 0); });
    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    board.button(back, kit::bottomRight(-20, -10), &toGuildPage);
    // Asked last, when _list is set: an answer that finds no list is kept in _members, but its
    // rows are dropped.
    guild().requestBanghuiMembers();
}

void FamilyMemberPage::setData(kit::From<Keys::FAMILY_MEMBER>,
                               const std::shared_ptr<net::data::banghui::BanghuiMemberList>& list) {
    // Kept because the rows built below hold addresses inside this record's vector, not copies of
    // the members.
    _members = list;
    // The player first; the others keep the server's order.
    auto& members = _members->members.value();
    // This reorders the kept record itself and must run before the rows take addresses, since it
    // moves members between places. With the player third, A, B, me, C becomes me, A, B, C.
    std::stable_partition(members.begin(), members.end(), [](const Member& member) { return isMe(member); });
    std::vector<Row> rows;
    rows.reserve(members.size());
    // Rows start closed, so a fresh list also closes a bar the player had open.
    for (Member& member : members) rows.push_back({&member, false});
    if (auto* shown = _list.get()) shown->setRows(std::move(rows));
}

// An index outside the list is ignored. The flag is set by comparison, not toggled, so a second
// tap on an open row leaves it open.
void FamilyMemberPage::openRow(int index) {
    auto* shown = _list.get();
    if (!shown || index < 0 || index >= static_cast<int>(shown->size())) return;
    // One bar open at a time; the open row grows and pushes the rows below it down, and the
    // list stays where the player scrolled it.
    for (std::size_t i = 0; i < shown->size(); ++i) shown->edit(shown->rows()[i])->open = static_cast<int>(i) == index;
    // Row heights follow from the open flag through the callback given in initUI, so they have to
    // be measured again once the flags have changed.
    shown->remeasure();
}

// Asks with the common message window; only OK goes on. The page closes a question still open
// when it goes.
void FamilyMemberPage::confirm(const std::string& question, std::function<void()> ok) {
    // A question still open is closed first, so the page has at most one and _asking refers to the
    // latest.
    if (auto* asking = _asking.get()) asking->close();
    _asking = croe::GameHandle::getInstance().addPopNoticeWindow("提示", question, std::move(ok), 0);
}

// The order matters: FamilyMemberCell gives the first action the rightmost slot. MESSAGE and
// LINE_UP lead each list for another member, so these two keep their places whatever follows them.
std::vector<FamilyMemberPage::Action> FamilyMemberPage::actionsFor(const Member& member, bool himself, int myPost) {
    // On his own row `member` is the player, so its rank decides and myPost is not looked at.
    if (himself) return {member.rank == FamilyDataManager::MEMBER_POST_ZUZHANG ? DISBAND : LEAVE};
    const bool trainee = member.rank == FamilyDataManager::MEMBER_POST_JIANXI;
    if (myPost == FamilyDataManager::MEMBER_POST_ZUZHANG) {
        // HAND_OVER is offered for this post alone, which makes this the one list that fills all
        // five slots.
        if (member.rank == FamilyDataManager::MEMBER_POST_FUZUZHANG)
            return {MESSAGE, LINE_UP, APPOINT, HAND_OVER, EXPEL};
        // A trainee can be expelled but not appointed to a post.
        if (trainee) return {MESSAGE, LINE_UP, EXPEL};
        return {MESSAGE, LINE_UP, APPOINT, EXPEL};
    }
    if (myPost == FamilyDataManager::MEMBER_POST_FUZUZHANG) {
        if (trainee) return {MESSAGE, LINE_UP, EXPEL};
        return {MESSAGE, LINE_UP, APPOINT, EXPEL};
    }
    // Any other post of the player gives no power over members.
    return {MESSAGE, LINE_UP};
}

void FamilyMemberPage::FamilyMemberCell(kit::Cell& cell, const Row& row) {
    const Member& member = *row.member;
    const kit::Box line{0, 0, cell.width(), ROW_HEIGHT};
    cell.nine(GameUI::atlas_icon2(), "listBg_none", {34, 34, 1, 1}, line);
    // The columns stand centred on the row, under the band of the trainee's note.
    const auto columns = kit::columns(columnBand(line), 5, 0);
    const kit::TextStyle text = guildCellText();
    // The name is cut to its first four characters to fit the column; the questions in act use it
    // whole.
    cell.text(kit::firstCharacters(member.name.value_or(std::string()), NAME_CHARS), columns[0], text);
    cell.text(FamilyDataManager::getFamilyMemberPost(member.rank), columns[1], text);
    cell.text(std::to_string(member.level), columns[2], text);
    cell.text(std::to_string(member.arena_rank), columns[3], text);
    cell.text(std::to_string(member.total_contrib), columns[4], text);
    if (member.rank == FamilyDataManager::MEMBER_POST_JIANXI) {
        // Red on a dark plate: on the row's wood red alone does not read.
        kit::TextStyle note = kit::styles::rowText();
        note.hAlign = engine::display::TextField::HAlign::CENTER;
        note.vAlign = engine::display::TextField::VAlign::CENTER;
        note.wordWrap = false;
        note.markup = false;
        note.color = TRAINEE_RED;
        const kit::Area plate = kit::area(NOTE_WIDTH, NOTE_BAND).right(10).top(2);
        cell.nine(GameUI::atlas_icon2(), "numBg", {4, 4, 1, 1}, plate);
        cell.text(TRAINEE_NOTE, plate, note);
    }
    // The handler keeps the row's position, which is what openRow compares with.
    cell.onTap([this, index = cell.row()] { openRow(index); });
    if (!row.open) return;
    const kit::Box bar{0, ROW_HEIGHT, cell.width(), BAR_HEIGHT};
    cell.nine(GameUI::atlas_icon2(), "pull_down_bg", {20, 20, 1, 1}, bar);
    const kit::Builder inside = cell.build().within(bar);
    // Five slots of 118 need 590. A bar 640 wide keeps 118 and starts at (640 - 590) / 2 = 25; one
    // of 500 shrinks the slots to 100 and starts at 0.
    const float slotWidth = std::min(SLOT, bar.width / SLOTS);
    const float firstSlot = (bar.width - slotWidth * SLOTS) / 2;
    // The player's own post is read as the cell is drawn, so a change of it shows once the cells
    // are filled again.
    const auto actions = actionsFor(member, isMe(member), guild().myRank);
    // The button keeps the member's address, which holds as long as _members keeps this record.
    const Member* chosen = row.member;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ActionLook look = lookOf(actions[i]);
        kit::Look button =
            kit::looks::skinned(look.yellow ? "btn_yellow" : "btn_red",
                                look.yellow ? "btn_yellow_down" : "btn_red_down", std::string(look.caption) + "_up");
        // Counts from the right: action 0 takes slot 4, action 1 slot 3. With slots of 118
        // starting at 25, they stand at x = 497 and 379.
        const float slot = static_cast<float>(SLOTS - 1 - static_cast<int>(i));
        const kit::Builder place = inside.within(kit::Box{firstSlot + slot * slotWidth, 0, slotWidth, BAR_HEIGHT});
        place.button(button, kit::centre(), [this, action = actions[i], chosen] { act(action, *chosen); });
    }
}

void FamilyMemberPage::act(Action action, const Member& member) {
    const std::string name = member.name.value_or(std::string());
    // Copied out because a question is answered later, when a new list may already have replaced
    // the record behind `member`.
    const int sid = member.server_id;
    const int pid = member.player_id;
    switch (action) {
        case DISBAND:
            // The request goes out before the page is swapped, and the swap does not wait for its
            // answer. LEAVE works the same way.
            return confirm("你确定要解散联盟吗？", [] {
                guild().requestDisbandBanghui();
                toGuildPage();
            });
        case LEAVE:
            return confirm("你确定要退出联盟吗？", [] {
                guild().requestLeaveBanghui();
                toGuildPage();
            });
        case HAND_OVER:
            // Handing over is sent as a change of the other member's post to MEMBER_POST_ZUZHANG.
            return confirm("你确定要传位给" + name + "吗？",
                           [sid, pid] { guild().requestChangeRank(sid, pid, FamilyDataManager::MEMBER_POST_ZUZHANG); });
        case EXPEL:
            return confirm("你确定要将" + name + "从联盟除名吗？", [sid, pid] {
                guild().requestExpelMember(sid, pid);
                // The list is asked for again because the handler of FAMILY_MEMBER_RES only
                // changes a post and never takes out a row.
                guild().requestBanghuiMembers();
            });
        case APPOINT:
            components::KLPopUpManager::addPopUp(std::make_unique<FamilyRenMingPopWindow>(name, sid, pid));
            return;
        case LINE_UP:
            // A member of server 0 has no line-up to look at: a notice instead.
            return centre().manager<data::EnYuanDataManager>().requestShowTeam(sid, pid);
        case MESSAGE:
            return GameUI::showLeaveMSGWindow(sid, pid, name);
    }
}

void FamilyMemberPage::setData(kit::From<Keys::FAMILY_MEMBER_RES>,
                               const std::shared_ptr<net::data::banghui::ChangeRankRes>& res) {
    auto* shown = _list.get();
    if (!shown) return;
    for (const Row& row : shown->rows()) {
        // A row matches only if both player and server id agree.
        if (row.member->player_id != res->player_id || row.member->server_id != res->server_id) continue;
        // The manager is told before the refill, as the cells read myRank from it. A result for a
        // member without a row reaches neither the manager nor the record.
        guild().onChangeRank(*res);
        row.member->rank = res->rank;
        // The rows point at the changed member, so filling the cells again is enough: order, open
        // bar and heights stay.
        shown->refill();
        return;
    }
}

void FamilyMemberPage::dispose() {
    if (auto* asking = _asking.get()) asking->close();
    // Dropped before the base class takes the page down, as handlers made with these subscriptions
    // hold `this`.
    _subscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family
