/*
 * Runs whole fights through the page system: a report is pushed, the fight page plays its banners,
 * line-ups and rounds, and a route line tells where it leads. Most checks compare the
 * FightTimeline with expected lines, picked by how they begin. A timeline created inside a test
 * takes over the recording from that moment, which keeps a second fight apart from the first.
 * Tests that run several fights go back to page 01 in between, so that the next report enters the
 * page afresh.
 */
#include "client/fight/FightPage2.h"

#include "FightPageFixture.h"
#include "client/GlobalVars.h"
#include "client/fight/EffectSetIntro.h"
#include "client/fight/cards/Frame.h"
#include "client/net/data/SwitchSetting.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PageTable.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using client::fight::cards::Frame;
using engine::codec::Json;
using fighttest::FightCache;
using fighttest::FightPage2;
using fighttest::FightResultPage;
using fighttest::FightTimeline;
using Texts = std::vector<std::string>;

class FightPageTest : public fighttest::FightPageFixture {
protected:
    void SetUp() override {
        FightPageFixture::SetUp();
        // The hooks are copied, changed in one place and set again, which keeps the others as they
        // were. The notice hook returns an empty pointer, so the text is recorded and nothing is
        // shown.
        auto hooks = client::croe::GameHandle::getInstance().hooks();
        hooks.createSystemNotice = [this](const std::string& text) {
            notices.push_back(text);
            return std::unique_ptr<engine::display::DisplayObject>();
        };
        client::croe::GameHandle::getInstance().setHooks(std::move(hooks));
    }
    // A fight of one round in which team 1's first member hits team 2's 40 times (32 s).
    static std::shared_ptr<fighttest::FightReport> longFight(int type = 92) {
        Json actions = Json::array();
        // Forty hits of 1 leave the target at 60 of 100 hp, so nobody dies. The fight has to
        // outlast the longest skip allowance of 20 s, or the page would leave by itself before the
        // button is tried.
        for (int i = 0; i < 40; ++i)
            actions.push_back(
                {{"fromTeam", 1}, {"fromPos", 0}, {"skill", 0}, {"toList", {{{"pos", 0}, {"damage", 1}}}}});
        Json side = {{"name", "a"}, {"qishi", 1}, {"members", {{{"face", 10000001}, {"name", "x"}, {"hp", 100}}}}};
        return report({{"type", type},
                       {"rounds", {{{"team1", side}, {"team2", side}, {"fight", actions}}}},
                       {"result", {{"winner", 1}, {"round", 1}}}});
    }

    std::vector<std::string> notices;
};

