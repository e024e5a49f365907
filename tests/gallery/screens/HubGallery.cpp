// The activity hub "04" on each welfare cell: the meal served, eaten and out of hours, a login
// streak with a day to claim and with it claimed, the master's guidance counting and ready, the
// month card before and after its purchase, the spending rebate, the ship maintenance, the
// invitation and the level prizes partly taken; the header strip wider than the stage; and
// the guidance result window; the fortune slot running, on its last chance and with long
// message lines, its payout window, and the dice board's gains window.

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"
#include "client/net/data/huodong/Die.h"
#include "client/net/data/huodong/DieOpenRes.h"
#include "client/net/data/huodong/FudiQueryResult.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/TeaQueryResult.h"
#include "client/net/data/huodong/XuyuanData.h"
#include "client/net/data/huodong/XuyuanRes.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/player/RoleBiguanRes.h"
#include "client/net/data/role/RoleBagData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLHelpWindow.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/data/TanBaoManager.h"
#include "client/ui/displays/qiyu/ZhaoCaiResultWindow.h"
#include "client/ui/displays/qiyu/ZhiDianResultWindow.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanPopWindow.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"
#include "client/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"
#include "client/ui/displays/qiyu/langhuanfudi/PrizePopWindow.h"
#include "client/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianCell.h"
#include "client/ui/displays/qiyu/xiulian/XiuLianResultPopWindow.h"
#include "client/ui/displays/qiyu/xuyuan/XuYuanResultWindow.h"
#include "client/ui/data/KaoRouDataManager.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouDuiHuanResultPopWindow.h"
#include "client/ui/displays/qiyu/kaorou/KaoRouKaiChiResultPopWindow.h"
#include "client/ui/kit/HubPages.h"
#include "gallery/GalleryFixture.h"
#include "support/LocalTime.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::QiYuPage;
using engine::codec::Json;
namespace huodong = client::net::data::huodong;

// Puts the hub page into a given state by pushing made-up server records, then turns it to the
// cell that shows them. Most hub scenes go through HUB_ON, which sets the player, pushes, opens
// the page, pushes again and turns to the entry by its type; result windows are built directly.
// The player, the data centre and the data managers are shared, so the order matters: player()
// puts in a new player record, and gold, silver or VIP level must be set after it.
client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }

// Parses a scene's JSON through the record's own fromObject. Callers either send the shared
// pointer on or dereference it for a window that takes the record itself.
template <class Record>
std::shared_ptr<Record> record(const Json& object) {
    auto made = std::make_shared<Record>();
    made->fromObject(object);
    return made;
}

// Installs a new player record with just the level set, so values such as vip or yinbi written
// earlier are gone afterwards. Scenes that need them set them after this call, often inside the
// push.
void player(int level) {
    auto record = std::make_shared<client::net::data::player::PlayerData>();
    record->level = level;
    hub().data().initPlayerData(record);
    // The local variable named record hides the function template, hence the qualified name. The
    // settings object is replaced as a whole, with the invitation and month card switches on.
    client::GlobalVars::setting() =
        ::gallery::record<client::net::data::SwitchSetting>({{"openInv", true}, {"openMonthCard", true}});
}

// Today at a local hour, in seconds since 1970.
int todayAt(int hour) { return static_cast<int>(testsupport::localMsToday(hour, 20) / 1000); }

// The time is 20 minutes past the given hour today, so hour 12 means 12:20. Only the first of the
// two meal flags can be set; the second stays 0.
std::shared_ptr<huodong::ChiJiRes> meal(int hour, bool noonEaten) {
    return record<huodong::ChiJiRes>({{"nowTime", todayAt(hour)}, {"eatUp", Json::array({noonEaten ? 1 : 0, 0})}});
}

// Builds a five-day streak standing at its second day, with day 1 already taken. The argument is
// the state of day 2: 1 can be claimed, 2 has been claimed.
std::shared_ptr<std::vector<huodong::ContinuousLoginQueryResult>> streak(int dayTwoState) {
    Json actions = Json::object();
    // Days and prize slots are string keys, not array positions. Amounts grow with the day, so day
    // 2 gives 20 yuanBao, 10000 yinBi and 2 of the item.
    for (int day = 1; day <= 5; ++day)
        actions[std::to_string(day)] = {{"1", {{"type", "yuanBao"}, {"count", 10 * day}}},
                                        {"2", {{"type", "yinBi"}, {"count", 5000 * day}}},
                                        {"3", {{"type", "item"}, {"id", 24000001}, {"count", day}}}};
    // This key carries a list of results, so the single streak is wrapped in a vector of one and
    // filled in place.
    auto list = std::make_shared<std::vector<huodong::ContinuousLoginQueryResult>>(1);
    (*list)[0].fromObject({{"huoDongId", "new"},
                           {"loginDay", 2},
                           {"info", {{"desc", "新船长连续登录，每天都有好礼相送。"}}},
                           {"gainInfo", {{"1", 2}, {"2", dayTwoState}}},
                           {"actions", actions}});
    return list;
}

