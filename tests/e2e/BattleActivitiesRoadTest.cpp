// The battle activities end to end on a headless stage against the local game world, by taps:
// a captain of level 12 opens "09" from the home page's tool bar, robs the missing piece of a
// skill from a holder on "0401", turns a card of the result, and merges the skill on the
// fragment cell; on the blood battle's cell he fights five gates, claims the node prize, buys a
// node buff, fights on until a loss ends the run, and claims his ranking prize the next day; the
// blood battle's ranking window asks for each board once and draws a kept one again.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "client/fight/FightPage2.h"
#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLLootChipCell.h"
#include "client/ui/displays/fight/FightResultPage.h"
#include "client/ui/displays/fire/FirePage.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/pop/CanJuanSuccessPopWindow2.h"
#include "client/ui/displays/pop/XueZhanRankPrizeWindow.h"
#include "client/ui/displays/pop/XueZhanRankWindow.h"
#include "client/ui/displays/pop/XueZhanResultCell.h"
#include "client/ui/displays/qiyu/CanJuanCell2.h"
#include "client/ui/displays/qiyu/CanjuanOwnerListView.h"
#include "client/ui/displays/qiyu/XueZhanCell.h"
#include "client/ui/displays/qiyu/XueZhanIndexCell.h"
#include "client/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"
#include "client/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"
#include "client/ui/displays/qiyu/XueZhanTeamCell_IOS.h"
#include "client/ui/kit/HubPages.h"
#include "engine/display/TextField.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Tabs.h"
#include "client/ui/data/XueZhanDataManager.h"
#include "support/LocalTime.h"
#include "support/NewPlayerRoad.h"
#include "support/StageSearch.h"