// The story mission fixture: three rounds of two against two, every kind of hit, deaths, the
// enemy's morale hidden, and the hand-over to the result page.
TEST_F(FightPageTest, AStoryMissionPlaysItsBannersBadgeAndRoundsAndEndsOnTheResultPage) {
    push(fixture("quest"));
    EXPECT_EQ(music(), "fight");
    play(14000);
    // Banner 0 opens the fight, and a round has the banner numbered one above its index. Morale
    // and badge appear before the first round and not again. Hit points may go below zero (80 - 90
    // = -10), and the death line follows that hit. They are not carried over by the cards: 1:0
    // ends round 0 at 360, yet a hit of 45 in round 1 leaves 355, so it entered that round with
    // 400.
    const Texts expected = {"fight type 4 rounds 3 plays 3 bg 2",
                            "music fight",
                            "fight atlases cards",
                            "scene built",
                            "lineup 0 self 2 enemy 2",
                            "battle ready",
                            "banner 0",
                            "flyin",
                            "banner 1",
                            "morale 1 120 黑帆船队",
                            "morale 2 ? 海盗巢穴",
                            "badge 1",
                            "round 0 start",
                            "action 0.0 skill 0 from 1:0 to 2:0",
                            "hit 2:0 -120 baoji hp 80",
                            "handover 0.0",
                            "action 0.1 skill 21010001 from 2:1 mirrored to 1:0,1:1",
                            "hit 1:0 -40 gedang hp 360",
                            "hit 1:1 -35 hp 345",
                            "handover 0.1",
                            "action 0.2 skill 2 from 1:1 to 2:0,2:1",
                            "hit 2:0 -90 hp -10",
                            "death 2:0",
                            "hit 2:1 -0 shanbi hp 260",
                            "handover 0.2",
                            "action 0.3 skill 0 from 2:1 mirrored to 1:1",
                            "hit 1:1 -50 hp 295",
                            "handover 0.3",
                            "round 0 end",
                            "lineup 1 self 2 enemy 2",
                            "banner 2",
                            "flyin",
                            "round 1 start",
                            "action 1.0 skill 1 from 1:0 to 2:0,2:1",
                            "hit 2:0 -150 baoji hp 110",
                            "hit 2:1 -60 hp 240",
                            "handover 1.0",
                            "action 1.1 skill 0 from 2:1 mirrored to 1:0",
                            "hit 1:0 -45 hp 355",
                            "handover 1.1",
                            "action 1.2 skill 0 from 1:1 to 2:0",
                            "hit 2:0 -130 hp -20",
                            "death 2:0",
                            "handover 1.2",
                            "round 1 end",
                            "lineup 2 self 2 enemy 1",
                            "banner 3",
                            "flyin",
                            "round 2 start",
                            "action 2.0 skill 0 from 1:0 to 2:0",
                            "hit 2:0 -140 baoji hp 100",
                            "handover 2.0",
                            "action 2.1 skill 0 from 2:0 mirrored to 1:1",
                            "hit 1:1 -30 gedang hp 300",
                            "handover 2.1",
                            "action 2.2 skill 0 from 1:1 to 2:0",
                            "hit 2:0 -110 hp -10",
                            "death 2:0",
                            "handover 2.2",
                            "round 2 end",
                            "fight end",
                            "route 0701"};
    EXPECT_EQ(story(timeline), expected);
    // The banners, the badge's 0.5 s, and the hand-over 500 ms after the last round.
    EXPECT_EQ(timeline.timeOf("banner 1") - timeline.timeOf("banner 0"), 1000);
    EXPECT_EQ(timeline.timeOf("round 0 start") - timeline.timeOf("badge 1"), 500);
    // The clock moves in steps of 20 ms, so the hand-over is checked with some tolerance.
    EXPECT_NEAR(timeline.timeOf("route 0701") - timeline.timeOf("fight end"), 500, 100);
    EXPECT_EQ(ui->nowPageIndex(), "0701");
    ASSERT_NE(onBoard<FightResultPage>(), nullptr);
    EXPECT_EQ(onBoard<FightResultPage>()->report()->type, 4);
    EXPECT_EQ(music(), "bg");
}

TEST_F(FightPageTest, EveryReportTypePlaysItsMusicOnItsBackgroundAndLeadsWhereItBelongs) {
    // One report file with one setting of openCJFP, and what the fight must show from entry to
    // exit. Robbery and arena come twice because the switch changes their way out: without it both
    // end on 0701.
    struct Case {
        const char* fixture;
        bool openCJFP;
        const char* start;  // first timeline line
        const char* music;
        // What war().jumpRound holds once the page is entered, having been 4 before. The world
        // boss sets it to 1 and kuafu to 0, while the other types leave the 4 alone.
        int jumpRoundAfterEntry;
        const char* route;
        const char* page;
    };
    const Case cases[] = {
        {"robbery", false, "fight type 1 rounds 1 plays 1 bg xianren", "fight", 4, "route 0701", "0701"},
        {"robbery", true, "fight type 1 rounds 1 plays 1 bg xianren", "fight", 4, "route robbery", "07"},
        {"arena", false, "fight type 2 rounds 1 plays 1 bg xianren", "xuezhan", 4, "route 0701", "0701"},
        {"arena", true, "fight type 2 rounds 1 plays 1 bg xianren", "xuezhan", 4, "route 05 arena window", "05"},
        {"tower", false, "fight type 3 rounds 2 plays 2 bg xuezhan", "xuezhan", 4, "route 0701", "0701"},
        {"worldboss", false, "fight type 5 rounds 1 plays 1 bg drusklaixi", "drusklaixi", 1, "route drusk prize", "07"},
        {"kuafu", false, "fight type 6 rounds 2 plays 2 bg xianren", "xuezhan", 0, "route 05", "05"},
        {"fbsub", false, "fight type 92 rounds 1 plays 1 bg xianren", "fight", 4, "route 0701", "0701"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + (c.openCJFP ? " openCJFP" : ""));
        FightTimeline fight;
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        setting->openCJFP = c.openCJFP;
        client::GlobalVars::setting() = setting;
        int prizes = 0, robberies = 0;
        // Set anew for each case, because the hooks refer to the counters of this pass. They
        // merely count, so a fight that ends in one of them stays on page 07.
        data().hooks.showDruskPrizeNow = [&] { ++prizes; };
        data().hooks.onRobberyFightOver = [&] { ++robberies; };
        war().jumpRound = 4;
        push(fixture(c.fixture));
        EXPECT_EQ(fight.texts().front(), c.start);
        EXPECT_EQ(music(), c.music);
        EXPECT_EQ(war().jumpRound, c.jumpRoundAfterEntry);
        play(15000);
        EXPECT_EQ(fight.texts("route"), Texts{c.route});
        EXPECT_EQ(ui->nowPageIndex(), c.page);
        EXPECT_EQ(music(), "bg");
        // The arena's result window is raised by its open key (the route says so).
        EXPECT_EQ(prizes + robberies,
                  std::string(c.route) == "route drusk prize" || std::string(c.route) == "route robbery" ? 1 : 0);
        // Kuafu's 0 holds for its own fight only; afterwards the value from before the entry is
        // back.
        if (std::string(c.fixture) == "kuafu") {
            EXPECT_EQ(war().jumpRound, 4);
        }
        ui->swapPage("01");
        turns(3);
    }
    // The setting is global and would otherwise reach the tests that run after this one.
    client::GlobalVars::setting().reset();
}