// Opens "04" and turns it to the cell of a kind of entry (its first one).
void turnTo(std::string_view type) {
    // Expects the page to be up already, as HUB_ON sees to. If it isn't, the test is marked as
    // failed but runs on.
    auto* page = QiYuPage::current();
    if (!page || !page->pages()) {
        ADD_FAILURE() << "page 04 is not built";
        return;
    }
    // Read at the time of the call, because the entries depend on the player and on the data
    // pushed so far.
    const auto entries = QiYuPage::entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].type == type) {
            // The position among the entries doubles as the page index, so both must keep the same
            // order. The first match wins, and a type without an entry leaves the hub where it
            // was.
            page->pages()->onPageChanged(static_cast<int>(i), true);
            return;
        }
}

// "04" at a level with the pushes of its state, turned to the cell of `type`.
// The pushes run twice: once before the page opens, so that the data centre holds what lists
// their entries, and again once the cells stand, which routes each to its cell.
#define HUB_ON(level, type, push) \
    player(level);                \
    push();                       \
    showPage("04");               \
    push();                       \
    turnTo(type);                 \
    settleFrames()

// HUB_ON pastes its push argument twice, so the lambda is written out and called at two places and
// builds a fresh record each time. The parentheses around it keep a comma in its body from
// splitting the macro's arguments.
GALLERY_SCREEN(QiYuPage, mealServed) {
    HUB_ON(12, ClientDataType::LA_MIAN_DATA.text,
           ([] { hub().sendDataToUI(ClientDataType::LA_MIAN_DATA, meal(12, false)); }));
}

// The same 12:20 as the served meal, with the first flag set, so the two scenes differ by that
// flag alone.
GALLERY_SCREEN(QiYuPage, mealEaten) {
    HUB_ON(12, ClientDataType::LA_MIAN_DATA.text,
           ([] { hub().sendDataToUI(ClientDataType::LA_MIAN_DATA, meal(12, true)); }));
}

// At 15:20 nothing has been eaten, so it is the hour that closes the meal here.
GALLERY_SCREEN(QiYuPage, mealOutOfHours) {
    HUB_ON(12, ClientDataType::LA_MIAN_DATA.text,
           ([] { hub().sendDataToUI(ClientDataType::LA_MIAN_DATA, meal(15, false)); }));
}

GALLERY_SCREEN(QiYuPage, streakClaimable) {
    HUB_ON(12, ClientDataType::CONTINUOUS_LANDING_RESULT.text,
           ([] { hub().sendDataToUI(ClientDataType::CONTINUOUS_LANDING_RESULT, streak(1)); }));
}

GALLERY_SCREEN(QiYuPage, streakClaimed) {
    HUB_ON(12, ClientDataType::CONTINUOUS_LANDING_RESULT.text,
           ([] { hub().sendDataToUI(ClientDataType::CONTINUOUS_LANDING_RESULT, streak(2)); }));
}

void guidance(int secondsLeft) {
    // Stamped right before the record is sent, so that the seconds left are counted from now and
    // not from a time an earlier scene stored.
    client::ui::data::qiyuData().zhiDianQueryTime = client::net::data::ArrivalClock::nowMs();
    hub().sendDataToUI(ClientDataType::ZHIDIAN_DATA,
                       record<huodong::ZhidianQueryResult>(
                           {{"zhidians", Json::array({{{"id", 1}, {"exp", 1200}, {"time", secondsLeft}}})}}));
}

// 3725 seconds are 1 hour 2 minutes 5 seconds, which puts a different figure in each place of the
// countdown.
GALLERY_SCREEN(QiYuPage, guidanceCounting) {
    HUB_ON(12, ClientDataType::ZHIDIAN_DATA.text, ([] { guidance(3725); }));
}

GALLERY_SCREEN(QiYuPage, guidanceReady) {
    HUB_ON(12, ClientDataType::ZHIDIAN_DATA.text, ([] { guidance(0); }));
}

GALLERY_SCREEN(QiYuPage, monthCardBefore) {
    HUB_ON(12, ClientDataType::MONTH_CARD_QUERY.text, ([] {
               hub().sendDataToUI(ClientDataType::MONTH_CARD_QUERY,
                                  record<huodong::cz::MonthCardHuodongQueryRes>({{"remain", 0}, {"consume", 120}}));
           }));
}

// A bought card is told by its remaining time: 12 times 86400 seconds is twelve days, where the
// scene before has 0.
GALLERY_SCREEN(QiYuPage, monthCardAfter) {
    HUB_ON(12, ClientDataType::MONTH_CARD_QUERY.text, ([] {
               hub().sendDataToUI(ClientDataType::MONTH_CARD_QUERY,
                                  record<huodong::cz::MonthCardHuodongQueryRes>(
                                      {{"remain", 12 * 86400}, {"consume", 320}, {"amount", 30}, {"value", false}}));
           }));
}

