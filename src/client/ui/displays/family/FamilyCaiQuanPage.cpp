/*
 * Lays out the guild's rock-paper-scissors page and redraws it from server replies, which arrive
 * through four setData overloads. initUI builds the nodes and then asks for the round's status;
 * that reply fills the seats, play count, countdown and result lines. A tap on play opens a pop-up
 * or sends a start request, depending on the status last kept, and a decided result asks for the
 * status again instead of changing the seats itself. The countdown and the status handler both
 * switch the play button, so the order of their steps matters.
 */
#include "client/ui/displays/family/FamilyCaiQuanPage.h"

#include <algorithm>
#include <utility>

#include "client/common/KLUtil.h"
#include "client/common/dat/rows/BanghuiCaiquanRows.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/banghui/BangCaiquanResult.h"
#include "client/net/data/banghui/BangCaiquanStatus.h"
#include "client/net/data/banghui/BangEvents.h"
#include "client/net/data/banghui/BangRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLIconLabel.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/FamilyDataManager.h"
#include "client/ui/displays/family/FamilyCaiQuanPopWindow.h"
#include "client/ui/displays/family/FamilyCaiQuanResultPopWindow.h"
#include "client/ui/displays/family/FamilyCaiQuanZhanJiPopWindow.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Look.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextCut.h"
#include "client/ui/kit/TitledBoard.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::family {

namespace {

using net::data::banghui::BangCaiquanResult;

data::FamilyDataManager& guilds() { return croe::GameHandle::getInstance().data().manager<data::FamilyDataManager>(); }

constexpr float PANEL_HEIGHT = 190;
constexpr float PANEL_BOTTOM = 70;  // above the back button
constexpr float PLATE_GAP = 24;
// Half of the 56 that a name plate is given when its picture is lacking; the referee's room is
// measured with it.
constexpr float PLATE_HALF_HEIGHT = 28;
constexpr float PLAY_GAP = 50;  // between the play button and the record button, the count between
constexpr float TOP_GAP = 20;
constexpr float STRIP_WIDTH = 200;
constexpr float STRIP_HEIGHT = 50;
constexpr float BUBBLE_GAP = 10;  // between the bubble and the play button
constexpr int EVENT_TYPE = 7;
constexpr int TOP_PRIZE = 4;
constexpr std::size_t DRAW_CHARS = 4;
constexpr std::size_t WIN_CHARS = 5;

// A server's name on the page, never read as markup.
kit::TextStyle plain(kit::TextStyle style) {
    style.markup = false;
    return style;
}

}  // namespace

// Both atlases are registered here so that loadAtlas, called from initialize, finds them in the
// list.
FamilyCaiQuanPage::FamilyCaiQuanPage() : UIWindow(-1) {
    addAtlas(TITLE_ATLAS);
    addAtlas(ATLAS);
}

FamilyCaiQuanPage::~FamilyCaiQuanPage() = default;

void FamilyCaiQuanPage::initialize() {
    UIWindow::initialize();
    loadAtlas();
}

int FamilyCaiQuanPage::playLimit() {
    const auto* info = common::dat::row(common::dat::BANGHUI_CAIQUAN_SHEET, common::dat::BANGHUI_CAIQUAN_INFO_KEY);
    return info ? info->caiquanCount : DEFAULT_LIMIT;
}