// Without the pages and features the report types lead back to (the arena page, the world
// boss's prize, the robbery's end), every fixture still ends on its result page, never on an
// empty battlefield.
TEST_F(FightPageTest, EveryFixtureEndsOnItsResultPageWhenItsWayBackIsNotBuilt) {
    // The probes from SetUp include page 05, so the registry is emptied first. Otherwise the way
    // back to the arena would still be there.
    ui->clearRegistry();
    // The game's pages but the arena's.
    std::vector<client::ui::kit::PageSpec> pages;
    for (const auto& spec : client::ui::data::PageTable::rows())
        if (spec.uiType != client::ui::data::KLUiType::PK_PAGE) pages.push_back(spec);
    ui->registerPages(pages);
    // Empty hooks stand for features that are not there. The fight must notice this and take the
    // result page instead of calling them.
    data().hooks.showDruskPrizeNow = {};
    data().hooks.onRobberyFightOver = {};
    for (bool openCJFP : {false, true}) {
        auto setting = std::make_shared<client::net::data::SwitchSetting>();
        setting->openCJFP = openCJFP;
        client::GlobalVars::setting() = setting;
        for (const char* name : {"quest", "arena", "robbery", "tower", "worldboss", "kuafu", "fbsub"}) {
            SCOPED_TRACE(std::string(name) + (openCJFP ? " openCJFP" : ""));
            FightTimeline fight;
            push(fixture(name));
            // Long enough for the slowest of the seven, including the contest round of kuafu.
            play(60000);
            EXPECT_EQ(fight.texts("route"), Texts{"route 0701"});
            EXPECT_EQ(ui->nowPageIndex(), "0701");
            EXPECT_NE(onBoard<FightResultPage>(), nullptr);
            ui->swapPage("01");
            turns(3);
        }
    }
    client::GlobalVars::setting().reset();
}

TEST_F(FightPageTest, PlaysTheRoundsTheResultCountsAndNeverMoreThanTheReportHolds) {
    struct Case {
        int resultRound;
        std::size_t roundsPlayed;
    };
    // The quest report holds three rounds. A count of 5 is cut to 3, and 0 or -2 plays none, but
    // the fight still reaches its result page.
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{5, 3}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.resultRound);
        FightTimeline fight;
        auto r = fixture("quest");
        r->result.round = c.resultRound;
        push(r);
        play(15000);
        // A played round leaves two lines that begin with "round", its start and its end, so three
        // rounds give six.
        EXPECT_EQ(fight.texts("round").size(), 2 * c.roundsPlayed);
        EXPECT_EQ(fight.texts("route"), Texts{"route 0701"});
        ui->swapPage("01");
        turns(3);
    }
}