// Takes pairs of id and quantity. It starts from an empty array, so a call without pairs still
// gives a list and not null.
Json prizes(std::initializer_list<std::pair<int, int>> items) {
    Json list = Json::array();
    for (const auto& [id, quantity] : items) list.push_back({{"itemid", id}, {"quantity", quantity}});
    return list;
}

// With 260 spent, each node shows another state: 100 is reached and fetched, 200 is reached and
// still to be fetched, 500 is out of reach. The remaining time is 2 days and 1 hour.
GALLERY_SCREEN(QiYuPage, rebate) {
    HUB_ON(12, ClientDataType::CONSUME_REBATE_QUERY.text, ([] {
               hub().sendDataToUI(
                   ClientDataType::CONSUME_REBATE_QUERY,
                   record<huodong::cz::ConsumeHuodongQueryRes>(
                       {{"remain", 2 * 86400 + 3600},
                        {"consume", 260},
                        {"nodes", Json::array({{{"amount", 100}, {"fetched", 1}, {"prizes", prizes({{-2, 20000}})}},
                                               {{"amount", 200}, {"fetched", 0}, {"prizes", prizes({{24000001, 2}})}},
                                               {{"amount", 500}, {"fetched", 0}, {"prizes", prizes({{-1, 50}})}}})}}));
           }));
}

GALLERY_SCREEN(QiYuPage, maintenance) {
    HUB_ON(12, ClientDataType::CANBAI_QUERY_RESULT.text, ([] {
               hub().sendDataToUI(ClientDataType::CANBAI_QUERY_RESULT,
                                  record<huodong::CanBaiQueryResult>({{"id", 2}, {"days", 3}, {"can", true}}));
           }));
}

// The three tasks cover the states a row can show here: complete and waiting to be fetched,
// complete and fetched, and not complete.
GALLERY_SCREEN(QiYuPage, invitation) {
    HUB_ON(12, ClientDataType::INVITATION_CODE_QUERY.text, ([] {
               hub().sendDataToUI(ClientDataType::INVITATION_CODE_QUERY,
                                  record<huodong::cz::InvPrizeQueryRes>(
                                      {{"invid", "TLV8K2"},
                                       {"nodes", Json::array({{{"tasknum", 1},
                                                               {"tasklevel", 10},
                                                               {"complete", 1},
                                                               {"fetched", 0},
                                                               {"prizes", prizes({{-1, 50}})}},
                                                              {{"tasknum", 3},
                                                               {"tasklevel", 20},
                                                               {"complete", 1},
                                                               {"fetched", 1},
                                                               {"prizes", prizes({{24000001, 3}})}},
                                                              {{"tasknum", 5},
                                                               {"tasklevel", 30},
                                                               {"complete", 0},
                                                               {"fetched", 0},
                                                               {"prizes", prizes({{-2, 50000}})}}})}}));
           }));
}

GALLERY_SCREEN(QiYuPage, levelPrizesPartlyTaken) {
    HUB_ON(12, ClientDataType::LEVEL_PRIZE_DATA.text, ([] {
               // The levels listed are those whose prizes are already taken. The player is level
               // 12, above both.
               hub().sendDataToUI(ClientDataType::LEVEL_PRIZE_DATA,
                                  record<huodong::LevelPrizeQueryRes>({{"levels", Json::array({3, 5})}}));
           }));
}

// At level 20 with the welfare records stored the strip holds more icons than the stage is wide.
GALLERY_SCREEN(QiYuPage, wideStrip) {
    // One push sends all five records, so the entries that depend on stored data are there when
    // the page opens. The hub is turned to the meal, which is served at 18:20.
    HUB_ON(20, ClientDataType::LA_MIAN_DATA.text, ([] {
               hub().sendDataToUI(ClientDataType::CONTINUOUS_LANDING_RESULT, streak(1));
               guidance(600);
               hub().sendDataToUI(ClientDataType::LEVEL_PRIZE_DATA,
                                  record<huodong::LevelPrizeQueryRes>({{"levels", Json::array({3})}}));
               // Sent without any fields, as this scene is about the card's icon in the strip and
               // not its figures.
               hub().sendDataToUI(ClientDataType::MONTH_CARD_QUERY, record<huodong::cz::MonthCardHuodongQueryRes>({}));
               hub().sendDataToUI(ClientDataType::LA_MIAN_DATA, meal(18, false));
           }));
}

GALLERY_SCREEN(ZhiDianResultWindow, twoMembers) {
    player(12);
    showPage("04");
    // Both members gain 1200, but the first rises from level 11 to 12 while the second stays at
    // 12, so the window shows a row with a level-up and one without.
    const auto result = record<huodong::ZhidianGainResult>(
        {{"index", 0},
         {"npc", 1},
         {"succ", true},
         {"expGains", Json::array({{{"role", 10000001}, {"exp", 1200}, {"level_before", 11}, {"level_after", 12}},
                                   {{"role", 10000002}, {"exp", 1200}, {"level_before", 12}, {"level_after", 12}}})}});
    openWindow(std::make_unique<client::ui::displays::qiyu::ZhiDianResultWindow>(*result));
}