namespace {

using client::ui::displays::fire::FirePage;
using namespace client::ui::displays::qiyu;
using Json = engine::codec::Json;

constexpr int SKILL = 21020001;

class BattleActivitiesRoadTest : public e2e::NewPlayerRoad {
protected:
    BattleActivitiesRoadTest() {
        packArt = true;
        seedPlayer({{"level", 12}, {"yuanqi", 5}});
        changeSeed([](Json& world) {
            world["canjuanRobbery"]["opponentPercent"] = 10;
            world["canjuanRobbery"]["takePercent"] = 100;
            world["newPlayer"]["setting"]["openCJFP"] = true;
            world["skill"]["canjuan"] = Json::array({{{"skill_id", SKILL},
                                                      {"skill_count", 0},
                                                      {"canjuan", Json::array({{{"id", 12120001}, {"count", 1}},
                                                                               {{"id", 12220001}, {"count", 0}},
                                                                               {{"id", 12320001}, {"count", 1}}})}}});
        });
    }
    bool openBattleActivities() { return tapHomeTool("btnJiZhan") && pageIsUp("09"); }
    // The cell of "09" the player turned to by its icon on the header strip.
    template <class Cell>
    Cell* turnTo(client::ui::data::qiyu::ActivityPage kind) {
        auto* fire = page<FirePage>();
        std::size_t at = 0;
        if (!fire || !framesUntil([&] {
                if (!fire->pages() || !fire->pages()->header()) return false;
                const auto entries = FirePage::entries();
                at = entries.size();
                for (std::size_t i = 0; i < entries.size() && at == entries.size(); ++i)
                    if (entries[i].page == kind) at = i;
                return at < entries.size() && fire->pages()->header()->dataProvider().size() == entries.size();
            }))
            return nullptr;
        if (!tapWhenUp([&]() -> engine::display::DisplayObject* {
                auto* row = fire->pages()->header()->row();
                return row ? cellOf(*row, at) : nullptr;
            }))
            return nullptr;
        Cell* shown = nullptr;
        framesUntil([&] { return (shown = dynamic_cast<Cell*>(fire->pages()->current())) != nullptr; });
        return shown;
    }
    // The fight page played to its end; true once `done` holds (the result page's OK tapped).
    bool watchFight(const std::function<bool()>& done) {
        if (!framesUntil([&] { return ui()->nowPageIndex() == "07"; }, 15000)) return false;
        for (int s = 0; s < 240 && !done(); ++s) {
            if (ui()->nowPageIndex() == "0701") {
                waitMs(1500);
                tapOn(testsupport::findOn(page<client::ui::displays::fight::FightResultPage>(), "btn_ok"));
            }
            waitMs(500);
            settle();
        }
        return done();
    }
};

TEST_F(BattleActivitiesRoadTest, ACaptainRobsTheMissingPieceTurnsACardAndMergesTheSkill) {
    reachHomePastTutorial("robber001");
    ASSERT_TRUE(openBattleActivities());
    auto* cell = turnTo<CanJuanCell2>(client::ui::data::qiyu::ActivityPage::CAN_JUAN);
    ASSERT_NE(cell, nullptr);
    const auto block = [&]() -> CanJuanCell2::SuiPianCell* {
        auto* shown = dynamic_cast<CanJuanCell2*>(page<FirePage>()->curentPageView());
        if (!shown) return nullptr;
        for (auto* b : shown->blocks())
            if (b->data().skillId == SKILL) return b;
        return nullptr;
    };
    ASSERT_TRUE(framesUntil([&] { return block() && block()->button(); }));
    EXPECT_EQ(CanJuanCell2::fragmentLine(block()->data()), "2/3");
    EXPECT_FALSE(block()->merges());
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return block() ? block()->button() : nullptr; }));
    ASSERT_TRUE(pageIsUp("0401"));

    auto* holders = page<CanjuanOwnerListView>();
    ASSERT_NE(holders, nullptr);
    ASSERT_TRUE(framesUntil([&] { return holders->list() && holders->list()->size() > 1; }));
    EXPECT_EQ(holders->list()->rows()[0].name, "黑胡子");
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
        auto* row = cellOf(*holders->list(), 0);
        return row ? testsupport::findOn<client::ui::components::KLButton>(*row) : nullptr;
    }));
    ASSERT_TRUE(waitFor([&] { return commands(6, 6).size() == 1; }));
    EXPECT_EQ(commands(6, 6)[0], (Json{{"sid", 1001}, {"pid", 900001}, {"cid", 12220001}}));

    using client::ui::displays::pop::CanJuanSuccessPopWindow2;
    ASSERT_TRUE(watchFight([&] { return popUp<CanJuanSuccessPopWindow2>() != nullptr; }))
        << "the card pick after the fight";
    auto* result = popUp<CanJuanSuccessPopWindow2>();
    ASSERT_TRUE(framesUntil([&] { return result->card(1) && result->okButton(); }));
    EXPECT_TRUE(testsupport::showsText(*result, "黑胡子"));
    EXPECT_FALSE(result->okButton()->isEnabled());
    ASSERT_TRUE(tapOn(result->card(1)->body()));
    ASSERT_TRUE(framesUntil([&] { return result->okButton()->isEnabled() && result->card(1)->ticked(); }));
    ASSERT_TRUE(tapOn(result->okButton()));
    ASSERT_TRUE(pageIsUp("09"));

    ASSERT_TRUE(framesUntil([&] { return block() && block()->merges(); }, 15000)) << "the set is complete";
    EXPECT_EQ(CanJuanCell2::fragmentLine(block()->data()), "3/3");
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return block() ? block()->button() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return commands(6, 5).size() == 1; }));
    EXPECT_TRUE(framesUntil([&] { return block() && block()->badgeCount() == 1; }, 15000)) << "one copy merged";
}

// The blood battle's road: the world's opponents weak at the first gates and stronger by the
// gate, its clock on a fixed day so that the next day's ranking prize comes by a step of it.
class BloodBattleRoadTest : public BattleActivitiesRoadTest {
protected:
    static constexpr int MOD_BATTLE = 24;
    static constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

