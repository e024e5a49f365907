// The world boss's ranking window on the development pack's art: its title by mode, the rows
// the manager gives it (the head text from the stored boss state, the last-hit badge or the
// place, the level in digit pictures), and the line-up button of a fleet that cannot be shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossSummary.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/DruskManager.h"
#include "client/ui/displays/qiyu/drusk/DruskPaiHangWindow.h"
#include "client/ui/displays/qiyu/drusk/PaiHangListRender.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"
#include "engine/testing/TouchHelpers.h"
#include "support/RoadFixture.h"
#include "support/StageSearch.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::drusk::DruskPaiHangWindow;
using client::ui::displays::qiyu::drusk::PaiHangListRender;
using Json = engine::codec::Json;
namespace worldboss = client::net::data::worldboss;

// Hands rankings to the manager and checks the rows it makes of them and the cells that draw those
// rows. The head text comes from the boss state stored in the data center, so a test stores that
// state before it passes in a ranking. The manager call opens the window, window() waits until its
// list has rows, and cellOf() brings a single row into view for inspection. Both the stored state
// and the rankings are built from JSON by one helper, so they pass through the same parsing as a
// reply.
template <class Record>
std::shared_ptr<Record> record(const Json& object) {
    auto made = std::make_shared<Record>();
    made->fromObject(object);
    return made;
}

class DruskPaiHangWindowTest : public testsupport::RoadFixture {
protected:
    // Set before SetUp runs, since gtest constructs the fixture first.
    DruskPaiHangWindowTest() { packArt = true; }
    void SetUp() override {
        RoadFixture::SetUp();
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 30;
        hub().data().initPlayerData(player);
        startGame();
    }
    static client::croe::GameHandle& hub() { return client::croe::GameHandle::getInstance(); }
    // Saved in the data center rather than pushed to the UI: the head text looks the state up when
    // it is made. The level stays at 35, while the time and the last hit decide the wording.
    static void storeState(int totalSec, const std::string& lastHit) {
        hub().data().save(ClientDataType::DRUSKLAIXI_OPEN,
                          record<worldboss::WorldBossOpenInfo>(
                              {{"bossLevel", 35}, {"totalSec", totalSec}, {"lastHitName", lastHit}}));
    }
    // The name is made from the player id, so fleet 7 is "船队7" and can be matched with the
    // last-hit name in the stored state.
    static Json fleet(int playerid, int serverid, int level, int damage) {
        return {{"serverid", serverid},
                {"playerid", playerid},
                {"name", "船队" + std::to_string(playerid)},
                {"level", level},
                {"damage", damage}};
    }
    DruskPaiHangWindow* window() {
        // The window can be up before it has a list, and the list before it has rows, so the
        // conditions are tested in that order. The result may still be null, which is why callers
        // assert it.
        EXPECT_TRUE(framesUntil([] {
            auto* shown = popUp<DruskPaiHangWindow>();
            return shown && shown->list() && shown->list()->size() > 0;
        }));
        return popUp<DruskPaiHangWindow>();
    }
    // The cell of a row, scrolled into view and laid out.
    client::ui::kit::Cell* cellOf(client::ui::kit::List<client::ui::data::drusk::PaiHangData>& list, int row) {
        // The order matters: scroll first so that the row is in view, then lay out, then run a
        // frame, and look the cell up last.
        list.scrollToDisplayIndex(row);
        engine::testing::validateAll(*stage);
        turn();
        return list.cellAt(row);
    }
    // How many of the cell's pictures are the number atlas's digit d.
    static int digitsOn(client::ui::kit::Cell& cell, char d) {
        // Pictures are told apart by texture identity, for instance "hei_7" for the digit 7. The
        // null check below keeps a digit missing from the atlas from matching images that have no
        // texture; it then counts as 0.
        const auto texture = client::ui::GameUI::atlas_number()->getTexture(std::string("hei_") + d);
        int count = 0;
        for (auto* image : testsupport::allOn<engine::display::Image>(cell))
            if (texture && image->texture() == texture) ++count;
        return count;
    }
};

TEST_F(DruskPaiHangWindowTest, TheHeadTextTellsTheKillInWholeMinutesOrCallsForTheRescue) {
    // 179 seconds are 2 whole minutes with 59 seconds dropped. Finding the phrase at position 0
    // means the text must begin with it.
    EXPECT_EQ(PaiHangListRender::killText(35, 179, "独眼杰克").find("35级深海巨妖在开战2分钟后被独眼杰克击杀"), 0U);
    EXPECT_NE(PaiHangListRender::killText(35, 179, "独眼杰克").find("银币"), std::string::npos);
    // The empty name alone selects this text, though a level and a time are given.
    EXPECT_EQ(PaiHangListRender::killText(35, 179, ""), "排行榜还空空如也，快去解救被深海巨妖困住的老船长吧！");
    // Saving a null record stands for a boss state that never arrived. descText() must then fall
    // back to level 0, time 0 and no name.
    hub().data().save(ClientDataType::DRUSKLAIXI_OPEN, std::shared_ptr<worldboss::WorldBossOpenInfo>());
    EXPECT_EQ(PaiHangListRender::descText(), PaiHangListRender::killText(0, 0, "")) << "no stored state: no kill";
}