// The fortune slot: chances and messages as the state says (the first two lines as the world
// sends them, then long ones that overflow the message box).
std::shared_ptr<huodong::ZhaoCaiRes> fortune(int left, int cost, int longLines) {
    Json lines = Json::array({"黑胡子花费10元宝，获得了28元宝！", "珊瑚女王花费20元宝，获得了51元宝！"});
    // Line i stakes 50 * (i + 1) and wins 120 * (i + 1), so eight lines run from 50 and 120 to 400
    // and 960. Each holds a font tag and a bare ampersand, which the message box has to cope with.
    for (int i = 0; i < longLines; ++i)
        lines.push_back("<font color='#FF0000'>海盗王</font>&船长花费" + std::to_string(50 * (i + 1)) +
                        "元宝，转出了满满一船的元宝，获得了" + std::to_string(120 * (i + 1)) + "元宝！");
    // The widest time line: two digits in every figure.
    constexpr int TIME_LEFT = 29 * 86400 + 23 * 3600 + 59 * 60 + 59;
    // The endTime sent here is a number of seconds left and not a date: 2591999, one second short
    // of 30 days.
    return record<huodong::ZhaoCaiRes>({{"left", left}, {"cost", cost}, {"endTime", TIME_LEFT}, {"msg", lines}});
}

GALLERY_SCREEN(QiYuPage, fortuneSlotRunning) {
    HUB_ON(12, ClientDataType::ZHAOCAI_QUERY.text,
           ([] { hub().sendDataToUI(ClientDataType::ZHAOCAI_QUERY, fortune(4, 20, 0)); }));
}

GALLERY_SCREEN(QiYuPage, fortuneSlotLastChance) {
    HUB_ON(12, ClientDataType::ZHAOCAI_QUERY.text,
           ([] { hub().sendDataToUI(ClientDataType::ZHAOCAI_QUERY, fortune(1, 200, 0)); }));
}

// Eight long lines follow the two short ones, ten in all, while the chances and the cost stay
// ordinary.
GALLERY_SCREEN(QiYuPage, fortuneSlotLongMessages) {
    HUB_ON(12, ClientDataType::ZHAOCAI_QUERY.text,
           ([] { hub().sendDataToUI(ClientDataType::ZHAOCAI_QUERY, fortune(3, 50, 8)); }));
}

GALLERY_SCREEN(ZhaoCaiResultWindow, largestPayout) {
    player(12);
    showPage("04");
    // Built straight from a parsed result, with no push to the slot's cell. No chances are left
    // and the payout has five digits.
    openWindow(std::make_unique<client::ui::displays::qiyu::ZhaoCaiResultWindow>(
        *record<huodong::ZhaoCaiResult>({{"left", 0}, {"ybCount", 99999}, {"nextCost", 200}, {"cost", 200}})));
}

// The dice board's cell: free rolls left today, and none.
GALLERY_SCREEN(QiYuPage, diceCellFreeRolls) {
    // Json::object spells out that the single pair is an object with one key and not a list of two
    // values.
    HUB_ON(
        15, ClientDataType::TANBAO_OPEN.text, ([] {
            hub().sendDataToUI(ClientDataType::TANBAO_OPEN, record<huodong::DieOpenRes>(Json::object({{"free", 3}})));
        }));
}

GALLERY_SCREEN(QiYuPage, diceCellNoFreeRolls) {
    HUB_ON(
        15, ClientDataType::TANBAO_OPEN.text, ([] {
            hub().sendDataToUI(ClientDataType::TANBAO_OPEN, record<huodong::DieOpenRes>(Json::object({{"free", 0}})));
        }));
}

// The dice board's gains: every kind of row, from the board's own prize table.
GALLERY_SCREEN(TanBaoGainwidow, everyRowKind) {
    player(15);
    showPage("04");
    // The window takes no arguments and reads this shared model, so the prize table and the gains
    // must both be set before it is built.
    auto& model = client::ui::data::tanbaoData();
    model.tanbaoItems = client::ui::data::TanBaoManager::getTanBaoItems();
    model.gains = std::vector<int>{3, 2, 1, 1, 0, 2, 1, 1, 0, 1, 0, 2, 1, 0, 0, 1, 0, 1, 1, 2};
    openWindow(std::make_unique<client::ui::displays::qiyu::tanbao::TanBaoGainwidow>());
}

// The dice board, page "0501": a fresh board, one in the middle of a lap, and one whose prizes
// are nearly all taken.
void pushBoard(int pos, int taken) {
    Json choices = Json::array();
    // Square 0 is not marked as taken, squares 1 to taken get -1, and the rest get 7i modulo 19,
    // which stays within 0 to 18. With 8 taken, square 9 gets 63 % 19 = 6. Square 19 comes out as
    // 0 again, like square 0.
    for (int i = 0; i < 20; ++i) choices.push_back(i > 0 && i <= taken ? -1 : (i * 7) % 19);
    hub().sendDataToUI(ClientDataType::TANBAO_REQUEST,
                       record<huodong::Die>(Json::object({{"free", 2}, {"pos", pos}, {"choices", choices}})));
}

