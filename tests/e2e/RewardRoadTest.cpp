// The rewards and sign-ins end to end on a headless stage against the local game world, by
// taps: a new captain opens the reward page from home, draws the lottery once and claims a
// prize; signs today in the month calendar and re-signs a missed day; and, coming back the
// next day, claims that day's seven-day prize; a skill and a crew member among an entry's prizes
// open their windows when tapped. The world's days run on a clock of the test.
#include <gtest/gtest.h>

#include "support/NewPlayerRoad.h"
#include "client/idea/activity/monthsign/MonthSignWindow.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/huodong/lt/LTHuodongData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/RewardHeaderList.h"
#include "client/ui/data/QianDaoManager.h"
#include "client/ui/displays/bag/LiBaoInfoWindow.h"
#include "client/ui/displays/chenghao/ChengHaoUpGrade.h"
#include "client/ui/displays/index/ActivityPanel.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"
#include "client/ui/displays/reward/ChouJiangCell.h"
#include "client/ui/displays/reward/RewardCell.h"
#include "client/ui/displays/reward/RewardPage.h"
#include "client/ui/kit/List.h"
#include "support/LocalTime.h"
#include "support/StageSearch.h"
#include "engine/testing/TouchHelpers.h"
#include "client/ui/components/ItemIcon2.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"