    BloodBattleRoadTest() {
        changeSeed([](Json& world) { world["bloodBattle"]["opponentPercent"] = 5; });
        startWorldClockAt(testsupport::localMs(2026, 3, 12, 10));
    }
    // The view the blood battle's cell shows now, of a kind; null for another or none.
    template <class View>
    View* shown() {
        auto* fire = ui()->nowPageIndex() == "09" ? page<FirePage>() : nullptr;
        auto* cell = fire ? dynamic_cast<XueZhanCell*>(fire->curentPageView()) : nullptr;
        return cell ? dynamic_cast<View*>(cell->currentView()) : nullptr;
    }
    // The gate view once it has its three fight buttons.
    XueZhanTeamCell_IOS* gateUp() {
        XueZhanTeamCell_IOS* gate = nullptr;
        framesUntil([&] { return (gate = shown<XueZhanTeamCell_IOS>()) && gate->fightButtons().size() == 3; }, 15000);
        return gate;
    }
    // Fights the opponent of an index on the gate shown and watches the fight to its result
    // page's OK: true when the run goes on (a new view on "09"), false when the run-over window
    // comes.
    std::optional<bool> fightOn(int opponent) {
        XueZhanTeamCell_IOS* gate = gateUp();
        if (!gate) return std::nullopt;
        const engine::core::NodeRef<XueZhanView> before(*gate);
        if (!tapOn(gate->fightButtons()[std::size_t(opponent)].get())) return std::nullopt;
        using client::ui::displays::pop::XueZhanResultCell;
        const auto next = [&] {
            return popUp<XueZhanResultCell>() != nullptr ||
                   (!before && shown<XueZhanView>() != nullptr && ui()->nowPageIndex() == "09");
        };
        if (!watchFight(next)) return std::nullopt;
        return popUp<XueZhanResultCell>() == nullptr;
    }
};