// Gold and silver are written after player(), which would otherwise wipe them, and before the page
// is shown. The board is sent last, when the page is there to take it.
#define DICE_BOARD(pos, taken)            \
    player(15);                           \
    hub().data().player->yuanbao = 480;   \
    hub().data().player->yinbi = 1500000; \
    showPage("0501");                     \
    pushBoard(pos, taken);                \
    settleFrames()

GALLERY_SCREEN(TanBaoPage, fresh) { DICE_BOARD(0, 0); }

// The player stands on square 8 with squares 1 to 8 taken, as if each had been landed on in turn.
GALLERY_SCREEN(TanBaoPage, midLap) { DICE_BOARD(8, 8); }

// Eighteen taken squares leave just the first and the last of the twenty with a prize.
GALLERY_SCREEN(TanBaoPage, emptySquares) { DICE_BOARD(18, 18); }

// The stakes offer of the cell's states: a silver stake for an item, an item for gold and, on the
// VIP row, an item for silver.
std::shared_ptr<huodong::CaiQuanQueryReuslt> stakesOffer() {
    // The time is 5 hours 42 minutes 7 seconds, written out by its parts. In the pairs id 1 is
    // silver and id 5 gold, while the long ids are items; each pair reads as what is staked and
    // what is won.
    return record<huodong::CaiQuanQueryReuslt>(
        {{"lastRefreshTime", 5 * 3600 + 42 * 60 + 7},
         {"pair0", {{"fromId", 1}, {"fromCount", 1000}, {"toId", 24000003}, {"toCount", 1}}},
         {"pair1", {{"fromId", 24000001}, {"fromCount", 2}, {"toId", 5}, {"toCount", 20}}},
         {"pair2", {{"fromId", 24000002}, {"fromCount", 1}, {"toId", 1}, {"toCount", 5000}}}});
}

// The offer to a player of a VIP level.
void stakesFor(int vip) {
    // Has to run inside the push, since player() puts in a record without this level. The level is
    // set first so that the offer is taken in with it, and the offer goes straight to the data
    // manager instead of through the hub.
    hub().data().player->vip = vip;
    client::ui::data::caiQuanData().onUpdateQueryResult(stakesOffer());
}

// VIP level 4 fills the third row; the next scene sends the same offer at level 3, where that row
// stays empty.
GALLERY_SCREEN(QiYuPage, stakesThreeRows) {
    HUB_ON(16, ClientDataType::CAI_QUAN_DATA.text, ([] { stakesFor(4); }));
}

GALLERY_SCREEN(QiYuPage, stakesVipRowEmpty) {
    HUB_ON(16, ClientDataType::CAI_QUAN_DATA.text, ([] { stakesFor(3); }));
}

GALLERY_SCREEN(CaiQuanPopWindow, threeThrows) {
    player(16);
    openWindow(std::make_unique<client::ui::displays::qiyu::caiquan::CaiQuanPopWindow>());
}

GALLERY_SCREEN(CaiQuanFailedTipWindow, item) {
    player(16);
    openWindow(std::make_unique<client::ui::displays::qiyu::caiquan::CaiQuanFailedTipWindow>("item"));
}

GALLERY_SCREEN(CaiQuanFailedTipWindow, yuanbao) {
    player(16);
    openWindow(std::make_unique<client::ui::displays::qiyu::caiquan::CaiQuanFailedTipWindow>("yuanbao"));
}

// A won game of the item-for-gold row: twice the prize.
GALLERY_SCREEN(CaiQuanResultWindow, won) {
    player(16);
    auto& model = client::ui::data::caiQuanData();
    // The order counts: the offer must be in before a row is chosen, and the row chosen before
    // cacheCaiQuanData() keeps it for the result window.
    model.onUpdateQueryResult(stakesOffer());
    // Index 1 is pair1, two items staked for 20 gold, so a doubled prize comes to 40.
    model.caiQuanItemIndex = 1;
    model.cacheCaiQuanData();
    model.lastResult = 2;
    openWindow(std::make_unique<client::ui::displays::qiyu::caiquan::CaiQuanResultWindow>(true, 0));
}

GALLERY_SCREEN(CaiQuanResultWindow, lost) {
    player(16);
    auto& model = client::ui::data::caiQuanData();
    model.onUpdateQueryResult(stakesOffer());
    // Index 0 is pair0, so the lost stake is 1000 silver. The result of 0 goes with the false
    // passed to the window.
    model.caiQuanItemIndex = 0;
    model.cacheCaiQuanData();
    model.lastResult = 0;
    openWindow(std::make_unique<client::ui::displays::qiyu::caiquan::CaiQuanResultWindow>(false, 0));
}