// The build order follows the placing: the record button stands on the panel, the play button on
// the record button, and the plates, count, referee and bubble are measured from the play button.
// Moving a step ahead of the node it measures from breaks the layout.
void FamilyCaiQuanPage::initUI() {
    UIWindow::initUI();
    // Kept in a member because setBadges builds later, on each status reply, and must place its
    // nodes in the same area.
    _board = kit::board(title::TitleInfoUI::bottom());
    const kit::Builder page(*this, getAtlas(ATLAS), _subscriptions, _board);
    page.cover("bg");

    // The play button and what stands round it are stacked up from the panel at the foot; the
    // countdown, the referee and his bubble take the room above them, as tall as the bars leave
    // the board.
    const kit::Box panel = page.box(kit::area().across(20).bottom(PANEL_BOTTOM).height(PANEL_HEIGHT));
    page.nine(GameUI::atlas_icon2(), "bottom", {34, 34, 1, 1}, panel);
    const kit::Builder inside = page.within(panel);
    kit::TextStyle line = plain(kit::styles::rowText());
    line.color = 0xFFFFFE;
    // Both lines start empty and are filled by index from the status reply's events.
    _lines[0] = &inside.text("", kit::area().across(20).top(15).height(75), line);
    _lines[1] = &inside.text("", kit::area().across(20).top(100).height(75), line);

    kit::Look recordLook = kit::looks::redBig("btn_zhanji_click");
    recordLook.downIcon = "btn_zhanji_clicked";
    _record = &page.button(recordLook, kit::above(panel, 20), [this] { record(); });
    kit::Look playLook{.up = "btn_caiquan_click",
                       .down = "btn_caiquan_clicked",
                       .skins = page.atlas(),
                       .disabled = "btn_caiquan_disable"};
    _play = &page.button(playLook, kit::above(*_record, PLAY_GAP), [this] { play(); });
    kit::TextStyle count = kit::styles::onDark();
    count.hAlign = engine::display::TextField::HAlign::CENTER;
    // Stored once, so the count text and the check for used-up plays compare against the same
    // number.
    _limit = playLimit();
    _count = &page.text("0/" + std::to_string(_limit), {160, 36}, kit::below(*_play, 8), count);

    // Builds one name plate and notes where its badges go. Without the picture a 170 by 56 box
    // stands in, so the name still has a place. The badge spot is 6 below the plate: a plate at
    // 600 with height 56 puts the badges at 662.
    const auto plate = [&](Side& side, const kit::Place& place, const char* mark) {
        auto* back = page.image("nameBg", place);
        const kit::Box box = back ? page.boxOf(*back) : page.box(kit::area(170, 56));
        const kit::Builder onPlate = page.within(box);
        onPlate.image(mark, kit::centreLeft(4));
        kit::TextStyle name = plain(kit::styles::onDark());
        name.hAlign = engine::display::TextField::HAlign::CENTER;
        name.vAlign = engine::display::TextField::VAlign::CENTER;
        name.wordWrap = false;
        side.name = &onPlate.text("", kit::area().left(52).right(6), name);
        side.x = box.x;
        side.y = box.y + box.height + 6;
    };
    plate(_defender, kit::leftOf(*_play, PLATE_GAP), "shou");
    plate(_attacker, kit::rightOf(*_play, PLATE_GAP), "gong");

    const kit::Box strip = page.box(kit::area(STRIP_WIDTH, STRIP_HEIGHT).left(20).top(TOP_GAP));
    page.nine(GameUI::atlas_icon2(), "alphaBg", {20, 20, 1, 1}, strip);
    kit::TextStyle time = kit::styles::onDark();
    time.hAlign = engine::display::TextField::HAlign::CENTER;
    time.vAlign = engine::display::TextField::VAlign::CENTER;
    _time = &page.within(strip).text(START_TIME, kit::area(), time);

    const kit::Box play = page.boxOf(*_play);
    // The plates are centred on the play button, so their top is its middle less half a plate: a
    // button at 500 with height 100 gives 522.
    const float plateTop = play.y + play.height / 2 - PLATE_HALF_HEIGHT;
    // The referee stands under the countdown, above the defender's plate.
    const float refereeTop = strip.y + strip.height + 6;
    const float refereeRoom = plateTop - 6 - refereeTop;
    const kit::Size referee = page.regionSize(REFEREE);
    // The referee is only ever shrunk, never enlarged. With his top at 76 and the plates at 522
    // the room is 440, so a picture 550 high is drawn at 0.8. The test for a height above 0 keeps
    // a picture without a size out of the division.
    const float times = referee.height > refereeRoom && referee.height > 0 ? refereeRoom / referee.height : 1;
    page.image(REFEREE, kit::topLeft(30, refereeTop), times);
    const float bubbleLeft = strip.x + strip.width + 10;
    // The bubble runs from the top gap down to just above the play button: with the button at 500
    // it is 470 high and ends at 490.
    const kit::Box bubble{bubbleLeft, TOP_GAP, page.width() - 30 - bubbleLeft, play.y - BUBBLE_GAP - TOP_GAP};
    page.nine(page.atlas(), "text_skin", {20, 20, 1, 1}, bubble);
    kit::TextStyle says = kit::styles::windowBody();
    says.color = 0x442E13;
    page.within(bubble).text(REFEREE_SAYS, kit::area().inset(15), says);

    kit::Look back{.up = "btn_back", .down = "btn_back_down", .skins = GameUI::atlas_icon3()};
    _back = &page.button(back, kit::bottomRight(-20, -10), [] {
        if (GameUI* ui = GameUI::current()) ui->swapPage(data::FamilyDataManager::FAMILY_PAGE);
    });
    // Sent last, when every node that the status reply writes to has been built.
    guilds().requestOpenCaiquan();
}

bool FamilyCaiQuanPage::showsBadges(bool defender) const {
    const Side& side = defender ? _defender : _attacker;
    return side.level.get() || side.vip.get();
}

