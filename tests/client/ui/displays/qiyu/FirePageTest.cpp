// The battle activities "09": where each UI data key goes, the cell keys of its entries, the
// cells by level; and the world boss cell's time lines and last-battle line.
#include <memory>
#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/ui/displays/GameRootFixture.h"
#include "client/ui/displays/fire/FirePage.h"
#include "client/ui/displays/qiyu/drusk/DruskCell.h"

namespace {

using client::ui::displays::fire::FirePage;
using client::ui::displays::qiyu::drusk::DruskCell;
using Route = FirePage::Route;

// Checks the static rules of the activity page and the texts of the world boss cell without
// building either. Routing, cell keys and the cell texts are plain functions of their arguments
// and run without a fixture. The list of entries depends on the player's level in the data center,
// so that test alone needs the game root and replaces the player record before it asks again.
TEST(FirePageRoutes, EachKeyGoesToItsCellWithTheKeyItCameUnder) {
    struct Case {
        const char* key;
        Route::To to;
        const char* cellKey;
    };
    // The three blood battle keys share the cell "xueZhanIndex", and a key the page does not know
    // keeps its own name as cell key. Rebuild and fragment targets address no single cell, so
    // their cell key is empty.
    for (const Case& c :
         {Case{"druskLaiXiOpen", Route::To::CELL, "druskLaiXiOpen"},
          Case{"xueZhanIndex", Route::To::CELL, "xueZhanIndex"},
          Case{"xueZhanNodePrize", Route::To::CELL, "xueZhanIndex"},
          Case{"xueZhanYesterdayBuffer", Route::To::CELL, "xueZhanIndex"}, Case{"CanjuanBag", Route::To::REBUILD, ""},
          Case{"CanjuanSkill", Route::To::FRAGMENT_CELLS, ""},
          Case{"somethingElse", Route::To::CELL, "somethingElse"}}) {
        const Route route = FirePage::route(c.key);
        EXPECT_EQ(route.to, c.to) << c.key;
        EXPECT_EQ(route.cellKey, c.cellKey) << c.key;
    }
    client::ui::data::qiyu::ActivityEntry fragments;
    fragments.type = "canjuan";
    fragments.page = client::ui::data::qiyu::ActivityPage::CAN_JUAN;
    fragments.pageid = 1;
    // The page id is joined to the type with an underscore, so "canjuan" with page id 1 gives
    // "canjuan_1".
    EXPECT_EQ(FirePage::cellKeyOf(fragments), "canjuan_1");
}

class FirePageCells : public uitest::GameRootFixture {
protected:
    // Puts a fresh player record in place on each call, so no level carries over from the case
    // before.
    static void level(int value) {
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = value;
        client::croe::GameHandle::getInstance().data().initPlayerData(player);
    }
};

TEST_F(FirePageCells, TheBloodBattleCellComesAtLevelElevenAndTheWorldBossBeforeItAtThirteen) {
    // The levels sit on both sides of the limits 11 and 13, and 40 shows that nothing drops out
    // later. The vectors are compared in order, so the world boss must come before the blood
    // battle although it opens later.
    const std::vector<std::pair<int, std::vector<std::string>>> cases{{10, {}},
                                                                      {11, {"xueZhanIndex"}},
                                                                      {12, {"xueZhanIndex"}},
                                                                      {13, {"druskLaiXiOpen", "xueZhanIndex"}},
                                                                      {40, {"druskLaiXiOpen", "xueZhanIndex"}}};
    for (const auto& [at, types] : cases) {
        level(at);
        std::vector<std::string> shown;
        for (const auto& entry : FirePage::entries()) shown.push_back(entry.type);
        EXPECT_EQ(shown, types) << at;
    }
}

TEST(DruskCellTexts, TheTimeLinesCountWholeSecondsAndMinutes) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, padded to two digits.
    EXPECT_EQ(DruskCell::countdownText(3725),
              "每天<font color='#ff0000'>20:00</font>开战，离开战还有<font color='#ff0000'>01:02:05</font>");
    // The running time comes as a negative number of seconds. -600 is 10 minutes, and -659 is
    // still 10, because the 59 extra seconds are dropped.
    EXPECT_EQ(DruskCell::runningText(-600), "已开战：<font color='#ff0000'>10</font>分钟");
    EXPECT_EQ(DruskCell::runningText(-659), "已开战：<font color='#ff0000'>10</font>分钟");
    EXPECT_EQ(DruskCell::runningText(0), "已开战：<font color='#ff0000'>0</font>分钟");
}

TEST(DruskCellTexts, TheLastBattleLineNamesItsTopThreeAndItsLastHitEscaped) {
    struct Case {
        const char* top3;
        int totalSec;
        const char* lastHit;
        std::string line;
    };
    // Minutes are cut down, so 1570 seconds give 26. An empty last hit selects the failed rescue.
    // Names have & and < escaped while > stays as it is. With a time of 0 or no top three there
    // was no battle to tell of, and the line is empty.
    for (const Case& c : {Case{"甲、乙、丙", 1570, "丁", "前三名是：甲、乙、丙。\n开战26分钟后被丁击杀"},
                          Case{"甲", 1800, "", "前三名是：甲。\n开战30分钟后，解救被困的老船长失败"},
                          Case{"<b>甲</b>", 120, "a&b", "前三名是：&lt;b>甲&lt;/b>。\n开战2分钟后被a&amp;b击杀"},
                          Case{"甲", 0, "丁", ""}, Case{"", 1570, "丁", ""}}) {
        client::net::data::worldboss::WorldBossOpenInfo info;
        info.top3Name = c.top3;
        info.totalSec = c.totalSec;
        info.lastHitName = c.lastHit;
        EXPECT_EQ(DruskCell::lastBattleText(info), c.line) << c.top3 << " " << c.totalSec;
    }
}

}  // namespace
