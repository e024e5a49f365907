// The crew-obtained view "06010105" on a headless stage on the manual clock: the recruit's
// picture for a new and an owned member, the bonus roulette's steps and timings, the reward
// lines of each kind of won item, and where its buttons lead.
#include <gtest/gtest.h>

#include "client/common/TimerManager.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/ui/components/KLButton.h"
#include "engine/display/Image.h"
#include "client/ui/components/TeamRoleView.h"
#include "client/ui/data/RoleDataManger.h"
#include "client/ui/displays/team/RoleGetView.h"
#include "support/RoadFixture.h"

namespace {

using client::net::data::cashshop::RecruitRes;
using client::ui::displays::team::RoleGetView;
using Json = engine::codec::Json;
using Phase = RoleGetView::Phase;

// A bare page that SetUp registers under the ids the tests travel through, so a tap's destination
// can be read from nowPageIndex() without building a real screen.
struct PageProbe : uitest::Probe {
    PageProbe() : Probe(std::vector<std::string>{"ui_team"}) {}
};

// Parses a record the way a reply would be. The check is not fatal: a record that fails to parse
// marks the test as failed, and the partly filled result is still returned.
RecruitRes result(const Json& record) {
    RecruitRes res;
    EXPECT_TRUE(res.fromObject(record));
    return res;
}

// The won item is the one at index pos of this list: pos 2 is item 11000005 with quantity 4, while
// pos 9 lies past the last index, 5.
Json sixItems(int pos) {
    return {{"pos", pos},
            {"items",
             {{{"itemid", -1}, {"quantity", 50}},
              {{"itemid", -2}, {"quantity", 3000}},
              {{"itemid", 11000005}, {"quantity", 4}},
              {{"itemid", 21010001}, {"quantity", 1}},
              {{"itemid", 22010001}, {"quantity", 1}},
              {{"itemid", 11000006}, {"quantity", 2}}}}};
}

class RoleGetViewTest : public testsupport::RoadFixture {
protected:
    // Both flags are set in the constructor because gtest runs it before SetUp, where the base
    // fixture does its work.
    RoleGetViewTest() {
        packArt = true;
        iconPictures = true;
    }
    void SetUp() override {
        RoadFixture::SetUp();
        startGame();
        // "0101" and "06" are the pages the view returns to, and "02" is the one open() switches
        // away from. They are registered after startGame(), which comes before any use of ui().
        for (const char* id : {"0101", "06", "02"})
            ui()->registerUiType(id, {client::ui::data::PageClass::of<PageProbe>("PageProbe")});
    }
    // Brings the view up and feeds it a result; from is the page that the continue button and the
    // figure lead back to. Returns null with a failure recorded when no view is on stage, so
    // callers assert on the pointer before using it.
    RoleGetView* open(const RecruitRes& res, const std::string& from = "0101") {
        // A view is made by a switch from another page.
        ui()->swapPage("02");
        waitMs(200);
        ui()->swapPage("06010105");
        RoleGetView* view = RoleGetView::onStage();
        EXPECT_NE(view, nullptr);
        if (!view) return nullptr;
        // The data goes in once the view is on stage, and the wait lets the manual clock run
        // before a test calls reveal().
        view->setData("", res);
        view->fromPage = from;
        waitMs(300);
        return view;
    }
};

TEST_F(RoleGetViewTest, EachKindOfWonItemHasItsRewardLines) {
    struct Case {
        // Ids -1 and -2 have a title of their own, and the other kinds share one. The line differs
        // too: 11000005 is worded as souls of a member with spaces around the count's neighbours,
        // while 10000006 is named alone.
        long long id;
        int quantity;
        const char* title;
        const char* line;
    } cases[] = {
        {-1, 50, "招募送元宝活动奖励", "奖励50元宝"},
        {-2, 3000, "招募送银币活动奖励", "奖励3000银币"},
        {11000005, 4, "招募送魂魄活动奖励", "奖励海鸥 灵魂 4 个"},
        {21010001, 1, "招募送魂魄活动奖励", "奖励横扫 1 个"},
        {10000006, 1, "招募送魂魄活动奖励", "奖励黑鳍 1 个"},
    };
    for (const Case& c : cases) {
        const auto [title, line] = RoleGetView::rewardLines(c.id, c.quantity);
        EXPECT_EQ(title, c.title) << c.id;
        EXPECT_EQ(line, c.line) << c.id;
    }
}

TEST_F(RoleGetViewTest, ANewMemberShowsItsBondsAndAnOwnedOneItsSouls) {
    // The recruit from souls carries no role: the table's base values at level 1.
    RoleGetView* view = open(result({{"item_id", 10000005}, {"is_soul", 0}, {"item_count", 1}}));
    ASSERT_NE(view, nullptr);
    // Having data is not enough to show the view: it stays hidden until reveal().
    EXPECT_FALSE(view->visible());
    view->reveal();
    EXPECT_TRUE(view->buttonsShown());
    EXPECT_EQ(view->face().bonds().size(), 3u);
    EXPECT_TRUE(view->face().soulsText().empty());
    const auto base = client::croe::GameHandle::getInstance().data().roleData->roleRow(10000005);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(view->face().attributes()[0], std::to_string(base->hp));
    ASSERT_TRUE(tapOn(view->continueButton()));
    waitMs(300);
    EXPECT_EQ(ui()->nowPageIndex(), "0101");

    // This record carries a role, so the hp shown is that role's total of 1234 and not the table's
    // base value. With is_soul set, the souls text with the count of 30 takes the place of the
    // bonds.
    view = open(result({{"item_id", 10000005},
                        {"is_soul", 1},
                        {"item_count", 30},
                        {"role", {{"role_id", 10000005}, {"level", 12}, {"total_attr", {{"hp", 1234}, {"atk", 1}}}}}}),
                "06");
    ASSERT_NE(view, nullptr);
    view->reveal();
    EXPECT_TRUE(view->face().bonds().empty());
    EXPECT_EQ(view->face().soulsText(), "已拥有此船员，自动转为灵魂\n获得灵魂数量：30");
    EXPECT_EQ(view->face().attributes()[0], "1234");
    // The figure takes taps as the continue button does: back to the cash shop.
    ASSERT_TRUE(tapOn(view->face().figureArea()));
    waitMs(300);
    EXPECT_EQ(ui()->nowPageIndex(), "06");
}

TEST_F(RoleGetViewTest, TheRouletteJumpsTwentyTimesLandsOnTheWonItemAndShowsItLater) {
    RoleGetView* view = open(result({{"item_id", 10000006}, {"bonus", sixItems(2)}}), "06");
    ASSERT_NE(view, nullptr);
    view->reveal();
    EXPECT_FALSE(view->buttonsShown());
    view->startSoulSelectAnimation();
    // The first jump at once, then one every 100 ms.
    EXPECT_EQ(view->highlights().size(), 1u);
    EXPECT_EQ(view->phase(), Phase::Rolling);
    // The extra 50 ms keeps the check between two steps: the one at the start plus those at 100 to
    // 1000 ms make 11.
    waitMs(1050);
    EXPECT_EQ(view->highlights().size(), 11u);
    waitMs(1000);
    // At 2050 ms the start and twenty steps make 21 entries, and the last one is the won index, 2.
    // The buttons stay hidden until the result phase, which the next 400 ms reach without another
    // step.
    ASSERT_EQ(view->highlights().size(), 21u);
    EXPECT_EQ(view->highlights().back(), 2);
    EXPECT_EQ(view->phase(), Phase::Landed);
    EXPECT_FALSE(view->buttonsShown());
    waitMs(400);
    EXPECT_EQ(view->highlights().size(), 21u);
    EXPECT_EQ(view->phase(), Phase::Result);
    EXPECT_TRUE(view->buttonsShown());
    EXPECT_EQ(view->shownReward(), (std::pair<std::string, std::string>{"招募送魂魄活动奖励", "奖励海鸥 灵魂 4 个"}));
    // The view came from "06", yet the crew button goes to "0101": it does not follow fromPage.
    ASSERT_TRUE(tapOn(view->crewButton()));
    waitMs(300);
    EXPECT_EQ(ui()->nowPageIndex(), "0101");
}

TEST_F(RoleGetViewTest, ABonusThatCannotBeRolledShowsItsRewardAtOnceAndLeavingStopsTheRoll) {
    // Three items: no roulette, the won item at once.
    RoleGetView* view = open(result({{"item_id", 10000006},
                                     {"bonus",
                                      {{"pos", 0},
                                       {"items",
                                        {{{"itemid", -1}, {"quantity", 8}},
                                         {{"itemid", -2}, {"quantity", 1}},
                                         {{"itemid", -2}, {"quantity", 2}}}}}}}));
    ASSERT_NE(view, nullptr);
    view->reveal();
    view->startSoulSelectAnimation();
    EXPECT_EQ(view->phase(), Phase::Result);
    EXPECT_TRUE(view->highlights().empty());
    EXPECT_EQ(view->shownReward().second, "奖励8元宝");

    // A won index outside the list: no bonus at all.
    view = open(result({{"item_id", 10000006}, {"bonus", sixItems(9)}}));
    ASSERT_NE(view, nullptr);
    view->reveal();
    EXPECT_TRUE(view->buttonsShown());
    // With the bonus dropped, starting the animation changes nothing and the phase stays Shown.
    view->startSoulSelectAnimation();
    EXPECT_EQ(view->phase(), Phase::Shown);

    // Leaving while the highlight runs: nothing of the roll runs after the view.
    view = open(result({{"item_id", 10000006}, {"bonus", sixItems(1)}}));
    ASSERT_NE(view, nullptr);
    view->reveal();
    view->startSoulSelectAnimation();
    waitMs(500);
    // The reference reads as null once the view is gone, whereas the raw pointer must not be used
    // after the tap below.
    const engine::core::NodeRef<RoleGetView> left(view);
    // Counted while the roll is running, so the count afterwards must be lower by exactly the one
    // timer that left with the view.
    const std::size_t ticker = client::common::TimerManager::getInstance().size();
    ASSERT_TRUE(tapOn(view->face().figureArea()));
    // Longer than the whole roll and its landing pause, so a step left behind would have had time
    // to run.
    waitMs(3000);
    EXPECT_EQ(ui()->nowPageIndex(), "0101");
    EXPECT_EQ(left.get(), nullptr);
    EXPECT_EQ(client::common::TimerManager::getInstance().size(), ticker - 1);
}

TEST_F(RoleGetViewTest, TheRecruitEffectHandsOverToTheView) {
    auto card = std::make_shared<RecruitRes>(result({{"item_id", 10000005}, {"is_soul", 0}, {"item_count", 1}}));
    // Here nothing calls setData or reveal: showRecruit alone puts the view on stage, sets its
    // return page and later makes it visible.
    client::croe::GameHandle::getInstance().data().roleData->showRecruit(card);
    RoleGetView* view = RoleGetView::onStage();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->fromPage, "0101");
    waitMs(300);
    EXPECT_FALSE(view->visible());
    // The effect plays out, then the view shows with its buttons.
    ASSERT_TRUE(waitFor([&] { return RoleGetView::onStage() && RoleGetView::onStage()->visible(); }, 10000));
    EXPECT_TRUE(RoleGetView::onStage()->buttonsShown());
}

}  // namespace