// A treasure-land run of three tiers: gold and silver piles, a skill, an equipment piece and items.
std::shared_ptr<huodong::FudiQueryResult> treasureLand(int tierOneDigs) {
    // The type tells how to read the entry: 1 is an item or equipment piece, 2 gold, 3 silver, 4 a
    // skill. Gold and silver have itemid 0 and their amount in quantity.
    const auto prize = [](int itemid, int quantity, int type) {
        return Json{{"itemid", itemid}, {"quantity", quantity}, {"type", type}, {"weight", 1}};
    };
    // These five prizes are the same in each tier. With the tier's own gold, silver and skill in
    // front, a tier holds eight.
    const Json common = Json::array({prize(24000001, 2, 1), prize(24000002, 1, 1), prize(24000003, 1, 1),
                                     prize(22010002, 1, 1), prize(25000001, 1, 1)});
    Json tiers = Json::array();
    // This table and the three below it are indexed by tier, so a fourth tier would need an entry
    // in each as well as a higher loop bound.
    const int golds[] = {50, 200, 1500};
    const int silvers[] = {20000, 500000, 2000000};
    const int skills[] = {21040001, 21030001, 21030002};
    const int limits[] = {5, 3, 1};
    for (int t = 0; t < 3; ++t) {
        Json items = Json::array({prize(0, golds[t], 2), prize(0, silvers[t], 3), prize(skills[t], 1, 4)});
        for (const Json& item : common) items.push_back(item);
        // Only the second tier asks 20 gold; the first and third ask 100. Silver is 10000
        // throughout, and the dig limits fall from 5 to 3 to 1.
        tiers.push_back(
            {{"limit", limits[t]}, {"reqYinbi", 10000}, {"reqYuanbao", t == 1 ? 20 : 100}, {"items", items}});
    }
    // The run has 6 days and 1 hour left. Digs are reported for fudiId 1 alone, the first tier
    // counted from 1, so the other two have no entry in gains.
    return record<huodong::FudiQueryResult>({{"left", 6 * 86400 + 3600},
                                             {"huodongId", "fudi-2026-12"},
                                             {"gains", Json::array({{{"fudiId", 1}, {"gained", tierOneDigs}}})},
                                             {"fudis", tiers}});
}

// The treasure land's run pushed to a player with silver and gold to dig with.
void treasureLandFor(int tierOneDigs) {
    // Written in the push because player() starts from a fresh record. Both amounts are well above
    // what a dig asks in any tier, so a lack of money plays no part in these scenes.
    hub().data().player->yinbi = 235000;
    hub().data().player->yuanbao = 1200;
    hub().sendDataToUI(ClientDataType::LANGHUANFUDI_QUERY, treasureLand(tierOneDigs));
}

// The shown treasure-land cell turned to a tier.
void treasureLandTier(int tier) {
    auto* page = QiYuPage::current();
    // The cast gives null when another cell is turned to, so a missing page and a wrong cell end
    // in the same failure below.
    auto* cell = page ? dynamic_cast<client::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell*>(page->curentPageView())
                      : nullptr;
    // Returning the failure works in a void function because the streamed ADD_FAILURE() is itself
    // a void expression. The test is marked as failed and goes on without a tier chosen.
    if (!cell) return ADD_FAILURE() << "the treasure land's cell is not shown";
    cell->selectTier(tier);
}

// The tier is chosen after HUB_ON, since the cell must be the shown one by then, and the frames
// are settled again to draw it. The lambda captures nothing, so digs has to be a constant and not
// a local variable.
#define TREASURE_LAND_ON(tier, digs)                                                      \
    HUB_ON(16, ClientDataType::LANGHUANFUDI_QUERY.text, ([] { treasureLandFor(digs); })); \
    treasureLandTier(tier);                                                               \
    settleFrames()

GALLERY_SCREEN(QiYuPage, treasureLandTierOne) { TREASURE_LAND_ON(1, 1); }
GALLERY_SCREEN(QiYuPage, treasureLandTierTwo) { TREASURE_LAND_ON(2, 1); }
GALLERY_SCREEN(QiYuPage, treasureLandTierThree) { TREASURE_LAND_ON(3, 1); }
// Five digs use up the first tier's limit of 5; the scenes above have one dig made.
GALLERY_SCREEN(QiYuPage, treasureLandAfterTheLastDig) { TREASURE_LAND_ON(1, 5); }

// The first three figures follow the order used in treasureLand(): id, quantity and type, here a
// skill of type 4 from the third tier.
GALLERY_SCREEN(PrizePopWindow, skillOnTwoLines) {
    player(16);
    openWindow(std::make_unique<client::ui::displays::qiyu::langhuanfudi::PrizePopWindow>(
        std::vector<client::ui::displays::qiyu::langhuanfudi::FudiPrize>{{21030002, 1, 4, 3}}));
}