// Replaces a side's badges. The old nodes are removed and their references emptied first, so
// repeated replies do not pile badges up and showsBadges stays true to the screen. A vip of 0 or
// less, or a level of 0, leaves the side bare, which is how clearSeats uses it with 0, 0.
void FamilyCaiQuanPage::setBadges(Side& side, int vip, int level) {
    if (auto* old = side.level.get()) old->removeFromParent(true);
    if (auto* old = side.vip.get()) old->removeFromParent(true);
    side.level = nullptr;
    side.vip = nullptr;
    if (vip <= 0 || level == 0) return;
    const kit::Builder badges(*this, getAtlas(TITLE_ATLAS), _badgeSubscriptions, _board);
    side.level =
        &badges.put(kit::iconLabel({.width = 100, .icon = "level", .text = std::to_string(level), .colour = 0xFFFFFE}),
                    kit::at(side.x, side.y));
    // The level label is 100 wide, so 110 leaves a gap of 10 before the VIP icon.
    side.vip = badges.image("icon_vip" + std::to_string(vip), kit::at(side.x + 110, side.y));
}

void FamilyCaiQuanPage::clearSeats() {
    for (Side* side : {&_defender, &_attacker}) {
        if (auto* name = side->name.get()) name->setText("");
        setBadges(*side, 0, 0);
    }
}

void FamilyCaiQuanPage::setPlayEnabled(bool enabled) {
    if (auto* button = _play.get()) button->setEnabled(enabled);
}

void FamilyCaiQuanPage::stopCountdown() { _countdown.stop(); }

void FamilyCaiQuanPage::setData(kit::From<Keys::FAMILY_CAIQUAN_OPEN>,
                                const std::shared_ptr<net::data::banghui::BangCaiquanStatus>& status) {
    // Kept for play(), which looks at the defender's name to choose between a challenge and a
    // start.
    _status = status;
    if (status->delay > 0) {
        // A status can arrive while an earlier countdown still runs, so that one is stopped before
        // the new one starts.
        stopCountdown();
        // Must be set before the first step, since tick shows this value and not the one it is
        // handed.
        _shown = status->delay;
        _countdown.start(status->delay, [this](double seconds) { tick(seconds); });
        const auto show = [this](Side& side, const net::data::banghui::BangCaiquanMember& seat) {
            if (auto* name = side.name.get()) name->setText(seat.name.value_or(std::string()));
            setBadges(side, seat.vip, seat.level);
        };
        show(_defender, status->defender);
        show(_attacker, status->attacker);
        const int own = croe::GameHandle::getInstance().data().playerId;
        // While time is left, play is open only against another member: an empty defender's seat
        // (id 0) or the player's own hand keeps the button off.
        setPlayEnabled(status->defender.player_id > 0 && status->defender.player_id != own);
    } else {
        // No time left means no round: the seats are emptied and play is open for a start.
        stopCountdown();
        if (auto* time = _time.get()) time->setText("");
        setPlayEnabled(true);
        clearSeats();
    }
    if (auto* count = _count.get())
        count->setText(std::to_string(status->caiquan_count) + "/" + std::to_string(_limit));
    // Comes after both branches so that it overrules them. At 2 of 2 plays the button goes off
    // even if a seat is open to challenge, and the countdown just started is stopped, as its last
    // step would switch the button on again and wipe the notice.
    if (status->caiquan_count >= _limit) {
        setPlayEnabled(false);
        stopCountdown();
        if (auto* time = _time.get()) time->setText(NO_PLAYS);
    }
    const auto& events = status->events.value();
    // Stops at the shorter of the two lists. With one event the second line keeps the text it had;
    // an event that resultLine answers with an empty string blanks its line.
    for (std::size_t i = 0; i < _lines.size() && i < events.size(); ++i)
        if (auto* line = _lines[i].get()) line->setText(resultLine(events[i]));
}

// A step shows the seconds it began with, then takes off the time gone: the last one shows
// 00:00:01 and clears the text.
void FamilyCaiQuanPage::tick(double seconds) {
    // After a delay of 3, steps reporting 2, 1 and 0 show 00:00:03, 00:00:02 and 00:00:01.
    if (auto* time = _time.get()) time->setText(common::KLUtil::getFormatTime(static_cast<std::int64_t>(_shown)));
    _shown = seconds;
    if (seconds > 0) return;
    if (auto* time = _time.get()) time->setText("");
    setPlayEnabled(true);
    stopCountdown();
}

// The event's value picks the wording: 0 a draw, above 0 a win, below 0 nothing. A draw cuts names
// shorter than a win does: ABCDEF becomes ABCD in a draw and ABCDE in a win.
std::string FamilyCaiQuanPage::resultLine(const net::data::banghui::BangEvent& event) {
    const std::string member = event.memberName.value_or(std::string());
    const std::string other = event.otherName.value_or(std::string());
    if (event.value == 0)
        return kit::firstCharacters(member, DRAW_CHARS) + " 和 " + kit::firstCharacters(other, DRAW_CHARS) +
               " 平局 \n" + event.ageText();
    if (event.value > 0)
        return kit::firstCharacters(member, WIN_CHARS) + " 赢了 " + kit::firstCharacters(other, WIN_CHARS) +
               " 获得奖励 \n" + event.ageText();
    return {};
}