TEST_F(FightPageTest, TheSkipButtonWorksAfterTheAllowanceTheFeatureSet) {
    struct Case {
        int jumpRound;
        int allowedAfterMs;  // -1: never
    };
    // A jumpRound of 0 allows the skip at once, 1 after 10 s and 2 after 20 s; from 3 on it is
    // refused for the whole fight.
    for (const Case& c : {Case{0, 0}, Case{1, 10000}, Case{2, 20000}, Case{3, -1}, Case{4, -1}}) {
        SCOPED_TRACE(c.jumpRound);
        FightTimeline fight;
        // The refusal is compared with a list of exactly one notice, so those of the previous case
        // must go.
        notices.clear();
        // Set before the push, as the allowance belongs to the fight that starts with it. Type 92
        // does not overwrite the value on entry.
        war().jumpRound = c.jumpRound;
        push(longFight());
        play(400);
        FightPage2* page = fightPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->sceneBuilt());
        auto* button = page->skipButton();
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->visible());
        // A tap on the fight shows the button, a second one hides it, a third shows it again.
        engine::testing::tapAt(*stage, {320, 480});
        EXPECT_TRUE(button->visible());
        engine::testing::tapAt(*stage, {320, 480});
        EXPECT_FALSE(button->visible());
        // The third tap leaves the button visible, which the taps on it below depend on.
        engine::testing::tapAt(*stage, {320, 480});
        // A button that is shown but not yet allowed answers with the notice and keeps the fight
        // on page 07.
        if (c.allowedAfterMs != 0) {
            ASSERT_TRUE(engine::testing::tap(*stage, *button));
            EXPECT_EQ(notices, Texts{FightPage2::SKIP_REFUSED});
            EXPECT_EQ(ui->nowPageIndex(), "07");
        }
        if (c.allowedAfterMs > 0) {
            // Plays up to 100 ms before the allowance, counted from the moment the scene was
            // built. If 300 ms have gone by since then, 10000 - 100 - 300 = 9600 ms are played;
            // the 200 ms below then cross the limit.
            play(c.allowedAfterMs - 100 - (fight.nowMs() - fight.timeOf("scene built")));
            EXPECT_FALSE(page->skipAllowed());
            play(200);
        }
        if (c.allowedAfterMs < 0) {
            play(20000);
            EXPECT_FALSE(page->skipAllowed());
        } else {
            EXPECT_TRUE(page->skipAllowed());
            EXPECT_NEAR(fight.timeOf("skip allowed") - fight.timeOf("scene built"), c.allowedAfterMs, 100);
            ASSERT_TRUE(engine::testing::tap(*stage, *button));
            // The route is logged by the tap itself, while the result page takes a few turns to
            // show.
            EXPECT_EQ(fight.texts("route"), Texts{"route 0701"});
            turns(3);
            EXPECT_EQ(ui->nowPageIndex(), "0701");
        }
        ui->swapPage("01");
        turns(3);
    }
}

TEST_F(FightPageTest, AReportHandedOverWhileAFightShowsIsPlayedFromItsStart) {
    push(fixture("quest"));
    play(4000);
    FightPage2* page = fightPage();
    ASSERT_NE(page, nullptr);
    // Created before the second push, so it holds the new fight from its first line and the
    // fixture's timeline gets nothing more.
    FightTimeline replay;
    push(fixture("fbsub"));
    // The page on show is kept and starts over with the new report; no second page is built.
    EXPECT_EQ(fightPage(), page);
    play(8000);
    EXPECT_EQ(replay.texts().front(), "fight type 92 rounds 1 plays 1 bg xianren");
    EXPECT_EQ(replay.texts("action"),
              (Texts{"action 0.0 skill 21020005 from 1:0 to 2:0", "action 0.1 skill 0 from 1:1 to 2:0"}));
    // The new report has one round. A line of round 1 could only come from the interrupted quest
    // fight.
    EXPECT_EQ(replay.texts("round 1"), Texts{});
    EXPECT_EQ(replay.texts("route"), Texts{"route 0701"});
    EXPECT_EQ(timeline.texts("route"), Texts{});
    ASSERT_NE(onBoard<FightResultPage>(), nullptr);
    EXPECT_EQ(onBoard<FightResultPage>()->report()->type, 92);
}