TEST_F(BloodBattleRoadTest, FiveGatesANodePrizeABuffALossAndTheRankingPrizeTheNextDay) {
    reachHomePastTutorial("blood001");
    ASSERT_TRUE(openBattleActivities());
    ASSERT_NE(turnTo<XueZhanCell>(client::ui::data::qiyu::ActivityPage::XUE_ZHAN), nullptr);
    ASSERT_TRUE(framesUntil([&] { return shown<XueZhanIndexCell>() && shown<XueZhanIndexCell>()->startButton(); }));
    EXPECT_TRUE(testsupport::showsText(*shown<XueZhanIndexCell>(), XueZhanIndexCell::titleText(0)));
    ASSERT_TRUE(tapOn(shown<XueZhanIndexCell>()->startButton()));
    ASSERT_TRUE(waitFor([&] { return commands(MOD_BATTLE, 2).size() == 1; }));

    for (int gate = 1; gate <= 5; ++gate) {
        const auto won = fightOn(0);
        ASSERT_TRUE(won.has_value()) << "gate " << gate;
        ASSERT_TRUE(*won) << "gate " << gate;
    }
    EXPECT_EQ(commands(MOD_BATTLE, 5).size(), 5U);
    EXPECT_EQ(commands(MOD_BATTLE, 5)[0], (Json{{"mobIndex", 0}}));

    // The first stretch beats an empty day's best: its prize, claimed once, then the items window.
    ASSERT_TRUE(
        framesUntil([&] { return shown<XueZhanPrizeCell_IOS>() && shown<XueZhanPrizeCell_IOS>()->claimButton(); }));
    auto* prize = shown<XueZhanPrizeCell_IOS>();
    ASSERT_TRUE(tapOn(prize->claimButton()));
    EXPECT_FALSE(prize->claimButton()->isEnabled());
    using client::ui::displays::bag::LiBaoInfoWindow;
    ASSERT_TRUE(framesUntil([&] { return popUp<LiBaoInfoWindow>() && popUp<LiBaoInfoWindow>()->okButton(); }));
    ASSERT_TRUE(waitFor([&] { return commands(MOD_BATTLE, 8).size() == 1; }));
    ASSERT_TRUE(tapOn(popUp<LiBaoInfoWindow>()->okButton()));

    // The anchors of five gates buy the cheapest node buff; the next gate comes.
    XueZhanSelectedPropCell2_IOS* buffs = nullptr;
    ASSERT_TRUE(framesUntil(
        [&] { return (buffs = shown<XueZhanSelectedPropCell2_IOS>()) && buffs->chooseButtons().size() == 3; }));
    ASSERT_TRUE(buffs->chooseButtons()[0]->isEnabled());
    ASSERT_TRUE(tapOn(buffs->chooseButtons()[0].get()));
    ASSERT_TRUE(waitFor([&] { return commands(MOD_BATTLE, 4).size() == 1; }));
    EXPECT_EQ(commands(MOD_BATTLE, 4)[0], (Json{{"select", 0}}));
    ASSERT_NE(gateUp(), nullptr);

    // The strongest opponents, gate after gate, until one wins.
    bool lost = false;
    for (int gate = 6; gate <= 20 && !lost; ++gate) {
        const auto won = fightOn(2);
        ASSERT_TRUE(won.has_value()) << "gate " << gate;
        lost = !*won;
        if (*won && !shown<XueZhanTeamCell_IOS>()) {
            // A node prize or a node buff between: go on past it.
            if (auto* node = shown<XueZhanPrizeCell_IOS>()) {
                ASSERT_TRUE(tapOn(node->claimButton() ? node->claimButton() : node->continueButton()));
                if (framesUntil([&] { return popUp<LiBaoInfoWindow>() && popUp<LiBaoInfoWindow>()->okButton(); },
                                3000)) {
                    ASSERT_TRUE(tapOn(popUp<LiBaoInfoWindow>()->okButton()));
                }
            }
            if (framesUntil([&] { return shown<XueZhanSelectedPropCell2_IOS>() != nullptr; }, 3000)) {
                auto* more = shown<XueZhanSelectedPropCell2_IOS>();
                ASSERT_TRUE(tapOn(more->continueButton() ? more->continueButton() : more->chooseButtons()[0].get()));
            }
        }
    }
    ASSERT_TRUE(lost) << "the run ends by a loss";
    using client::ui::displays::pop::XueZhanResultCell;
    auto* over = popUp<XueZhanResultCell>();
    ASSERT_NE(over, nullptr);
    ASSERT_TRUE(tapOn(testsupport::findOn<client::ui::components::KLButton>(*over)));
    ASSERT_TRUE(pageIsUp("09"));
    ASSERT_TRUE(framesUntil([&] { return shown<XueZhanIndexCell>() != nullptr; }, 15000)) << "the index after the run";
    EXPECT_TRUE(testsupport::showsText(*shown<XueZhanIndexCell>(), XueZhanIndexCell::titleText(1)));

    // The next day: "09" left behind two other pages is built afresh, and its blood-battle cell
    // brings yesterday's ranking prize.
    stepWorldClock(DAY_MS);
    ASSERT_TRUE(goHome());
    ASSERT_TRUE(openFromBottomBar("02"));
    ASSERT_TRUE(openFromBottomBar("03"));
    ASSERT_TRUE(openBattleActivities());
    // The blood battle's cell is the first one: it asks for the index at once, and the prize
    // comes with it.
    using client::ui::displays::pop::XueZhanRankPrizeWindow;
    ASSERT_TRUE(framesUntil([&] { return popUp<XueZhanRankPrizeWindow>() != nullptr; }, 15000)) << "the ranking prize";
    EXPECT_NE(shown<XueZhanIndexCell>(), nullptr);
    ASSERT_TRUE(tapOn(testsupport::findOn<client::ui::components::KLButton>(*popUp<XueZhanRankPrizeWindow>())));
    ASSERT_TRUE(waitFor([&] { return commands(MOD_BATTLE, 9).size() == 1; }));
    waitMs(1500);
    settle();
    EXPECT_EQ(popUp<XueZhanRankPrizeWindow>(), nullptr) << "the claim's answer confirms it and opens nothing";
}

