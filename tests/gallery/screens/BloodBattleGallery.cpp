// The blood battle's windows: the run-over window, the ranking window on each line-up size with
// its board, and the ranking prize.

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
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

using engine::codec::Json;
namespace battle = client::net::data::battle;
namespace pop = client::ui::displays::pop;

template <class Record>
std::shared_ptr<Record> record(const Json& object) {
    auto made = std::make_shared<Record>();
    made->fromObject(object);
    return made;
}

Json board(int size, int rows, int oldRank, int newRank) {
    static const char* const names[] = {"黑胡子", "红发船长", "<b>白鲸号</b>", "独眼杰克", "海鸥", "铁锚"};
    Json list = Json::array();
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

GALLERY_SCREEN(XueZhanResultCell, lostAtTheFirstGate) {
    openWindow(std::make_unique<pop::XueZhanResultCell>(record<battle::BattleResult>({{"gate", 0}, {"star", 0}})));
}

GALLERY_SCREEN(XueZhanRankPrizeWindow, secondPlace) {
    openWindow(std::make_unique<pop::XueZhanRankPrizeWindow>(
        record<battle::BattlePaihangPrize>({{"rank", 2}, {"yuanbao", 40}, {"yinbi", 19000}, {"memberSize", 6}})));
}

GALLERY_SCREEN(XueZhanRankWindow, fiveOnTheBoard) { rankingOf(5, board(5, 6, 3, 2)); }
GALLERY_SCREEN(XueZhanRankWindow, sixOffTheBoard) { rankingOf(6, board(6, 4, 25, 21)); }
GALLERY_SCREEN(XueZhanRankWindow, sevenEmpty) { rankingOf(7, board(7, 0, 21, 30)); }
GALLERY_SCREEN(XueZhanRankWindow, eightOnTop) { rankingOf(8, board(8, 6, 1, 1)); }

}  // namespace
}  // namespace gallery
