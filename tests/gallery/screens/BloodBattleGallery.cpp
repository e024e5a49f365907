// The blood battle: "09" on its cell in each view (the index, a gate with its three opponents and
// a skippable one, the head-start choice, the node buffs with few and with many anchors, the node
// prize with its items and the stretch that earned none); the run-over window, the ranking window
// on each line-up size with its board, and the ranking prize.

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattleYestodayBuff.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/ui/displays/pop/XueZhanRankPrizeWindow.h"
#include "client/ui/displays/pop/XueZhanRankWindow.h"
#include "client/ui/displays/pop/XueZhanResultCell.h"
#include "client/ui/kit/Tabs.h"
#include "gallery/GalleryFixture.h"

namespace gallery {
namespace {

using client::game::dataCenter::ClientDataType;
using engine::codec::Json;
namespace battle = client::net::data::battle;
namespace pop = client::ui::displays::pop;

// Replies are written as JSON and read into typed records through fromObject, the same way for
// pages and windows. For the page, bloodCell sets the captain, opens "09", pushes one reply and
// settles the frames, in that order, so the reply meets a page that is already open. The pop-ups
// get their record through the constructor, except the ranking window, which is opened empty, put
// on a tab and then given its board. Both macros expand to several statements, so each needs a
// braced body of its own.
template <class Record>
std::shared_ptr<Record> record(const Json& object) {
    auto made = std::make_shared<Record>();
    made->fromObject(object);
    return made;
}

// Has to run before showPage, because the captain's level decides which cells "09" offers; at the
// level 12 that bloodCell passes, the blood battle's is the only one.
void captain(int level) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->level = level;
    client::croe::GameHandle::getInstance().data().initPlayerData(player);
}

// Record is deduced from the key, so the reply is always read into the class that the key is
// declared with, and a mismatch of key and record cannot be written here.
template <class Record>
void pushReply(const ClientDataType::UiKey<Record>& key, const Json& reply) {
    client::croe::GameHandle::getInstance().sendDataToUI(key, record<Record>(reply));
}

// "09" for a captain of the blood battle's level (its cell is the only one) with one reply of the
// blood battle handed to the page.
#define bloodCell(key, ...)      \
    captain(12);                 \
    showPage("09");              \
    pushReply(key, __VA_ARGS__); \
    settleFrames()

// A gate reply in which only the progress and historyStars vary. currStars comes to 7 for each
// gate, the same rate as 84 stars over 12 gates: gate(3, 8) gives 21 * 3 / 3 = 21, and gate(0, 17)
// gives 0.
Json gate(int currGates, int historyStars) {
    Json npcs = Json::array();
    const int faces[] = {10000005, 10000012, 10000009};
    // vs0 rises while vs1 falls, so the opponents differ in both: the first has 40250 and 85310
    // with star 1, the last 42450 and 65710 with star 3. All the values keep five digits, the
    // width the layout has to hold.
    for (int i = 0; i < 3; ++i)
        // Line-up strengths of five digits, as a crew of the later gates has.
        npcs.push_back({{"role_id", faces[i]}, {"vs0", 40250 + 1100 * i}, {"vs1", 85310 - 9800 * i}, {"star", 1 + i}});
    return {{"enter", 1},
            {"maxGates", 12},
            {"maxStars", 84},
            {"currGates", currGates},
            {"currStars", 21 * currGates / 3},
            {"starsRemain", 9},
            {"historyStars", historyStars},
            {"hp", 3},
            {"mp", 0},
            {"atk", 15},
            {"def", 30},
            {"npclist", npcs}};
}

// Only starsRemain varies, so the screens with few and with many anchors differ in nothing else.
// mp and atk stay 0 beside hp and def with values.
Json nodeBuff(int remain) {
    return {{"gates", 5}, {"currStars", 40}, {"starsRemain", remain}, {"hp", 3}, {"mp", 0}, {"atk", 0},
            {"def", 15},  {"buff", 2}};
}

GALLERY_SCREEN(FirePage, bloodBattleIndex) {
    // The commas inside the braces split the macro's arguments, since the preprocessor does not
    // group by braces; bloodCell takes the reply as variadic arguments and so puts it together
    // again unchanged.
    bloodCell(ClientDataType::XUE_ZHAN_INDEX, {{"enter", 1}, {"gates", 14}, {"stars", 96}, {"paihang", 21}});
}

GALLERY_SCREEN(FirePage, bloodBattleGate) { bloodCell(ClientDataType::XUE_ZHAN_GATE_INFO, gate(3, 8)); }

// No gate passed yet, so currStars is 0 as well, while historyStars is 17 against 8 in the screen
// before.
GALLERY_SCREEN(FirePage, bloodBattleGateSkippable) { bloodCell(ClientDataType::XUE_ZHAN_GATE_INFO, gate(0, 17)); }

GALLERY_SCREEN(FirePage, bloodBattleHeadStart) {
    bloodCell(ClientDataType::XUE_ZHAN_YESTERDAY_BUFFER, {{"yestodayStars", 96}, {"buffValue", 15}});
}

GALLERY_SCREEN(FirePage, bloodBattleNodeBuffsFewAnchors) {
    bloodCell(ClientDataType::XUE_ZHAN_NODE_BUFFER, nodeBuff(2));
}

GALLERY_SCREEN(FirePage, bloodBattleNodeBuffsManyAnchors) {
    bloodCell(ClientDataType::XUE_ZHAN_NODE_BUFFER, nodeBuff(31));
}

GALLERY_SCREEN(FirePage, bloodBattleNodePrize) {
    bloodCell(ClientDataType::XUE_ZHAN_NODE_PRIZE, {{"gate", 10},
                                                    {"yinbi", 5000},
                                                    {"yuanbao", 20},
                                                    {"nodeStars", 46},
                                                    {"maxStars", 30},
                                                    {"items", Json::array({{{"itemid", 25070001}, {"quantity", 2}}})}});
}

GALLERY_SCREEN(FirePage, bloodBattleNodePrizeNone) {
    // The reply leaves out "items" altogether instead of sending an empty list, so the record is
    // read without that key, and both amounts are 0.
    bloodCell(ClientDataType::XUE_ZHAN_NODE_PRIZE,
              {{"gate", 5}, {"yinbi", 0}, {"yuanbao", 0}, {"nodeStars", 10}, {"maxStars", 10}});
}

// The size is only echoed as "players"; rows alone decides how long the list is, and the two ranks
// need not match any row in it.
Json board(int size, int rows, int oldRank, int newRank) {
    static const char* const names[] = {"黑胡子", "红发船长", "<b>白鲸号</b>", "独眼杰克", "海鸥", "铁锚"};
    Json list = Json::array();
    // Values step down by row: row 0 has level 40 and 120 stars, row 5 level 35 and 75 stars.
    // Names wrap after six, so more rows stay within the array, but past fourteen rows the stars
    // turn negative. Row 2 has serverid 0 and a name with markup in it. With rows at 0 the list
    // stays an empty array, not null.
    for (int i = 0; i < rows; ++i)
        list.push_back({{"serverid", i == 2 ? 0 : 1001},
                        {"playerid", 800001 + i},
                        {"level", 40 - i},
                        {"gates", 30 - 2 * i},
                        {"stars", 120 - 9 * i},
                        {"paihangCount", 1 + i % 4},
                        {"name", names[i % 6]}});
    return {{"players", size}, {"oldPaihang", oldRank}, {"newPaihang", newRank}, {"paihang", list}};
}

// The ranking window on the tab of a line-up size, with the board of that size.
#define rankingOf(size, ranking)                                           \
    auto& window = openWindow(std::make_unique<pop::XueZhanRankWindow>()); \
    if (window.tabs()) window.tabs()->select((size)-5);                    \
    window.selectTab((size)-5);                                            \
    window.setData(record<battle::BattlePaiHang>(ranking));                \
    settleFrames()

GALLERY_SCREEN(XueZhanResultCell, runOver) {
    openWindow(std::make_unique<pop::XueZhanResultCell>(record<battle::BattleResult>({{"gate", 7}, {"star", 36}})));
}

// Both numbers are 0, the lowest result a run can end with, to show the window's text without any
// progress.
GALLERY_SCREEN(XueZhanResultCell, lostAtTheFirstGate) {
    openWindow(std::make_unique<pop::XueZhanResultCell>(record<battle::BattleResult>({{"gate", 0}, {"star", 0}})));
}

GALLERY_SCREEN(XueZhanRankPrizeWindow, secondPlace) {
    openWindow(std::make_unique<pop::XueZhanRankPrizeWindow>(
        record<battle::BattlePaihangPrize>({{"rank", 2}, {"yuanbao", 40}, {"yinbi", 19000}, {"memberSize", 6}})));
}

// The size is given twice and must agree: rankingOf turns it into a tab index, 5 to tab 0 and 8 to
// tab 3, and board writes it into the reply. Here the rank improves from 3 to 2, both within the
// six rows.
GALLERY_SCREEN(XueZhanRankWindow, fiveOnTheBoard) { rankingOf(5, board(5, 6, 3, 2)); }
// Ranks 25 and 21 both lie beyond the four rows listed.
GALLERY_SCREEN(XueZhanRankWindow, sixOffTheBoard) { rankingOf(6, board(6, 4, 25, 21)); }
// An empty board together with a rank that gets worse, from 21 to 30.
GALLERY_SCREEN(XueZhanRankWindow, sevenEmpty) { rankingOf(7, board(7, 0, 21, 30)); }
// The last tab, with a rank that stays at 1, so there is no change to show.
GALLERY_SCREEN(XueZhanRankWindow, eightOnTop) { rankingOf(8, board(8, 6, 1, 1)); }

}  // namespace
}  // namespace gallery