// Type 3 with id 0 is silver, and two million is the third tier's pile, the largest of the run.
GALLERY_SCREEN(PrizePopWindow, silverPile) {
    player(16);
    openWindow(std::make_unique<client::ui::displays::qiyu::langhuanfudi::PrizePopWindow>(
        std::vector<client::ui::displays::qiyu::langhuanfudi::FudiPrize>{{0, 2000000, 3, 0}}));
}

}  // namespace
// The cultivation cell: a crew with a member of level 45 whose talent skill is at level 2 and
// who has been in retreat once, and three tokens in the bag.
void cultivationCrew() {
    // Saved straight into the data centre without telling the page, so it has to be there before
    // the state that refers to these members is sent. This function stands outside the unnamed
    // namespace, so its name must stay unique in gallery.
    auto crew = std::make_shared<client::net::data::role::RoleBagData>();
    crew->fromObject({{"roles",
                       {{{"role_id", 10000005}, {"level", 45}, {"skill_level", 2}, {"biguan_level", 1}},
                        {{"role_id", 10000006}, {"level", 41}, {"skill_level", 1}}}}});
    hub().data().save(ClientDataType::ROLE_BAG_DATA, crew);
    hub().data().save(ClientDataType::BAG_DATA,
                      record<client::net::data::item::ItemBagData>(
                          {{"items", Json::array({{{"itemid", 24000053}, {"quantity", 3}}})}}));
}

// Saves the crew ahead of each push, so the cell can look up the member when the state arrives. A
// roleId of 0 means nobody is in retreat; otherwise delay is the time left, and 0 means it is
// done.
void retreat(int roleId, int delay) {
    cultivationCrew();
    hub().sendDataToUI(ClientDataType::XIULIAN_OPEN,
                       record<client::net::data::player::RoleBiguanRes>({{"roleId", roleId}, {"delay", delay}}));
}

GALLERY_SCREEN(QiYuPage, cultivationIdle) {
    HUB_ON(45, ClientDataType::XIULIAN_OPEN.text, ([] { retreat(0, 0); }));
}

GALLERY_SCREEN(QiYuPage, cultivationRunning) {
    // The same member as in the finished scene, with 1 hour 2 minutes 5 seconds to go.
    HUB_ON(45, ClientDataType::XIULIAN_OPEN.text, ([] { retreat(10000005, 3725); }));
}

GALLERY_SCREEN(QiYuPage, cultivationDone) {
    HUB_ON(45, ClientDataType::XIULIAN_OPEN.text, ([] { retreat(10000005, 0); }));
}

GALLERY_SCREEN(XiuLianResultPopWindow, secondRetreat) {
    player(45);
    // The record given to the window holds just the member's id and the delay, so the crew with
    // the member's levels is stored first.
    cultivationCrew();
    openWindow(std::make_unique<client::ui::displays::qiyu::xiulian::XiuLianResultPopWindow>(
        record<client::net::data::player::RoleBiguanRes>({{"roleId", 10000005}, {"delay", 0}})));
}

// Title and text come from the cultivation cell itself, so the scene follows when the help is
// reworded.
GALLERY_SCREEN(KLHelpWindow, cultivationHelp) {
    player(45);
    openWindow(std::make_unique<client::ui::components::KLHelpWindow>(
        client::ui::components::KLHelpWindow::Data{client::ui::displays::qiyu::xiulian::XiuLianCell::HELP_TITLE,
                                                   client::ui::displays::qiyu::xiulian::XiuLianCell::helpText()},
        true));
}

// The prayer: a line-up led by a member of the best aptitude (海鸥, whose prayers bring 珊瑚's
// souls), three of the best-aptitude members in the crew bag, and prayer items in the bag.
void prayerCrew(int items) {
    // The leader has the same id and level here as in the crew bag below; change both together, or
    // the line-up and the bag will disagree about the member.
    hub().data().save(
        ClientDataType::TEAM_RES,
        record<client::net::data::team::TeamRes>(
            Json::parse(R"({"team": {"members": [{"teamMember": 0, "role": {"role_id": 10000005, "level": 66}}]}})")));
    auto crew = std::make_shared<client::net::data::role::RoleBagData>();
    crew->fromObject({{"roles",
                       {{{"role_id", 10000005}, {"level", 66}, {"shenjia", 3320}},
                        {{"role_id", 10000004}, {"level", 30}, {"shenjia", 2600}},
                        {{"role_id", 10000009}, {"level", 45}, {"shenjia", 2900}},
                        {{"role_id", 10000006}, {"level", 41}, {"shenjia", 1620}}}}});
    hub().data().save(ClientDataType::ROLE_BAG_DATA, crew);
    // With items 0 the bag still holds an entry, of quantity 0, so the scenes without prayer items
    // cover that case and not an empty bag.
    hub().data().save(ClientDataType::BAG_DATA,
                      record<client::net::data::item::ItemBagData>(
                          {{"items", Json::array({{{"itemid", 24000043}, {"quantity", items}}})}}));
}

// Here freeCount is the number of free prayers used: 0 leaves one to take, 1 means it is spent. A
// soulId of 0 stands for no member chosen.
void prayerState(int freeCount, int soulId) {
    hub().sendDataToUI(ClientDataType::XU_YUAN_DATA,
                       record<huodong::XuyuanData>({{"freeCount", freeCount}, {"vipCount", 0}, {"soulId", soulId}}));
}

GALLERY_SCREEN(QiYuPage, prayerFree) {
    // The crew is stored before HUB_ON because prayerState() doesn't store it, unlike retreat(),
    // and the first push and the page opening come right after.
    prayerCrew(3);
    HUB_ON(30, ClientDataType::XU_YUAN_DATA.text, ([] { prayerState(0, 10000005); }));
}