TEST_F(FightPageTest, CardsAreSharedByRoleAcrossRoundsAndFights) {
    push(fixture("quest"));
    play(3000);
    // The enemy at position 1 in round 0. It moves up to position 0 in round 1 and dies there,
    // which makes it a good card to follow.
    Frame* oneEye = fightPage()->enemyLineup().at(1);
    play(4000);  // round 1: the same member is in front
    EXPECT_EQ(fightPage()->enemyLineup().at(0), oneEye);
    play(8000);
    const std::size_t made = FightCache::instance().frames.size();
    // Two cards for the own side and three for the enemies met over the three rounds. Making a
    // card per line-up place would give eleven.
    EXPECT_EQ(made, 5u);
    push(fixture("quest"));
    play(3000);
    EXPECT_EQ(FightCache::instance().frames.size(), made);
    EXPECT_EQ(fightPage()->enemyLineup().at(1), oneEye);
    // The same card died in the first fight, so using it again must also bring it back to life.
    EXPECT_FALSE(oneEye->dead());
    // A card no line-up holds stays hidden.
    int hidden = 0;
    for (const auto& ref : FightCache::instance().frames)
        if (ref.get() && !ref->link()) {
            ++hidden;
            EXPECT_FALSE(ref->visible());
        }
    // The first line-up of the quest takes four of the five cards and leaves one over.
    EXPECT_EQ(hidden, 1);
}

TEST_F(FightPageTest, TheBadgeGoesToTheHigherMoraleAndANamelessSideHasNoPlate) {
    struct Case {
        int qishi1, qishi2;
        const char* name2;
        Texts shown;
    };
    // Equal morale gives the badge to team 1, and 40 against 50 gives it to team 2. An empty name
    // removes the plate and its morale line but not the badge.
    const Case cases[] = {
        {50, 50, "them", {"morale 1 50 us", "morale 2 50 them", "badge 1"}},
        {40, 50, "them", {"morale 1 40 us", "morale 2 50 them", "badge 2"}},
        {40, 50, "", {"morale 1 40 us", "badge 2"}},
    };
    for (const Case& c : cases) {
        FightTimeline fight;
        auto r = fixture("fbsub");
        auto& first = *r->rounds.at(0);
        first.team1.name = "us";
        first.team1.qishi = c.qishi1;
        first.team2.name = c.name2;
        first.team2.qishi = c.qishi2;
        push(r);
        play(2500);
        Texts shown;
        for (const auto& t : fight.texts())
            if (t.starts_with("morale") || t.starts_with("badge")) shown.push_back(t);
        EXPECT_EQ(shown, c.shown);
        // The badge stands beside the mover's plate, never over it.
        const FightPage2* page = fightPage();
        ASSERT_NE(page, nullptr);
        const int mover = c.qishi1 >= c.qishi2 ? 1 : 2;
        // In the third case the mover has no plate, so there is nothing to measure the badge
        // against.
        if (const auto* plate = page->moralePlate(mover)) {
            ASSERT_NE(page->badge(), nullptr);
            const auto badge = page->badge()->boundsIn(nullptr);
            const engine::display::DisplayObject* picture = nullptr;
            // The first image among the plate's children is its ground. The plate's own bounds
            // would take in its texts as well.
            for (int i = 0; i < plate->numChildren() && !picture; ++i)
                if (dynamic_cast<const engine::display::Image*>(plate->getChildAt(i))) picture = plate->getChildAt(i);
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(badge.intersection(picture->boundsIn(nullptr)).isEmpty()) << "badge " << mover;
            EXPECT_GE(badge.x, 0);
            EXPECT_LE(badge.right(), float(stage->stageWidth()));
        }
        ui->swapPage("01");
        turns(3);
    }
}