TEST_F(DruskPaiHangWindowTest, TheLastBattleShowsTheBadgeThePlacesAndTheLevelDigits) {
    // The stored last hit is the same fleet that the ranking names below, so head and badge row
    // agree.
    storeState(179, "船队7");
    // The last hit arrives apart from the ranking and gets a row of its own: head, last hit and
    // two ranked fleets make 4 rows. The ranked ones are sent smallest damage first to show the
    // sorting.
    client::ui::data::druskData().onPaiHang(record<worldboss::WorldBossPaiHang>(
        {{"lastHit", fleet(7, 1, 7, 500)},
         {"paihang", Json::array({fleet(8, 1, 100, 900), fleet(9, 0, 7, 2147483647)})}}));
    auto* shown = window();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleField()->text(), "上次战况");
    auto& list = *shown->list();
    ASSERT_EQ(list.size(), 4U);
    // Head, the last hit (row 0), then by damage: the largest first.
    EXPECT_EQ(list.rows()[0].type, "desc");
    // Index 0 marks the last hit, so the real places start at 1.
    EXPECT_EQ(list.rows()[1].index, 0);
    EXPECT_EQ(list.rows()[2].playerName, "船队9");
    EXPECT_EQ(list.rows()[2].index, 1);
    // Row 3 is brought into view before row 0, so the head is checked after the list has been
    // scrolled away from it and back.
    ASSERT_NE(cellOf(list, 3), nullptr);
    auto& head = *cellOf(list, 0);
    EXPECT_TRUE(testsupport::showsText(head, PaiHangListRender::killText(35, 179, "船队7")));
    auto& lastHit = *cellOf(list, 1);
    const auto lastTexts = testsupport::textsOn(lastHit);
    // Its index is 0, and drawing that as a place would leave a text that is exactly "0".
    EXPECT_EQ(std::count(lastTexts.begin(), lastTexts.end(), "0"), 0) << "the last hit shows its badge, no place";
    EXPECT_EQ(digitsOn(lastHit, '7'), 1);
    auto& first = *cellOf(list, 2);
    const auto firstTexts = testsupport::textsOn(first);
    EXPECT_EQ(std::count(firstTexts.begin(), firstTexts.end(), "1"), 1) << "the first place shows its number";
    // 2147483647 was sent, yet the row shows 2080374783, which is 67108864 less: the cell draws
    // the value the record holds, not the one in the reply.
    EXPECT_TRUE(testsupport::showsText(first, "伤害：2080374783")) << "the record holds damage within its range";
    auto& second = *cellOf(list, 3);
    // One picture of 1 and two of 0. The check for 7 after it makes sure that no digit of a level
    // 7 row is left on this cell.
    EXPECT_EQ(digitsOn(second, '1') + digitsOn(second, '0'), 3) << "level 100 is three digit pictures";
    EXPECT_EQ(digitsOn(second, '7'), 0);

    // A fleet of no server cannot show its line-up: a notice, no request.
    auto* button = testsupport::findOn<client::ui::components::KLButton>(first);
    ASSERT_NE(button, nullptr);
    // Counted before the tap and compared afterwards, so requests sent earlier do not disturb the
    // check. The button belongs to fleet 9, which was given server id 0.
    const std::size_t sent = commands(9, 5).size();
    ASSERT_TRUE(tapOn(button));
    EXPECT_TRUE(noticed("该船队无法查看阵容"));
    EXPECT_EQ(commands(9, 5).size(), sent);
}

TEST_F(DruskPaiHangWindowTest, TheSummaryIsTitledItsOwnWayAndAnEmptyRankingIsItsHeadAlone) {
    storeState(1570, "");
    auto& drusk = client::ui::data::druskData();
    // The summary has its own way into the window, which changes both the title and the type of
    // the head row.
    drusk.showSummary(record<worldboss::WorldBossSummary>({{"rank", 13}, {"paihang", Json::array()}}));
    auto* shown = window();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleField()->text(), "伤害排行");
    // The head is a row too, so window() gets its non-empty list even from an empty ranking.
    ASSERT_EQ(shown->list()->size(), 1U);
    EXPECT_EQ(shown->list()->rows()[0].type, "worldBossDesc");
    shown->closeWindow();
    // The summary stays in the shared manager and this fixture has no TearDown to clear it, so the
    // test drops it once the window is closed.
    drusk.worldBossSummaryData.reset();
}

}  // namespace