GALLERY_SCREEN(QiYuPage, prayerUsedNoItems) {
    prayerCrew(0);
    HUB_ON(30, ClientDataType::XU_YUAN_DATA.text, ([] { prayerState(1, 10000005); }));
}

// Twelve items and a free prayer are at hand, so the missing member is what sets this scene apart.
GALLERY_SCREEN(QiYuPage, prayerNoMember) {
    prayerCrew(12);
    HUB_ON(30, ClientDataType::XU_YUAN_DATA.text, ([] { prayerState(0, 0); }));
}

GALLERY_SCREEN(XuYuanSelectRolePage, everyState) {
    player(30);
    prayerCrew(3);
    // Saved and not sent, before the page opens, so the page finds the chosen member in the data
    // centre when it is built.
    hub().data().save(ClientDataType::XU_YUAN_DATA,
                      record<huodong::XuyuanData>({{"freeCount", 0}, {"vipCount", 0}, {"soulId", 10000005}}));
    showPage("0402");
    settleFrames();
}

GALLERY_SCREEN(XuYuanResultWindow, tenSouls) {
    player(30);
    prayerCrew(3);
    // The two ids differ on purpose: soulId is the member prayed with, souleGet the one whose ten
    // souls are gained.
    openWindow(std::make_unique<client::ui::displays::qiyu::xuyuan::XuYuanResultWindow>(
        *record<huodong::XuyuanRes>({{"freeCount", 1}, {"soulId", 10000005}, {"souleGet", 10000003}, {"count", 10}})));
}

// Fishing: the state the world answers, for a player with or without a member chosen.
std::shared_ptr<huodong::TeaQueryResult> teaState(int trips, int chosen, int pos) {
    // Mind the order: trips goes into drinkCount and chosen into chooseCount, which are listed the
    // other way round from the parameters. In the scenes pos 0 shows the first page, 1 the
    // exchange and 2 the bait.
    return record<huodong::TeaQueryResult>({{"teaBagCount", 57},
                                            {"teaBagCountToday", 4},
                                            {"chooseCount", chosen},
                                            {"drinkCount", trips},
                                            {"yuanbaoCost", 30},
                                            {"pos", pos}});
}

// The state travels under a different key from the KAOROU_FIRST_PAGE entry the hub is turned to,
// so both keys are needed for a fishing scene.
void fishingState(int trips, int chosen, int pos) {
    hub().sendDataToUI(ClientDataType::KAOROU_DIANCAN_RES, teaState(trips, chosen, pos));
}

GALLERY_SCREEN(QiYuPage, fishingFirstPage) {
    // The pick lives in a shared manager, so one left by another scene is cleared before the first
    // page is drawn.
    client::ui::data::kaorouData().dianCanData.reset();
    prayerCrew(0);
    HUB_ON(30, ClientDataType::KAOROU_FIRST_PAGE.text, ([] { fishingState(3, 0, 0); }));
}

GALLERY_SCREEN(QiYuPage, fishingBaitPaidChoice) {
    prayerCrew(0);
    // Set before the page opens, so the cell already finds a chosen member when the state with pos
    // 2 arrives.
    client::ui::data::kaorouData().dianCanData = client::ui::data::crew::FishingPick{10000005, 33, 132};
    HUB_ON(30, ClientDataType::KAOROU_FIRST_PAGE.text, ([] { fishingState(2, 4, 2); }));
    // Sent once more after the hub has turned to the cell, so that the cell takes the state while
    // it is the one shown; the new frames then draw it.
    fishingState(2, 4, 2);
    settleFrames();
}

// No trips are left here, and pos 1 turns the cell to the exchange.
GALLERY_SCREEN(QiYuPage, fishingExchange) {
    prayerCrew(0);
    HUB_ON(30, ClientDataType::KAOROU_FIRST_PAGE.text, ([] { fishingState(0, 4, 1); }));
}

GALLERY_SCREEN(KaoRouKaiChiResultPopWindow, plusEight) {
    player(30);
    prayerCrew(0);
    openWindow(std::make_unique<client::ui::displays::qiyu::kaorou::KaoRouKaiChiResultPopWindow>(10000005, 8));
}

GALLERY_SCREEN(KaoRouDuiHuanResultPopWindow, hundredItems) {
    player(30);
    // The bag is filled first, with 130 of the same item the window reports, so the 100 exchanged
    // fit within what the player holds.
    hub().data().save(ClientDataType::BAG_DATA,
                      record<client::net::data::item::ItemBagData>(
                          {{"items", Json::array({{{"itemid", 25070001}, {"quantity", 130}}})}}));
    openWindow(std::make_unique<client::ui::displays::qiyu::kaorou::KaoRouDuiHuanResultPopWindow>(
        client::ui::displays::qiyu::kaorou::KaoRouDuiHuanResultPopWindow::Data{1, 25070001, 100, 7}));
}

}  // namespace gallery
