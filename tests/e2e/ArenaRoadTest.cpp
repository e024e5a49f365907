// The arena end to end on a headless stage against the local game world, by taps: a captain of
// level 10 goes from home to the arena by the bottom bar, looks at a shown player's line-up,
// challenges an opponent, watches the fight to its result page, and is back on the arena with
// the score the fight gave and the arena title's notice, which waited for the fight to end.
// A captain of level 30 with score to spend exchanges a prize twice from its result window,
// and watches a cross-server report to its end; one with cross-server points takes a
// cross-server prize from its row.
#include <gtest/gtest.h>

#include "client/fight/FightTimeline.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/ArenaListRow.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/chenghao/ChengHaoInfoWindow.h"
#include "client/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/displays/pk/PkListView.h"
#include "client/ui/displays/pk/PkPage.h"
#include "client/ui/displays/pk/PkPrizeGetResultPop.h"
#include "client/ui/displays/pk/PkPrizeListView.h"
#include "client/ui/displays/kuafu/ZhanBaoView.h"
#include "client/ui/data/ArenaPrizeRow.h"
#include "client/ui/data/ArenaReportRow.h"
#include "client/ui/data/BagDataManager.h"
#include "client/ui/displays/pop/ShowTeamPopWindow.h"
#include "client/ui/kit/List.h"
#include "support/NewPlayerRoad.h"
#include "support/StageSearch.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::displays::pk::PkPage;
using testsupport::Json;

class ArenaRoadTest : public e2e::NewPlayerRoad {
protected:
    ArenaRoadTest() {
        packArt = true;
        // The arena opens from level 5.
        seedPlayer({{"level", 10}});
    }
    client::ui::kit::List<client::ui::data::ArenaListRow>* rows() {
        auto* arena = page<PkPage>();
        auto* list = arena && arena->listView() ? arena->listView()->list() : nullptr;
        return list && list->size() > 0 ? list : nullptr;
    }
    // The button of the first row of a kind, scrolled into view.
    client::ui::components::KLButton* buttonOf(const std::string& type) {
        auto* list = rows();
        for (std::size_t i = 0; list && i < list->rows().size(); ++i) {
            if (list->rows()[i].type != type) continue;
            list->scrollToDisplayIndex(int(i));
            engine::testing::validateAll(*stage);
            waitMs(300);
            if (auto* cell = list->cellAt(int(i))) return testsupport::findOn<client::ui::components::KLButton>(*cell);
        }
        return nullptr;
    }
    int score() {
        const auto panel = data().get(ClientDataType::ARENA_PANEL_DATA);
        return panel ? panel->score : -1;
    }
    // A fight on the fight page played to its end and its result page's OK, back on the arena.
    void watchFightBackToArena() {
        ASSERT_TRUE(framesUntil([&] { return ui()->nowPageIndex() == "07"; }, 15000));
        for (int s = 0; s < 120 && ui()->nowPageIndex() == "07"; ++s) {
            waitMs(500);
            settle();
        }
        if (ui()->nowPageIndex() == "0701") {
            waitMs(1500);
            ASSERT_TRUE(tapOn(testsupport::findOn(page<client::ui::displays::fight::FightResultPage>(), "btn_ok")));
        }
        ASSERT_TRUE(pageIsUp("05"));
    }
};