// A captain whose earlier runs gained anchors: the gates of his skip allowance (one per 9 of
// them) can be skipped from the start of their fights.
class BloodBattleAllowanceRoadTest : public BloodBattleRoadTest {
protected:
    explicit BloodBattleAllowanceRoadTest(int historyStars) {
        changeSeed([historyStars](Json& world) { world["bloodBattle"]["newPlayer"]["historyStars"] = historyStars; });
    }
    // Opens the blood battle's cell and starts a run: its first gate is up.
    void startRun(const std::string& account) {
        reachHomePastTutorial(account);
        ASSERT_TRUE(openBattleActivities());
        ASSERT_NE(turnTo<XueZhanCell>(client::ui::data::qiyu::ActivityPage::XUE_ZHAN), nullptr);
        ASSERT_TRUE(framesUntil([&] { return shown<XueZhanIndexCell>() && shown<XueZhanIndexCell>()->startButton(); }));
        ASSERT_TRUE(tapOn(shown<XueZhanIndexCell>()->startButton()));
        ASSERT_NE(gateUp(), nullptr);
    }
    // The fight page of a gate's opponent, two seconds after its scene is up.
    client::fight::FightPage2* fightStarted(int opponent) {
        XueZhanTeamCell_IOS* gate = gateUp();
        if (!gate || !tapOn(gate->fightButtons()[std::size_t(opponent)].get())) return nullptr;
        client::fight::FightPage2* fight = nullptr;
        if (!framesUntil([&] { return (fight = page<client::fight::FightPage2>()) && fight->sceneBuilt(); }, 15000))
            return nullptr;
        waitMs(2000);
        return page<client::fight::FightPage2>();
    }
    // A tap on the battlefield, which shows the skip button, then one on the button.
    bool tapSkip(client::fight::FightPage2& fight) {
        engine::testing::tapAt(*stage, {float(stage->stageWidth()) / 2, float(stage->stageHeight()) / 2});
        turn();
        return fight.skipButton() && fight.skipButton()->visible() && tapOn(fight.skipButton());
    }
    // Skips the fight of a gate's opponent and leaves its result page by OK: true once "09"
    // shows the run's next step.
    bool skipGate(int opponent) {
        auto* fight = fightStarted(opponent);
        if (!fight || !fight->skipAllowed() || !tapSkip(*fight)) return false;
        if (!framesUntil([&] { return ui()->nowPageIndex() == "0701"; })) return false;
        waitMs(1500);
        return tapOn(testsupport::findOn(page<client::ui::displays::fight::FightResultPage>(), "btn_ok")) &&
               pageIsUp("09");
    }
};

// 9 anchors: the allowance of one gate.
class BloodBattleSkipRoadTest : public BloodBattleAllowanceRoadTest {
protected:
    BloodBattleSkipRoadTest() : BloodBattleAllowanceRoadTest(9) {}
};

TEST_F(BloodBattleSkipRoadTest, TheFirstGateCanBeSkippedAtOnceAndTheSecondCannot) {
    ASSERT_NO_FATAL_FAILURE(startRun("blood002"));
    EXPECT_TRUE(gateUp()->skippable());
    EXPECT_TRUE(testsupport::showsText(*gateUp(), "本次闯关可以跳过"));
    ASSERT_TRUE(skipGate(0)) << "the allowance covers gate 1";

    ASSERT_NE(gateUp(), nullptr);
    EXPECT_FALSE(gateUp()->skippable());
    EXPECT_FALSE(testsupport::showsText(*gateUp(), "本次闯关可以跳过"));
    auto* second = fightStarted(0);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->skipAllowed()) << "gate 2 is past the allowance";
    ASSERT_TRUE(tapSkip(*second));
    EXPECT_TRUE(noticed(client::fight::FightPage2::SKIP_REFUSED));
    EXPECT_EQ(ui()->nowPageIndex(), "07");
}

// 45 anchors: five gates to the first node prize, each skipped.
class BloodBattleNodePrizeRoadTest : public BloodBattleAllowanceRoadTest {
protected:
    BloodBattleNodePrizeRoadTest() : BloodBattleAllowanceRoadTest(45) {}
};