namespace {

using client::idea::activity::monthsign::MonthSignWindow;
using client::ui::components::KLPopUpManager;
using client::ui::displays::bag::LiBaoInfoWindow;
using client::ui::displays::index::FirstPage;
using client::ui::displays::qiandao::QianDaoPopWindow;
using client::ui::displays::reward::ChouJiangCell;
using client::ui::displays::reward::RewardCell;
using client::ui::displays::reward::RewardPage;
using Json = engine::codec::Json;

constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

// 12 March 2026, 10:00 local time.
std::int64_t twelfthOfMarch() { return testsupport::localMs(2026, 3, 12, 10); }

class RewardRoadTest : public e2e::NewPlayerRoad {
protected:
    RewardRoadTest() {
        packArt = true;
        startWorldClockAt(twelfthOfMarch());
    }
    // The received-items window once it has built, then closed by its OK button.
    std::vector<client::net::data::item::SimpleItemData> takeReceived() {
        EXPECT_TRUE(waitFor([] { return popUp<LiBaoInfoWindow>() && popUp<LiBaoInfoWindow>()->okButton(); }));
        LiBaoInfoWindow* shown = popUp<LiBaoInfoWindow>();
        if (!shown) return {};
        auto items = shown->items();
        EXPECT_EQ(shown->titleField()->text(), "获得物品");
        EXPECT_TRUE(tapOn(shown->okButton()));
        waitMs(200);
        return items;
    }
    // The topmost month calendar.
    static MonthSignWindow* calendar() {
        MonthSignWindow* top = nullptr;
        auto* layer = KLPopUpManager::popUpLayer();
        if (!layer) return nullptr;
        KLPopUpManager::findPopUp([&](const engine::display::DisplayObject& o) {
            if (auto* c = dynamic_cast<const MonthSignWindow*>(&o)) top = const_cast<MonthSignWindow*>(c);
            return false;
        });
        return top;
    }
};

TEST_F(RewardRoadTest, ACaptainDrawsTheLotteryClaimsAPrizeAndSignsIn) {
    reachHomePastTutorial("prize001");

    // The reward page opens on the lottery, the first activity with something to take.
    ASSERT_TRUE(tapHomeTool("btnReward"));
    ASSERT_TRUE(waitFor([&] { return page<RewardPage>() && page<RewardPage>()->pages().size() == 3; }));
    ASSERT_TRUE(settle());
    waitMs(300);
    RewardPage* rewards = page<RewardPage>();
    EXPECT_EQ(ui()->nowPageIndex(), "0901");
    EXPECT_EQ(rewards->currentPage(), 0);
    auto* lottery = dynamic_cast<ChouJiangCell*>(rewards->pages()[0]);
    ASSERT_NE(lottery, nullptr);
    ASSERT_NE(lottery->startButton(), nullptr);
    ASSERT_TRUE(lottery->startButton()->isEnabled());

    // One draw: the highlight runs, stops, and the prize shows a second later.
    ASSERT_TRUE(tapOn(lottery->startButton()));
    ASSERT_TRUE(waitFor([&] { return lottery->phase() == ChouJiangCell::Phase::SPINNING; }));
    ASSERT_EQ(commands(37, 2).size(), 1u);
    EXPECT_EQ(commands(37, 2).back(), (Json{{"huodongId", "3"}, {"index", "0"}}));
    waitMs(7000);
    const auto won = takeReceived();
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(lottery->phase(), ChouJiangCell::Phase::IDLE);

    // The claims: their header cell, then the first entry's button.
    ASSERT_TRUE(tapOn(rewards->header()->list()->cellAt(1)));
    waitMs(300);
    EXPECT_EQ(rewards->currentPage(), 1);
    auto* claims = dynamic_cast<RewardCell*>(rewards->pages()[1]);
    ASSERT_NE(claims, nullptr);
    ASSERT_TRUE(waitFor([&] { return claims->entryList() && claims->entryList()->cellAt(0); }));
    const int gold = data().player->yuanbao;
    client::ui::kit::Cell* first = claims->entryList()->cellAt(0);
    engine::ui::Button* take = nullptr;
    for (int i = 0; i < first->numChildren(); ++i)
        if (auto* button = dynamic_cast<engine::ui::Button*>(first->getChildAt(i))) take = button;
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(tapOn(take));
    const auto claimed = takeReceived();
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_EQ(claimed[0].itemid, -1);
    EXPECT_EQ(claimed[0].quantity, 100);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(waitFor([&] { return data().player->yuanbao == gold + 100; }));
    // The activity's update redrew the entry as taken.
    ASSERT_NE(claims->data(), nullptr);
    EXPECT_EQ(claims->data()->prizes.at(0)->state, 2);

    // Home, its activity panel, and the month calendar.
    ui()->swapPage("01");
    ASSERT_TRUE(tapHomeTool("btnBusiness"));
    waitMs(600);
    FirstPage* home = page<FirstPage>();
    ASSERT_NE(home->activityPanel(), nullptr);
    ASSERT_TRUE(tapOn(home->activityPanel()->monthButton()));
    ASSERT_TRUE(waitFor([] { return calendar() != nullptr && calendar()->dayCount() == 31; }));
    ASSERT_TRUE(settle());
    waitMs(300);
    MonthSignWindow* opened = calendar();
    ASSERT_FALSE(opened->signedDay(12));

    // Today: signed in this window at once, and a new calendar shows the server's month.
    ASSERT_TRUE(tapOn(opened->dayButton(12)));
    EXPECT_TRUE(opened->signedDay(12));
    ASSERT_TRUE(waitFor([&] { return calendar() != opened; }));
    ASSERT_EQ(commands(98, 2).size(), 1u);
    EXPECT_EQ(commands(98, 2).back(), (Json{{"sign", "normal"}}));
    ASSERT_TRUE(settle());
    waitMs(300);
    MonthSignWindow* signedOne = calendar();
    EXPECT_TRUE(signedOne->signedDay(12));
    EXPECT_EQ(signedOne->num(), 1);
    EXPECT_EQ(testsupport::allOn<MonthSignWindow>(*stage).size(), 1u) << "the new calendar took the old one's place";

    // A missed day, free while fewer than seven re-signs are made.
    ASSERT_TRUE(tapOn(signedOne->dayButton(3)));
    ASSERT_TRUE(waitFor([&] { return calendar() != signedOne; }));
    ASSERT_EQ(commands(98, 2).size(), 2u);
    EXPECT_EQ(commands(98, 2).back(), (Json{{"sign", "past"}, {"pday", 3}}));
    ASSERT_TRUE(settle());
    waitMs(300);
    EXPECT_TRUE(calendar()->signedDay(3));
    EXPECT_EQ(calendar()->num(), 2);
    EXPECT_EQ(calendar()->pdaynum(), 1);
    // A day still to come takes no tap.
    const std::size_t signs = commands(98, 2).size();
    ASSERT_TRUE(tapOn(calendar()->dayButton(20)));
    waitMs(200);
    EXPECT_EQ(commands(98, 2).size(), signs);
    EXPECT_EQ(testsupport::allOn<MonthSignWindow>(*stage).size(), 1u);

    // Five more missed days make seven in a row: the seven-day streak prize, and with it the
    // streak title, new to the captain, whose notice shows at once over the calendar.
    for (int day : {4, 5, 6, 7, 8}) {
        MonthSignWindow* before = calendar();
        ASSERT_TRUE(tapOn(before->dayButton(day))) << day;
        ASSERT_TRUE(waitFor([&] { return calendar() != before; })) << day;
        ASSERT_TRUE(settle());
        waitMs(300);
    }
    EXPECT_EQ(calendar()->num(), 7);
    using client::ui::displays::chenghao::ChengHaoUpGrade;
    ASSERT_TRUE(tapOn(calendar()->tierButton(0)));
    ASSERT_TRUE(framesUntil([] { return popUp<ChengHaoUpGrade>() != nullptr; }));
    EXPECT_EQ(commands(98, 2).back(), (Json{{"sign", "reward"}, {"rtype", 7}}));
    EXPECT_EQ(popUp<ChengHaoUpGrade>()->info().id, 107);
    EXPECT_EQ(popUp<ChengHaoUpGrade>()->info().level, 1);
    EXPECT_EQ(popUp<ChengHaoUpGrade>()->info().chenghaoName, "同盟战友");
    EXPECT_NE(calendar(), nullptr) << "the notice did not wait for the calendar to close";
    ASSERT_TRUE(tapWhenUp([] { return popUp<ChengHaoUpGrade>() ? popUp<ChengHaoUpGrade>()->okButton() : nullptr; }));
    ASSERT_TRUE(framesUntil([] { return popUp<ChengHaoUpGrade>() == nullptr; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(testsupport::allOn<MonthSignWindow>(*stage).size(), 1u);
    // Its close button closes the one calendar: no stale one beneath.
    ASSERT_TRUE(tapOn(calendar()->closeButton()));
    ASSERT_TRUE(waitFor([] { return calendar() == nullptr; }));
    // The streak prize's items came in their window, under the new calendar.
    const auto streak = takeReceived();
    ASSERT_FALSE(streak.empty());
    EXPECT_EQ(streak[0].itemid, -1);
    EXPECT_EQ(streak[0].quantity, 50);

    // The next day, coming back: the seven-day window opens on its own with two days to claim.
    stepWorldClock(DAY_MS);
    client::game::GameClient::inst().client()->modPlayer().requestEnterGame();
    ASSERT_TRUE(waitFor([] { return popUp<QianDaoPopWindow>() && popUp<QianDaoPopWindow>()->list(); }));
    ASSERT_TRUE(settle());
    waitMs(500);
    QianDaoPopWindow* week = popUp<QianDaoPopWindow>();
    ASSERT_EQ(week->list()->size(), 7u);
    EXPECT_EQ(week->list()->rows()[1].isQianDao, 1);
    EXPECT_EQ(week->list()->rows()[2].isQianDao, 0);
    engine::testing::validateAll(*stage);
    turn();
    client::ui::kit::Cell* second = week->list()->cellAt(1);
    ASSERT_NE(second, nullptr);
    // The day's claim picture is the row's last picture.
    engine::display::DisplayObject* picture = nullptr;
    for (int i = 0; i < second->numChildren(); ++i) picture = second->getChildAt(i);
    ASSERT_TRUE(tapOn(picture));
    ASSERT_TRUE(waitFor([&] { return !commands(3, 15).empty(); }));
    EXPECT_EQ(commands(3, 15).back(), (Json{{"day", 2}}));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(waitFor([&] { return week->list()->rows()[1].isQianDao == 2; }));
    EXPECT_EQ(data().manager<client::ui::data::QianDaoManager>().pop.get(), week);
}

// A new captain's first day: the seven-day sign-in window comes up with day one to claim, and
// a tap on its claim picture takes it.
class FirstDaySignInRoadTest : public RewardRoadTest {
protected:
    FirstDaySignInRoadTest() { closeSignIn = false; }
};

TEST_F(FirstDaySignInRoadTest, DayOneIsClaimedOnTheFirstDay) {
    reachHomePastTutorial("firstday");
    ASSERT_TRUE(waitFor([] { return popUp<QianDaoPopWindow>() && popUp<QianDaoPopWindow>()->list(); }));
    ASSERT_TRUE(settle());
    waitMs(500);
    QianDaoPopWindow* week = popUp<QianDaoPopWindow>();
    ASSERT_EQ(week->list()->size(), 7u);
    EXPECT_EQ(week->list()->rows()[0].isQianDao, 1);
    EXPECT_EQ(week->list()->rows()[1].isQianDao, 0);
    engine::testing::validateAll(*stage);
    turn();
    client::ui::kit::Cell* first = week->list()->cellAt(0);
    ASSERT_NE(first, nullptr);
    engine::display::DisplayObject* picture = nullptr;
    for (int i = 0; i < first->numChildren(); ++i) picture = first->getChildAt(i);
    ASSERT_TRUE(tapOn(picture));
    ASSERT_TRUE(waitFor([&] { return !commands(3, 15).empty(); }));
    EXPECT_EQ(commands(3, 15).back(), (Json{{"day", 1}}));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(waitFor([&] { return week->list()->rows()[0].isQianDao == 2; }));
}

// The opening prizes hold one more entry: a skill and a crew member.
class RewardPreviewRoadTest : public RewardRoadTest {
protected:
    static constexpr int SKILL = 21020001;
    static constexpr int CREW = 10000001;
    RewardPreviewRoadTest() {
        changeSeed([](Json& world) {
            world["rewards"]["activities"][0]["prizes"].push_back(
                {{"index", 5},
                 {"prizeType", "prize"},
                 {"level", 1},
                 {"times", 1},
                 {"desc", "新船员礼"},
                 {"prize", Json::array({{{"itemId", SKILL}, {"num", 1}}, {{"itemId", CREW}, {"num", 1}}})}});
        });
    }
};

// A tap on the skill's icon opens the skill's window at level 1 with its close button; a tap on
// the crew member's opens his window at level 1 with the close button alone.
TEST_F(RewardPreviewRoadTest, ASkillAndACrewMemberOfAPrizeOpenTheirWindowsOnATap) {
    using client::ui::components::ItemIcon2;
    using client::ui::displays::skill::SkillInfoPanel;
    using client::ui::displays::team::RoleInfoPanel;
    reachHomePastTutorial("prize003");
    ASSERT_TRUE(tapHomeTool("btnReward"));
    ASSERT_TRUE(waitFor([&] { return page<RewardPage>() && page<RewardPage>()->pages().size() == 3; }));
    ASSERT_TRUE(settle());
    waitMs(300);
    RewardPage* rewards = page<RewardPage>();
    ASSERT_TRUE(tapOn(rewards->header()->list()->cellAt(1)));
    waitMs(300);
    auto* claims = dynamic_cast<RewardCell*>(rewards->pages()[1]);
    ASSERT_NE(claims, nullptr);
    ASSERT_TRUE(waitFor([&] { return claims->entryList() && claims->entryList()->size() > 0; }));
    // The icon of an item in the new entry's row, at the top of the stage once in view.
    const auto iconOf = [&](int itemId) -> ItemIcon2* {
        auto* cell = rowWithText(*claims->entryList(), "新船员礼");
        if (!cell) return nullptr;
        engine::testing::validateAll(*stage);
        for (auto* icon : testsupport::allOn<ItemIcon2>(*cell))
            if (icon->itemId() == itemId) return icon;
        return nullptr;
    };
    ASSERT_TRUE(framesUntil([&] { return iconOf(SKILL) && iconOf(CREW); }));

    ASSERT_TRUE(tapWhenUp([&] { return iconOf(SKILL); }));
    ASSERT_TRUE(framesUntil([] { return popUp<SkillInfoPanel>() != nullptr; }));
    EXPECT_EQ(popUp<SkillInfoPanel>()->skill().itemid, SKILL);
    EXPECT_EQ(popUp<SkillInfoPanel>()->skill().level, 1);
    EXPECT_EQ(popUp<SkillInfoPanel>()->index(), 101) << "its close button";
    popUp<SkillInfoPanel>()->closeWindow();
    ASSERT_TRUE(framesUntil([] { return popUp<SkillInfoPanel>() == nullptr; }));

    ASSERT_TRUE(tapWhenUp([&] { return iconOf(CREW); }));
    ASSERT_TRUE(framesUntil([] { return popUp<RoleInfoPanel>() && popUp<RoleInfoPanel>()->closeOnlyButton(); }));
    const auto& role = popUp<RoleInfoPanel>()->role();
    EXPECT_EQ(role.role_id, CREW);
    EXPECT_EQ(role.level, 1);
    EXPECT_EQ(role.exp, 0);
    EXPECT_EQ(role.total_attr.atk, 60) << "the crew table's figures";
    EXPECT_EQ(popUp<RoleInfoPanel>()->type(), 1);
}

}  // namespace