// On a stage smaller than the design the plates shrink with the layout: each stands centred
// down the stage, its morale read from the left on team 1's and from the right on team 2's.
TEST_F(FightPageTest, TheMoralePlatesFollowASmallerLayout) {
    // The size must be set and the ratio refreshed before the push, because the page lays itself
    // out when it is built.
    client::utils::Constants::StageWidth = 480;
    client::utils::Constants::StageHeight = 720;
    client::utils::Constants::refreshRatioScreen();
    auto r = fixture("fbsub");
    r->rounds.at(0)->team1.name = "us";
    r->rounds.at(0)->team2.name = "them";
    r->rounds.at(0)->team1.qishi = 40;
    r->rounds.at(0)->team2.qishi = 50;
    push(r);
    play(2500);
    const FightPage2* page = fightPage();
    ASSERT_NE(page, nullptr);
    for (int team : {1, 2}) {
        SCOPED_TRACE(team);
        const auto* plate = page->moralePlate(team);
        ASSERT_NE(plate, nullptr);
        const engine::display::DisplayObject* picture = nullptr;
        for (int i = 0; i < plate->numChildren() && !picture; ++i)
            if (dynamic_cast<const engine::display::Image*>(plate->getChildAt(i))) picture = plate->getChildAt(i);
        ASSERT_NE(picture, nullptr);
        const auto ground = picture->boundsIn(nullptr);
        // Half of the stage height of 720.
        EXPECT_NEAR(ground.y + ground.height / 2, 360, 0.01);
        const engine::display::TextField* morale = nullptr;
        for (int i = 0; i < plate->numChildren(); ++i)
            if (const auto* text = dynamic_cast<const engine::display::TextField*>(plate->getChildAt(i));
                text && text->text() == (team == 1 ? "40" : "50"))
                morale = text;
        ASSERT_NE(morale, nullptr);
        // 55 design pixels in from the edge it is read from.
        const auto box = morale->boundsIn(nullptr);
        if (team == 1)
            EXPECT_NEAR(box.x, ground.x + 55 * 0.75f, 0.01);
        else
            EXPECT_NEAR(box.right(), ground.right() - 55 * 0.75f, 0.01);
    }
}

TEST_F(FightPageTest, AFightWhoseAtlasesFailStillPlaysItsHitsAndHandsOver) {
    // Both files of each atlas are removed before the push, as the fight loads them when it
    // starts.
    for (const char* base : {"resources/ui/ui_fight", "resources/skills/bigskill/shouji01"})
        for (const char* ext : {".atf", ".xml"})
            std::filesystem::remove(dir / "app" / "andResources" / (std::string(base) + ext));
    auto r = fixture("fbsub");
    push(r);
    play(8000);
    EXPECT_EQ(timeline.texts("fight atlases"), Texts{"fight atlases no cards"});
    EXPECT_EQ(timeline.texts("page atlas failed"), Texts{"page atlas failed"});
    // The damage does not depend on the pictures: 180 - 100 = 80, and the next hit leaves -20.
    EXPECT_EQ(timeline.texts("hit"), (Texts{"hit 2:0 -100 hp 80", "hit 2:0 -100 hp -20"}));
    EXPECT_EQ(timeline.texts("route"), Texts{"route 0701"});
    EXPECT_EQ(ui->nowPageIndex(), "0701");
}

TEST_F(FightPageTest, AStoryChapterBeyondTheLastPlaysOnTheLastBackground) {
    // SetUp writes no atlas for this background. Chapter 40 must fall back to it and not ask for a
    // picture numbered 40.
    writeAtlas("ui_quest_bg_27");
    auto r = fixture("quest");
    r->extra["chapter"] = 40;
    push(r);
    EXPECT_EQ(timeline.texts().front(), "fight type 4 rounds 3 plays 3 bg 27");
    play(1000);
    EXPECT_TRUE(fightPage()->sceneBuilt());
}

TEST_F(FightPageTest, ReportsReachThePageThroughTheFightDataManager) {
    auto r = fixture("arena");
    // Set beforehand to show that taking in a new report clears it.
    data().fightData->replay = true;
    push(r);
    EXPECT_EQ(data().fightData->fightPeportData, r);
    EXPECT_FALSE(data().fightData->replay);
    EXPECT_EQ(ui->nowPageIndex(), "07");
    ASSERT_NE(fightPage(), nullptr);
    EXPECT_EQ(fightPage()->report()->type, 2);
}

TEST_F(FightPageTest, LeavingMidFightStopsItAndKeepsTheSharedCardsForTheNextFight) {
    push(fixture("quest"));
    play(3200);  // round 0 is playing
    ASSERT_EQ(timeline.texts("round 0 start").size(), 1u);
    ui->swapPage("01");
    play(15000);
    EXPECT_EQ(timeline.texts("route"), Texts{});
    EXPECT_EQ(timeline.texts("round 0 end"), Texts{});
    for (const auto& ref : FightCache::instance().frames) {
        // The cards outlive the page they were shown on: they have gone back to the cache's stash
        // and were not destroyed with the page's children.
        ASSERT_NE(ref.get(), nullptr);
        EXPECT_EQ(ref->parent(), &FightCache::instance().stash());
    }
    FightTimeline next;
    push(fixture("quest"));
    play(14000);
    // A complete run proves that the returned cards can still be played with.
    EXPECT_EQ(next.texts("route"), Texts{"route 0701"});
}