// The claim button takes one claim; the items window it opens goes on with the run however it
// is closed, its corner button too, so the player is never left without a way on.
TEST_F(BloodBattleNodePrizeRoadTest, TheItemsWindowClosedByItsCornerButtonGoesOnWithTheRun) {
    ASSERT_NO_FATAL_FAILURE(startRun("blood003"));
    for (int gate = 1; gate <= 5; ++gate) ASSERT_TRUE(skipGate(0)) << "gate " << gate;
    ASSERT_TRUE(
        framesUntil([&] { return shown<XueZhanPrizeCell_IOS>() && shown<XueZhanPrizeCell_IOS>()->claimButton(); }));
    ASSERT_TRUE(tapOn(shown<XueZhanPrizeCell_IOS>()->claimButton()));
    using client::ui::displays::bag::LiBaoInfoWindow;
    ASSERT_TRUE(framesUntil([&] { return popUp<LiBaoInfoWindow>() && popUp<LiBaoInfoWindow>()->closeButton(); }));
    ASSERT_TRUE(waitFor([&] { return commands(MOD_BATTLE, 8).size() == 1; }));
    const std::size_t opens = commands(MOD_BATTLE, 1).size();
    ASSERT_TRUE(tapOn(popUp<LiBaoInfoWindow>()->closeButton()));
    EXPECT_EQ(popUp<LiBaoInfoWindow>(), nullptr);
    EXPECT_TRUE(framesUntil([&] { return shown<XueZhanSelectedPropCell2_IOS>() != nullptr; }))
        << "the node buff, the run's next step";
    EXPECT_EQ(commands(MOD_BATTLE, 1).size(), opens + 1);
}

// A captain whose best run yesterday put him on the board: the index brings his ranking prize.
class BloodBattleRankPrizeRoadTest : public BloodBattleRoadTest {
protected:
    BloodBattleRankPrizeRoadTest() {
        changeSeed([](Json& world) { world["bloodBattle"]["newPlayer"]["yesterday"] = {{"gates", 6}, {"stars", 30}}; });
    }
    // "09" opened afresh behind two other pages: its blood-battle cell, the first, asks for the
    // index, and the prize comes with it.
    bool reopen() { return goHome() && openFromBottomBar("02") && openFromBottomBar("03") && openBattleActivities(); }
    static client::ui::displays::pop::XueZhanRankPrizeWindow* prizeWindow() {
        return popUp<client::ui::displays::pop::XueZhanRankPrizeWindow>();
    }
    bool tapClaim() {
        return tapWhenUp([]() -> engine::display::DisplayObject* {
            auto* window = prizeWindow();
            return window ? testsupport::findOn<client::ui::components::KLButton>(*window) : nullptr;
        });
    }
};

// A claim that fails leaves nothing pending: one whose answer never comes (its post given up),
// one answered without its prize. Each time the prize the server still holds is offered again
// with the next index, and the claim answered at last opens nothing more.
TEST_F(BloodBattleRankPrizeRoadTest, AFailedClaimDoesNotSwallowTheNextPrize) {
    reachHomePastTutorial("blood004");
    ASSERT_TRUE(openBattleActivities());
    ASSERT_TRUE(framesUntil([&] { return prizeWindow() != nullptr; }, 15000)) << "yesterday's ranking prize";

    enum class Claim { DROPPED, UNANSWERED, TAKEN };
    // Read by the server's threads, which may outlive this body.
    const auto mode = std::make_shared<std::atomic<Claim>>(Claim::DROPPED);
    const devserver::Handler world = server.handler("/cmd.php");
    server.setHandler("/cmd.php", [world, mode](const devserver::RecordedRequest& r) {
        if (r.queryValue("moduleId") != "24" || r.queryValue("actId") != "9" || *mode == Claim::TAKEN) return world(r);
        devserver::Reply failed;
        if (*mode == Claim::DROPPED)
            failed.fault = {devserver::Fault::Kind::Drop, 0};
        else
            failed.body = "[]";
        return failed;
    });
    for (const auto& [claim, expected] : {std::pair{Claim::DROPPED, 4u}, std::pair{Claim::UNANSWERED, 5u}}) {
        *mode = claim;
        const std::size_t posts = expected;
        ASSERT_TRUE(tapClaim());
        ASSERT_TRUE(waitFor([&] { return commands(MOD_BATTLE, 9).size() == posts; }, 15000)) << posts;
        ASSERT_TRUE(settle());
        EXPECT_EQ(prizeWindow(), nullptr);
        ASSERT_TRUE(reopen());
        ASSERT_TRUE(framesUntil([&] { return prizeWindow() != nullptr; }, 15000)) << "the prize offered again";
    }
    *mode = Claim::TAKEN;
    ASSERT_TRUE(tapClaim());
    ASSERT_TRUE(waitFor([&] { return commands(MOD_BATTLE, 9).size() == 6; }));
    waitMs(1500);
    settle();
    EXPECT_EQ(prizeWindow(), nullptr) << "the claim's answer confirms it and opens nothing";
}