void FamilyCaiQuanPage::play() {
    // With no status kept, as before the first reply or just after a win, the seat counts as free
    // and a start is requested.
    if (_status && _status->defender.name && !_status->defender.name->empty()) {
        components::KLPopUpManager::addPopUp(std::make_unique<FamilyCaiQuanPopWindow>(true));
        return;
    }
    guilds().requestStartCaiquan();
}

// Opens nothing itself; the record window comes up when the FAMILY_CAIQUAN_ZHANJI data arrives.
void FamilyCaiQuanPage::record() { guilds().requestBanghuiEvents(EVENT_TYPE); }

void FamilyCaiQuanPage::setData(kit::From<Keys::FAMILY_START_CAIQUAN>,
                                const std::shared_ptr<net::data::banghui::BangRes>& res) {
    // Only a value of 1 lets the player choose a hand for the seat; any other shows the refusal
    // notice.
    if (res->value == 1)
        components::KLPopUpManager::addPopUp(std::make_unique<FamilyCaiQuanPopWindow>(false));
    else
        croe::GameHandle::getInstance().addSystemNotice(REFUSED);
}

FamilyCaiQuanPage::Items FamilyCaiQuanPage::prizesOf(const BangCaiquanResult& result) {
    const auto* info = common::dat::row(common::dat::BANGHUI_CAIQUAN_SHEET, common::dat::BANGHUI_CAIQUAN_INFO_KEY);
    const auto* prizes =
        common::dat::row(common::dat::BANGHUI_CAIQUAN_PRIZE_SHEET, common::dat::BANGHUI_CAIQUAN_PRIZE_KEY);
    // Keeps the prize type within the table's range: 9 reads entry 4 and -1 reads entry 0.
    const int type = std::clamp(result.prizeType, 0, TOP_PRIZE);
    const auto* prize = prizes ? prizes->prize(type) : nullptr;
    net::data::item::SimpleItemData item;
    item.itemid = info ? info->prizeItemId : 0;
    item.quantity = prize ? prize->itemCount : 0;
    net::data::item::SimpleItemData silver;
    silver.itemid = SILVER;
    silver.quantity = prize ? prize->yinbi : 0;
    // There are two entries in this order whatever the tables hold; a missing row gives id 0 or
    // quantity 0, not a shorter list.
    return {item, silver};
}

void FamilyCaiQuanPage::setData(kit::From<Keys::FAMILY_CAIQUAN_PRIZE>,
                                const std::shared_ptr<net::data::banghui::BangCaiquanResult>& result) {
    // A draw goes straight back to the hand window and returns early, so the kept status stays and
    // no new one is requested.
    if (result->win == 0) {
        components::KLPopUpManager::addPopUp(std::make_unique<FamilyCaiQuanPopWindow>(true, true));
        return;
    }
    const std::string mine(BangCaiquanResult::throwName(result->my_chuquan));
    const std::string theirs(BangCaiquanResult::throwName(result->other_chuquan));
    const std::string opponent = result->attacker.value_or(std::string());
    if (result->win == 1) {
        // Dropped at once, so that a tap before the new status arrives asks for a start and does
        // not challenge the beaten defender.
        _status = nullptr;
        components::KLPopUpManager::addPopUp(std::make_unique<FamilyCaiQuanResultPopWindow>(
            FamilyCaiQuanResultPopWindow::WIN, prizesOf(*result), mine, theirs, opponent));
    } else {
        // Without a win the prize list is empty and the two hands change places: the opponent's is
        // passed first, the player's second.
        components::KLPopUpManager::addPopUp(
            std::make_unique<FamilyCaiQuanResultPopWindow>(result->win, Items{}, theirs, mine, opponent));
    }
    // Brings the seats, the plays used and the result lines up to date after a win or a loss.
    guilds().requestOpenCaiquan();
}

void FamilyCaiQuanPage::setData(kit::From<Keys::FAMILY_CAIQUAN_ZHANJI>,
                                const std::shared_ptr<net::data::banghui::BangEvents>& events) {
    components::KLPopUpManager::addPopUp(std::make_unique<FamilyCaiQuanZhanJiPopWindow>(events));
}

void FamilyCaiQuanPage::dispose() {
    // The countdown's callback captures this page and writes to its nodes, so it is stopped before
    // anything is torn down.
    stopCountdown();
    _subscriptions.clear();
    _badgeSubscriptions.clear();
    UIWindow::dispose();
}

}  // namespace client::ui::displays::family