// What each fixture's fight shows, action by action.
TEST_F(FightPageTest, EveryFixturePlaysItsActionsHitsAndDeathsInOrder) {
    struct Case {
        const char* fixture;
        Texts shown;
    };
    // Hit points run on within a fight's list where the record says so: the tower's enemy stands
    // at 120 after round 0 and falls to -10 by a hit of 130 in round 1. The second round of kuafu
    // is a contest, so it shows no actions or hits.
    const Case cases[] = {
        {"arena",
         {"action 0.0 skill 0 from 2:0 mirrored to 1:0", "hit 1:0 -260 baoji hp 140",
          "action 0.1 skill 0 from 1:1 to 2:0", "hit 2:0 -40 hp 460", "action 0.2 skill 0 from 2:1 mirrored to 1:1",
          "hit 1:1 -400 hp -20", "death 1:1"}},
        {"robbery", {"action 0.0 skill 0 from 1:0 to 2:0", "hit 2:0 -160 baoji hp -10", "death 2:0"}},
        {"tower",
         {"action 0.0 skill 0 from 1:0 to 2:0", "hit 2:0 -100 hp 120", "action 0.1 skill 0 from 2:0 mirrored to 1:0",
          "hit 1:0 -30 hp 370", "action 1.0 skill 0 from 1:1 to 2:0", "hit 2:0 -130 baoji hp -10", "death 2:0"}},
        {"worldboss",
         {"action 0.0 skill 0 from 1:0 to 2:0", "hit 2:0 -880 baoji hp 99119", "action 0.1 skill 0 from 1:1 to 2:0",
          "hit 2:0 -640 hp 98479", "action 0.2 skill 2 from 2:0 mirrored to 1:0,1:1", "hit 1:0 -120 hp 280",
          "hit 1:1 -120 hp 260"}},
        {"kuafu", {"action 0.0 skill 0 from 1:0 to 2:0", "hit 2:0 -50 hp 250", "contest 1"}},
        {"fbsub",
         {"action 0.0 skill 21020005 from 1:0 to 2:0", "hit 2:0 -100 hp 80", "action 0.1 skill 0 from 1:1 to 2:0",
          "hit 2:0 -100 hp -20", "death 2:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        FightTimeline fight;
        push(fixture(c.fixture));
        play(15000);
        Texts shown;
        for (const auto& t : fight.texts())
            if (t.starts_with("action") || t.starts_with("hit") || t.starts_with("death") || t.starts_with("contest"))
                shown.push_back(t);
        EXPECT_EQ(shown, c.shown);
        ui->swapPage("01");
        turns(3);
    }
}

TEST_F(FightPageTest, TheClipEngineBannersLeadThroughTheFightEvenWithoutTheirClips) {
    // No clips are written for these banners. They must still finish and let the fight go on, or
    // it would stand still at banner 0.
    FightCache::instance().makeIntro = [](engine::display::DisplayObjectContainer& container) {
        return std::make_unique<client::fight::EffectSetIntro>(container);
    };
    push(fixture("tower"));
    play(12000);
    // Two rounds give three banners: the opening one and one for each round.
    EXPECT_EQ(timeline.texts("banner"), (Texts{"banner 0", "banner 1", "banner 2"}));
    EXPECT_EQ(timeline.texts("round").size(), 4u);
    EXPECT_EQ(timeline.texts("route"), Texts{"route 0701"});
}

TEST_F(FightPageTest, ABannerCutShortByANewReportStartsNothing) {
    FightCache::instance().makeIntro = [](engine::display::DisplayObjectContainer& container) {
        return std::make_unique<client::fight::EffectSetIntro>(container);
    };
    push(fixture("quest"));
    // Until the banner of round two shows; the new report comes while it runs.
    for (int i = 0; i < 500 && timeline.texts("banner 2").empty(); ++i) play(STEP_MS);
    ASSERT_EQ(timeline.texts("banner 2").size(), 1u);
    FightTimeline replay;
    push(fixture("fbsub"));
    play(8000);
    // If the old banner still reported its end, a further round would start and leave extra lines
    // here.
    EXPECT_EQ(replay.texts("round"), (Texts{"round 0 start", "round 0 end"}));
    EXPECT_EQ(replay.texts("route"), Texts{"route 0701"});
}

}  // namespace