TEST_F(ArenaRoadTest, FromHomeAChallengeIsFoughtAndTheArenaShowsTheNewScore) {
    reachHomePastTutorial("arena001");
    ASSERT_TRUE(openFromBottomBar("05"));
    ASSERT_TRUE(waitFor([&] { return rows() != nullptr; }));
    const int before = score();
    ASSERT_GE(before, 0);

    // A shown player's line-up opens read-only over the arena.
    if (auto* show = buttonOf("show")) {
        ASSERT_TRUE(tapOn(show));
        ASSERT_TRUE(waitFor([] { return client::ui::displays::pop::ShowTeamPopWindow::open() != nullptr; }));
        waitMs(600);
        EXPECT_FALSE(client::ui::displays::pop::ShowTeamPopWindow::open()->memberPages().empty());
        client::ui::displays::pop::ShowTeamPopWindow::open()->closeWindow();
        waitMs(300);
    }

    // A challenge: the fight plays to its result page, whose OK leads back to the arena.
    client::fight::FightTimeline timeline;
    auto* attack = buttonOf("attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_TRUE(tapOn(attack));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "07"; }));
    EXPECT_EQ(commands(13, 3).size(), 1u);
    for (int s = 0; s < 120 && ui()->nowPageIndex() != "0701"; ++s) {
        waitMs(500);
        settle();
    }
    ASSERT_EQ(ui()->nowPageIndex(), "0701");
    waitMs(1500);
    using client::ui::displays::chenghao::ChengHaoUpGrade;
    EXPECT_EQ(popUp<ChengHaoUpGrade>(), nullptr) << "the title's notice waits for the fight to end";
    ASSERT_TRUE(tapOn(testsupport::findOn(page<client::ui::displays::fight::FightResultPage>(), "btn_ok")));
    ASSERT_TRUE(waitFor([&] { return ui()->nowPageIndex() == "05"; }));
    // The page asks for the panel again; the new score is the world's win or loss points.
    ASSERT_TRUE(waitFor([&] { return score() != before; }, 10000));
    EXPECT_TRUE(score() == before + 20 || score() == before + 5) << before << " -> " << score();
    ASSERT_TRUE(waitFor([&] { return rows() != nullptr; }));

    // The arena title came with the fight, a new one: its notice shows now, over the arena.
    // Its level is the rank's: a won fight took rank 8 (10 and better), a lost one kept 13 (50).
    const int level = score() == before + 20 ? 5 : 4;
    ASSERT_TRUE(framesUntil([] { return popUp<ChengHaoUpGrade>() != nullptr; }));
    ChengHaoUpGrade* notice = popUp<ChengHaoUpGrade>();
    EXPECT_EQ(notice->info().id, 103);
    EXPECT_EQ(notice->info().level, level);
    EXPECT_EQ(notice->info().chenghaoName, "超人气新星");
    EXPECT_TRUE(testsupport::showsText(*notice, "超人气新星 " + std::to_string(level) + "级"));
    // Its view button opens the title's information window; OK there closes it.
    ASSERT_TRUE(tapWhenUp([] { return popUp<ChengHaoUpGrade>() ? popUp<ChengHaoUpGrade>()->viewButton() : nullptr; }));
    using client::ui::displays::chenghao::ChengHaoInfoWindow;
    ASSERT_TRUE(framesUntil([] { return popUp<ChengHaoInfoWindow>() != nullptr; }));
    EXPECT_EQ(popUp<ChengHaoUpGrade>(), nullptr);
    EXPECT_EQ(popUp<ChengHaoInfoWindow>()->info().id, 103);
    // The line-up record holds the title now.
    const auto team = data().get(ClientDataType::TEAM_RES);
    ASSERT_NE(team, nullptr);
    bool held = false;
    for (const auto& title : team->chengJiu.value()) held = held || (title.id == 103 && title.level == level);
    EXPECT_TRUE(held);
}

// A captain of level 30, with 60 arena points: the prize tab, an exchange and its result
// window's "again", and the cross-server reports tab, a report watched to its end.
class ArenaPrizeRoadTest : public ArenaRoadTest {
protected:
    ArenaPrizeRoadTest() {
        seedPlayer({{"level", 30}});
        seedWorld({{"arena", {{"startScore", 60}}}});
    }
    client::ui::displays::pk::PkPrizeListView* prizes() {
        auto* arena = page<PkPage>();
        auto* view = arena ? arena->prizeView() : nullptr;
        return view && view->list() && view->list()->size() > 0 ? view : nullptr;
    }
    int storedScore() {
        const auto score = data().get(ClientDataType::ARENA_SCORE);
        return score ? score->score : -1;
    }
};

TEST_F(ArenaPrizeRoadTest, APrizeIsExchangedTwiceAndACrossServerReportIsWatched) {
    reachHomePastTutorial("arena002");
    ASSERT_TRUE(openFromBottomBar("05"));
    PkPage* arena = page<PkPage>();
    ASSERT_EQ(arena->tabCount(), 4);

    // The prize tab: the training scroll for 20 points, exchanged from its row.
    arena->selectTab(1);
    ASSERT_TRUE(framesUntil([&] { return prizes() != nullptr && storedScore() == 60; }));
    EXPECT_TRUE(testsupport::showsText(*prizes()->header(), "60"));
    auto* row = rowWhere(*prizes()->list(), [](const client::ui::data::ArenaPrizeRow& r) { return r.id == 1; });
    ASSERT_NE(row, nullptr);
    const int scrolls = data().bagData->getItemCount(client::ui::data::BagDataManager::XIU_LIAN_JUAN_ZHOU);
    ASSERT_TRUE(tapOn(testsupport::findOn<client::ui::components::KLButton>(row)));
    using client::ui::displays::pk::PkPrizeGetResultPop;
    ASSERT_TRUE(framesUntil([] { return popUp<PkPrizeGetResultPop>() != nullptr; }, 15000));
    ASSERT_EQ(commands(13, 5).size(), 1u);
    EXPECT_EQ(commands(13, 5).back(), (Json{{"prizeId", 1}}));
    EXPECT_NE(popUp<PkPrizeGetResultPop>()->headline().find("此次兑换获得1"), std::string::npos);
    ASSERT_TRUE(framesUntil([&] { return storedScore() == 40; }));
    // Again: the same exchange, whose window comes back with the new count.
    ASSERT_TRUE(
        tapWhenUp([] { return popUp<PkPrizeGetResultPop>() ? popUp<PkPrizeGetResultPop>()->againButton() : nullptr; }));
    ASSERT_TRUE(framesUntil([&] { return commands(13, 5).size() == 2 && storedScore() == 20; }, 15000));
    ASSERT_TRUE(framesUntil([] { return popUp<PkPrizeGetResultPop>() != nullptr; }, 15000));
    ASSERT_TRUE(framesUntil([&] {
        return data().bagData->getItemCount(client::ui::data::BagDataManager::XIU_LIAN_JUAN_ZHOU) == scrolls + 2;
    }));
    // To crew training: the roster.
    ASSERT_TRUE(tapWhenUp(
        [] { return popUp<PkPrizeGetResultPop>() ? popUp<PkPrizeGetResultPop>()->fosterButton() : nullptr; }));
    ASSERT_TRUE(pageIsUp("0101"));

    // The cross-server reports: one watched on the fight page, back on the arena after it.
    ASSERT_TRUE(openFromBottomBar("05"));
    arena = page<PkPage>();
    arena->selectTab(3);
    ASSERT_TRUE(framesUntil([&] {
        auto* reports = page<PkPage>() ? page<PkPage>()->zhanBaoView() : nullptr;
        return reports && reports->list() && reports->list()->size() > 0;
    }));
    auto* report = cellOf(*page<PkPage>()->zhanBaoView()->list(), 0);
    ASSERT_NE(report, nullptr);
    const int reportId = page<PkPage>()->zhanBaoView()->list()->rows()[0].reportId;
    ASSERT_TRUE(tapOn(testsupport::findOn<client::ui::components::KLButton>(report)));
    ASSERT_NO_FATAL_FAILURE(watchFightBackToArena());
    ASSERT_EQ(commands(13, 23).size(), 1u);
    EXPECT_EQ(commands(13, 23).back(), (Json{{"reportId", reportId}}));
}

// The same captain with 20 cross-server points: the cross-server scroll taken from its row by
// a tap shows the obtained-items window, lands in the bag, and the score it cost leaves the
// row's button disabled.
class KuaFuPrizeRoadTest : public ArenaPrizeRoadTest {
protected:
    KuaFuPrizeRoadTest() { seedWorld({{"arena", {{"kuafu", {{"startScore", 20}}}}}}); }
};

TEST_F(KuaFuPrizeRoadTest, ACrossServerPrizeIsTakenByATapAndItsScoreSpent) {
    using client::ui::data::ArenaPrizeRow;
    using client::ui::displays::bag::LiBaoInfoWindow;
    reachHomePastTutorial("arena003");
    ASSERT_TRUE(openFromBottomBar("05"));
    page<PkPage>()->selectTab(1);
    ASSERT_TRUE(framesUntil([&] { return prizes() != nullptr && storedScore() == 60; }));
    const auto kuafuRow = [&] {
        return rowWhere(*prizes()->list(), [](const ArenaPrizeRow& r) { return r.type == "kuafu" && r.id == 1; });
    };
    ASSERT_NE(kuafuRow(), nullptr);
    auto* button = testsupport::findOn<client::ui::components::KLButton>(kuafuRow());
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << "20 points for a prize of 20";
    const int scrolls = data().bagData->getItemCount(client::ui::data::BagDataManager::XIU_LIAN_JUAN_ZHOU);
    ASSERT_TRUE(tapOn(button));
    ASSERT_TRUE(framesUntil([] { return popUp<LiBaoInfoWindow>() && popUp<LiBaoInfoWindow>()->okButton(); }, 15000));
    EXPECT_EQ(commands(13, 28), (std::vector<Json>{{{"prizeId", 1}}}));
    const auto items = popUp<LiBaoInfoWindow>()->items();
    ASSERT_EQ(items.size(), 1U);
    EXPECT_EQ(items[0].itemid, client::ui::data::BagDataManager::XIU_LIAN_JUAN_ZHOU);
    EXPECT_EQ(items[0].quantity, 2);
    EXPECT_EQ(popUp<LiBaoInfoWindow>()->titleField()->text(), "获得物品");
    ASSERT_TRUE(tapOn(popUp<LiBaoInfoWindow>()->okButton()));
    ASSERT_TRUE(framesUntil([&] {
        return data().bagData->getItemCount(client::ui::data::BagDataManager::XIU_LIAN_JUAN_ZHOU) == scrolls + 2;
    }));
    // The score comes back a second later, and the list with it.
    waitMs(1500);
    ASSERT_TRUE(framesUntil([&] {
        const auto score = data().get(ClientDataType::ARENA_SCORE);
        return score && score->kuafuScore == 0 && prizes() && kuafuRow();
    }));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(testsupport::findOn<client::ui::components::KLButton>(kuafuRow())->isEnabled());
    EXPECT_EQ(commands(13, 28).size(), 1U);
}

}  // namespace