// The ranking window, from the index's ranking button: it opens on the line-up's board, asked
// for once; another tab asks for its own board once, and a board that came is drawn again
// without asking. The two rank lines say a captain of no run is off both boards. A second
// window asked for replaces the first, and starts with no board kept.
TEST_F(BloodBattleRoadTest, TheRankingWindowAsksForEachBoardOnceAndDrawsAKeptOneAgain) {
    using client::ui::displays::pop::XueZhanRankWindow;
    reachHomePastTutorial("blood002");
    ASSERT_TRUE(openBattleActivities());
    ASSERT_NE(turnTo<XueZhanCell>(client::ui::data::qiyu::ActivityPage::XUE_ZHAN), nullptr);
    ASSERT_TRUE(framesUntil([&] { return shown<XueZhanIndexCell>() && shown<XueZhanIndexCell>()->startButton(); }));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
        auto* index = shown<XueZhanIndexCell>();
        if (!index) return nullptr;
        for (auto* button : testsupport::allOn<client::ui::components::KLButton>(*index))
            if (button != index->startButton()) return button;
        return nullptr;
    })) << "the ranking button";
    const auto board = [] {
        auto* window = popUp<XueZhanRankWindow>();
        return window && window->list() ? window->list() : nullptr;
    };
    ASSERT_TRUE(waitFor([&] {
        return board() && settle() && popUp<XueZhanRankWindow>()->descField()->text() == XueZhanRankWindow::DESC;
    }));
    auto* window = popUp<XueZhanRankWindow>();
    const int opening = window->shownSize();
    ASSERT_EQ(commands(MOD_BATTLE, 6), (std::vector<Json>{{{"players", opening}}})) << "asked for once";
    EXPECT_EQ(window->descField()->text(), XueZhanRankWindow::DESC);
    EXPECT_EQ(window->currentRank()->text(), std::string(XueZhanRankWindow::CURRENT) + XueZhanRankWindow::NOT_ON_BOARD);
    EXPECT_EQ(window->remainCount()->text(), std::string(XueZhanRankWindow::PREDICTED) + XueZhanRankWindow::PAST_BOARD);
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& row : board()->rows()) out.push_back(row.player.name.value_or(""));
        return out;
    };
    const std::vector<std::string> drawn = names();
    ASSERT_FALSE(drawn.empty()) << "the development players' board";

    // Each other tab asks for its board once, tapped twice.
    const int openingTab = opening - client::ui::data::XueZhanDataManager::FIRST_BOARD;
    const int other = openingTab == 0 ? 1 : 0;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(tapOn(window->tabs()->tab(other)));
        ASSERT_TRUE(waitFor([&] { return settle(); }));
        EXPECT_EQ(window->shownSize(), other + client::ui::data::XueZhanDataManager::FIRST_BOARD);
        ASSERT_TRUE(tapOn(window->tabs()->tab(openingTab)));
        ASSERT_TRUE(settle());
        EXPECT_EQ(window->shownSize(), opening);
        EXPECT_EQ(names(), drawn) << "the kept board drawn again";
    }
    const auto asked = commands(MOD_BATTLE, 6);
    ASSERT_EQ(asked.size(), 2U);
    EXPECT_EQ(asked[1], (Json{{"players", other + client::ui::data::XueZhanDataManager::FIRST_BOARD}}));

    // One window at a time: asking again replaces it with one that asks anew.
    client::ui::data::xueZhanData().showRankWindow();
    ASSERT_TRUE(waitFor([&] { return commands(MOD_BATTLE, 6).size() == 3U && settle(); }));
    turns(3);
    EXPECT_EQ(testsupport::allOn<XueZhanRankWindow>(*stage).size(), 1U);
}

}  // namespace
