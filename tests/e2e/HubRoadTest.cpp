// The activity hub end to end on a headless stage against the local game world, by taps: a
// captain of level 12 opens page "04" from the bottom bar at the noon meal, eats it, and takes
// the level prize of level 3 and the first day of his login streak from their cells, each
// reached by its icon on the header strip; he swipes the strip, signs the ship's maintenance
// and thanks a master; and he recharges for a month card through its prompt, buys the card and
// takes its first day's gold. The hub's queries go out in order by the captain's level; the
// level prizes above his level cannot be claimed, and a captain of level 35 takes all nine and
// the cell goes; the maintenance's flags follow the streak, and a second sign a day is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/NewPlayerRoad.h"
#include "support/PayingRoad.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/pop/ChongZhiPopWindow.h"
#include "client/ui/displays/pop/MonthCardPopWindow.h"
#include "client/ui/displays/pop/NoticePopWindow.h"
#include "client/ui/displays/qiyu/CanBaiCell.h"
#include "client/ui/displays/qiyu/ContinuousLandingCell.h"
#include "client/ui/displays/qiyu/LaMianCell.h"
#include "client/ui/displays/qiyu/LevelPrizeCell.h"
#include "client/ui/displays/qiyu/MonthCardCell.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/ZhiDianCell.h"
#include "client/ui/displays/qiyu/ZhiDianResultWindow.h"
#include "client/ui/kit/HubPages.h"
#include "client/ui/kit/List.h"
#include "engine/core/Trace.h"
#include "engine/testing/TouchHelpers.h"
#include "support/LocalTime.h"

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::CanBaiCell;
using client::ui::displays::qiyu::ContinuousLandingCell;
using client::ui::displays::qiyu::LaMianCell;
using client::ui::displays::qiyu::LevelPrizeCell;
using client::ui::displays::qiyu::MonthCardCell;
using client::ui::displays::qiyu::QiYuPage;
using client::ui::displays::qiyu::ZhiDianCell;
using client::ui::displays::qiyu::ZhiDianResultWindow;
using Json = engine::codec::Json;
namespace pop = client::ui::displays::pop;

using client::ui::data::qiyu::ActivityPage;

// 12 March 2026, 12:20 local time: the noon meal is served.
std::int64_t noonOfTheTwelfth() { return testsupport::localMs(2026, 3, 12, 12, 20); }

class HubRoadTest : public e2e::NewPlayerRoad {
protected:
    HubRoadTest() {
        packArt = true;
        seedPlayer({{"level", 12}});
        startWorldClockAt(noonOfTheTwelfth());
    }
    // Turns "04" to the first cell of a kind by a tap on its icon of the header strip.
    template <class Cell>
    Cell* turnTo(std::string_view type) {
        auto* hub = page<QiYuPage>();
        if (!hub) return nullptr;
        // Every opening query answered (a cell drawn before its record asks again), and the
        // strip listing every entry of the rebuilt page.
        if (!settle() || !framesUntil([&] {
                return !hub->pageRequested() && hub->pages() && hub->pages()->header() &&
                       hub->pages()->header()->row() &&
                       hub->pages()->header()->dataProvider().size() == QiYuPage::entries().size();
            }))
            return nullptr;
        const auto entries = QiYuPage::entries();
        std::size_t at = entries.size();
        for (std::size_t i = 0; i < entries.size() && at == entries.size(); ++i)
            if (entries[i].type == type) at = i;
        EXPECT_LT(at, entries.size()) << "no " << type << " entry";
        if (at == entries.size()) return nullptr;
        // The icon is found again on every frame: the strip refills while replies come in.
        EXPECT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
            auto* row = hub->pages() && hub->pages()->header() ? hub->pages()->header()->row() : nullptr;
            return row ? cellOf(*row, at) : nullptr;
        })) << "icon "
            << at << " takes no tap";
        Cell* shown = nullptr;
        framesUntil([&] { return (shown = dynamic_cast<Cell*>(hub->pages()->current())) != nullptr; });
        return shown;
    }
    // Taps the claim button of a row of a cell's list once it is up and takes the tap.
    template <class Row>
    bool tapRowButton(client::ui::kit::List<Row>& list, std::size_t row) {
        return tapWhenUp([&]() -> engine::display::DisplayObject* { return buttonOfRow(list, row); });
    }
    // The claim button of a row of a cell's list.
    template <class Row>
    engine::ui::Button* buttonOfRow(client::ui::kit::List<Row>& list, std::size_t row) {
        client::ui::kit::Cell* cell = cellOf(list, row);
        if (!cell) return nullptr;
        for (auto* button : testsupport::allOn<engine::ui::Button>(*cell)) return button;
        return nullptr;
    }
};

TEST_F(HubRoadTest, ACaptainEatsTheNoonMealAndTakesALevelPrizeAndADayOfHisStreak) {
    reachHomePastTutorial("hub001");
    ASSERT_TRUE(openFromBottomBar("04"));

    // The meal, at noon: eaten once, ten stamina more.
    auto* meal = turnTo<LaMianCell>(ClientDataType::LA_MIAN_DATA.text);
    ASSERT_NE(meal, nullptr);
    const int stamina = data().player->tili;
    ASSERT_TRUE(
        tapWhenUp([&] { return meal->eatButton() && meal->eatButton()->isEnabled() ? meal->eatButton() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !commands(18, 2).empty(); }));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(waitFor([&] { return data().player->tili == stamina + 10; }));

    // The level prize of level 3: 50 gold.
    auto* prizes = turnTo<LevelPrizeCell>(ClientDataType::LEVEL_PRIZE_DATA.text);
    ASSERT_NE(prizes, nullptr);
    ASSERT_TRUE(framesUntil([&] { return prizes->rows() && prizes->rows()->size() > 0; }));
    ASSERT_EQ(prizes->rows()->rows()[0].level, 3);
    const int gold = data().player->yuanbao;
    ASSERT_TRUE(tapRowButton(*prizes->rows(), 0));
    ASSERT_TRUE(waitFor([&] { return !commands(19, 2).empty(); }));
    EXPECT_EQ(commands(19, 2).back(), (Json{{"level", 3}}));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(waitFor([&] { return data().player->yuanbao == gold + 50; }));
    EXPECT_TRUE(noticed("获得50元宝"));

    // The login streak's first day.
    auto* streak = turnTo<ContinuousLandingCell>(ClientDataType::CONTINUOUS_LANDING_RESULT.text);
    ASSERT_NE(streak, nullptr);
    ASSERT_TRUE(framesUntil([&] { return streak->rows() && streak->rows()->size() > 0; }));
    EXPECT_EQ(streak->rows()->rows()[0].gainState, 1);
    const int goldBefore = data().player->yuanbao;
    ASSERT_TRUE(tapRowButton(*streak->rows(), 0));
    ASSERT_TRUE(waitFor([&] { return !commands(20, 12).empty(); }));
    EXPECT_EQ(commands(20, 12).back(), (Json{{"huoDongId", "new"}, {"pos", 1}}));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(framesUntil([&] { return streak->rows()->size() > 0 && streak->rows()->rows()[0].gainState == 2; }));
    EXPECT_GT(data().player->yuanbao, goldBefore);
}

TEST_F(HubRoadTest, ACaptainSwipesTheStripSignsTheShipsMaintenanceAndThanksAMaster) {
    reachHomePastTutorial("hub002");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* hub = page<QiYuPage>();
    ASSERT_NE(hub, nullptr);

    // The strip holds more icons than the stage is wide: a swipe moves it sideways.
    ASSERT_TRUE(settle());
    ASSERT_TRUE(framesUntil([&] { return !hub->pageRequested() && hub->pages()->header()->row(); }));
    auto* strip = hub->pages()->header()->row();
    engine::testing::validateAll(*stage);
    ASSERT_GT(strip->maxHorizontalScrollPosition(), 0) << QiYuPage::entries().size() << " icons";
    const float before = strip->horizontalScrollPosition();
    const engine::display::Point middle = engine::testing::stageCentre(*strip);
    engine::testing::drag(*stage, {middle.x + 150, middle.y}, {middle.x - 150, middle.y}, 12);
    EXPECT_TRUE(framesUntil([&] { return strip->horizontalScrollPosition() > before; }));

    // The ship maintenance: the first day of its plan.
    auto* maintenance = turnTo<CanBaiCell>(ClientDataType::CANBAI_QUERY_RESULT.text);
    ASSERT_NE(maintenance, nullptr);
    ASSERT_TRUE(tapWhenUp(
        [&]() -> engine::display::DisplayObject* { return maintenance->can() ? maintenance->button() : nullptr; }));
    ASSERT_TRUE(waitFor([&] { return !commands(22, 2).empty(); }));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(framesUntil([&] { return !maintenance->can(); })) << "once a day";

    // The first master's guidance is over: he is thanked, the result shows and his cell goes.
    auto* master = turnTo<ZhiDianCell>(ClientDataType::ZHIDIAN_DATA.text);
    ASSERT_NE(master, nullptr);
    ASSERT_EQ(master->zhiDianIndex(), 0);
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return master->thankButton(); }));
    ASSERT_TRUE(waitFor([&] { return !commands(23, 2).empty(); }));
    EXPECT_EQ(commands(23, 2).back(), (Json{{"index", 0}, {"doubling", 0}}));
    ASSERT_TRUE(waitFor([] { return popUp<ZhiDianResultWindow>() != nullptr; }));
    ASSERT_TRUE(tapWhenUp([]() -> engine::display::DisplayObject* {
        auto* result = popUp<ZhiDianResultWindow>();
        return result ? result->closeButton() : nullptr;
    })) << "the result window builds and closes";
    ASSERT_TRUE(settle());
    std::size_t masters = 0;
    for (const auto& entry : QiYuPage::entries()) masters += entry.page == ActivityPage::ZHI_DIAN ? 1 : 0;
    EXPECT_EQ(masters, 1u) << "the other master still guides";
    std::vector<int> places;
    for (auto* cell : hub->pages()->cells())
        if (auto* left = dynamic_cast<ZhiDianCell*>(cell)) places.push_back(left->zhiDianIndex());
    EXPECT_EQ(places, std::vector<int>{0}) << "his place in the list is the first now, as the world numbers it";
    EXPECT_EQ(hub->pages()->header()->dataProvider().size(), QiYuPage::entries().size());
}

// A thanks the world does not take (its answer says `succ` false) keeps the master: his entry,
// his cell and his place stay, no result window opens, and the player is told.
TEST_F(HubRoadTest, AThanksTheWorldDoesNotTakeKeepsTheMasterAndSaysSo) {
    reachHomePastTutorial("hub004");
    const devserver::Handler world = server.handler("/cmd.php");
    server.setHandler("/cmd.php", [world](const devserver::RecordedRequest& r) {
        if (r.queryValue("moduleId") != "23" || r.queryValue("actId") != "2") return world(r);
        const Json refused =
            Json::array({{{"mod", 23},
                          {"act", 2},
                          {"data", {{"index", 0}, {"npc", 1}, {"succ", false}, {"expGains", Json::array()}}}}});
        devserver::Reply reply;
        reply.body = refused.dump();
        return reply;
    });
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* hub = page<QiYuPage>();
    ASSERT_NE(hub, nullptr);
    const auto masters = [] {
        std::size_t count = 0;
        for (const auto& entry : QiYuPage::entries()) count += entry.page == ActivityPage::ZHI_DIAN ? 1 : 0;
        return count;
    };
    auto* master = turnTo<ZhiDianCell>(ClientDataType::ZHIDIAN_DATA.text);
    ASSERT_NE(master, nullptr);
    const std::size_t before = masters();
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return master->thankButton(); }));
    ASSERT_TRUE(waitFor([&] { return !commands(23, 2).empty(); }));
    ASSERT_TRUE(settle());
    waitMs(500);
    EXPECT_TRUE(noticed(client::ui::data::QiYuDataManager::ZHIDIAN_FAILED_NOTICE));
    EXPECT_EQ(popUp<ZhiDianResultWindow>(), nullptr);
    EXPECT_EQ(masters(), before) << "the entry stays with the server's";
    std::vector<int> places;
    for (auto* cell : hub->pages()->cells())
        if (auto* left = dynamic_cast<ZhiDianCell*>(cell)) places.push_back(left->zhiDianIndex());
    ASSERT_EQ(places.size(), before) << "every master keeps his cell";
    EXPECT_EQ(places.front(), 0);
}

// The hub's queries at each opening, in the order the client sends them: the seven without a
// level gate, the login streak's only while no streak is stored (the first opening), the
// cultivation's from level 14 and the fishing's from level 20. The hub reads the level the
// client holds, which the road raises between visits.
TEST_F(HubRoadTest, TheHubAsksItsQueriesInOrderAndByTheCaptainsLevel) {
    // Each command the client sends, as "module/action", from its request's trace.
    struct SentCommands {
        std::vector<std::string> sent;
        engine::core::Trace::Sink previous;
        SentCommands() {
            previous = engine::core::Trace::setSink([this](const std::string& line) {
                const std::string mark = "/cmd.php?moduleId=";
                const std::size_t at = line.find(mark);
                if (line.rfind("http POST ", 0) == 0 && at != std::string::npos) {
                    const std::size_t from = at + mark.size();
                    const std::size_t action = line.find("&actId=", from);
                    if (action != std::string::npos)
                        sent.push_back(line.substr(from, action - from) + "/" +
                                       line.substr(action + 7, line.find('&', action + 7) - action - 7));
                }
                if (previous) previous(line);
            });
        }
        ~SentCommands() { engine::core::Trace::setSink(previous); }
    };
    reachHomePastTutorial("hub007");
    const std::set<std::string> queries = {"23/1", "19/1", "26/1",  "20/11", "20/1",
                                           "33/1", "3/20", "28/11", "28/21", "28/31"};
    SentCommands commandsSent;
    // The opening's queries: from its first, the guidance's, to its last, the invitation's (a
    // cell's own late query of the last visit may go out before them).
    const auto askedOnOpening = [&](int level) {
        data().player->level = level;
        const std::size_t from = commandsSent.sent.size();
        EXPECT_TRUE(goHome());
        EXPECT_TRUE(openFromBottomBar("04"));
        EXPECT_TRUE(settle());
        const auto& sent = commandsSent.sent;
        std::vector<std::string> asked;
        auto at = std::find(sent.begin() + std::ptrdiff_t(from), sent.end(), "23/1");
        for (; at != sent.end() && (asked.empty() || asked.back() != "28/31"); ++at)
            if (queries.count(*at)) asked.push_back(*at);
        return asked;
    };
    using Asked = std::vector<std::string>;
    EXPECT_EQ(askedOnOpening(12), (Asked{"23/1", "19/1", "26/1", "20/11", "20/1", "28/11", "28/21", "28/31"}));
    EXPECT_EQ(askedOnOpening(14), (Asked{"23/1", "19/1", "26/1", "20/1", "3/20", "28/11", "28/21", "28/31"}));
    EXPECT_EQ(askedOnOpening(20), (Asked{"23/1", "19/1", "26/1", "20/1", "33/1", "3/20", "28/11", "28/21", "28/31"}));
}

// The ship maintenance's flags and caption follow the streak: the first plan's three days before
// and after the day's maintenance, then a second tap that day only tells the captain so; a
// record of a longer plan shows its own heading and flags, the last day's flag always its own.
TEST_F(HubRoadTest, TheMaintenanceFlagsFollowTheStreakAndASecondTapADayOnlyTellsSo) {
    reachHomePastTutorial("hub006");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* maintenance = turnTo<CanBaiCell>(ClientDataType::CANBAI_QUERY_RESULT.text);
    ASSERT_NE(maintenance, nullptr);
    ASSERT_TRUE(framesUntil([&] { return maintenance->can() && maintenance->caption(); }));
    using Flags = std::vector<std::string>;
    EXPECT_EQ(maintenance->flags(), (Flags{"flag_bg_down", "flag_bg_down", "flag_bg_end"}));
    EXPECT_EQ(maintenance->caption()->text(), "已养护0/3次");
    EXPECT_EQ(maintenance->headingLine()->text(), "养护三天，小有收获");

    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return maintenance->button(); }));
    ASSERT_TRUE(waitFor([&] { return commands(22, 2).size() == 1u; }));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(framesUntil([&] { return !maintenance->can(); }));
    EXPECT_EQ(maintenance->flags(), (Flags{"flag_bg", "flag_bg_down", "flag_bg_end"}));
    EXPECT_EQ(maintenance->caption()->text(), "已养护1/3次");

    ASSERT_TRUE(maintenance->button()->isEnabled()) << "the button is never disabled";
    ASSERT_TRUE(tapOn(maintenance->button()));
    EXPECT_TRUE(noticed(CanBaiCell::DONE_NOTICE));
    ASSERT_TRUE(settle());
    EXPECT_EQ(commands(22, 2).size(), 1u) << "nothing more is sent";

    struct Case {
        int plan, days;
        const char* heading;
        const char* caption;
        Flags flags;
    };
    const Case cases[] = {
        {3,
         2,
         "养护六天，超值收获",
         "已养护2/6次",
         {"flag_bg", "flag_bg", "flag_bg_down", "flag_bg_down", "flag_bg_down", "flag_bg_end"}},
        {2, 5, "养护五天，回报丰盛", "已养护5/5次", {"flag_bg", "flag_bg", "flag_bg", "flag_bg", "flag_bg_end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        auto record = std::make_shared<client::net::data::huodong::CanBaiQueryResult>();
        record->fromObject(Json{{"id", c.plan}, {"days", c.days}, {"can", false}});
        client::croe::GameHandle::getInstance().sendDataToUI(ClientDataType::CANBAI_QUERY_RESULT, record);
        EXPECT_EQ(maintenance->headingLine()->text(), c.heading);
        EXPECT_EQ(maintenance->caption()->text(), c.caption);
        EXPECT_EQ(maintenance->flags(), c.flags);
    }
}

// The level prizes' buttons: enabled up to the captain's level (12), disabled above it, where a
// tap sends nothing.
TEST_F(HubRoadTest, ALevelPrizeAboveTheCaptainsLevelCannotBeClaimed) {
    reachHomePastTutorial("hub004");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* prizes = turnTo<LevelPrizeCell>(ClientDataType::LEVEL_PRIZE_DATA.text);
    ASSERT_NE(prizes, nullptr);
    ASSERT_TRUE(framesUntil([&] { return prizes->rows() && prizes->rows()->size() == 9; }));
    for (std::size_t i = 0; i < 9; ++i) {
        const int level = prizes->rows()->rows()[i].level;
        engine::ui::Button* button = buttonOfRow(*prizes->rows(), i);
        ASSERT_NE(button, nullptr) << level;
        EXPECT_EQ(button->isEnabled(), level <= 12) << level;
    }
    ASSERT_NE(buttonOfRow(*prizes->rows(), 3), nullptr);
    EXPECT_EQ(prizes->rows()->rows()[3].level, 15);
    tapOn(buttonOfRow(*prizes->rows(), 3));
    settle();
    EXPECT_TRUE(commands(19, 2).empty());
}

// A captain of level 35 takes the nine level prizes one by one: the ninth takes the cell off
// the hub, its icon off the strip, and the next cell comes into view.
class LevelPrizesRoadTest : public HubRoadTest {
protected:
    LevelPrizesRoadTest() { seedPlayer({{"level", 35}}); }
};

TEST_F(LevelPrizesRoadTest, TheNinthClaimTakesTheCellOffTheHub) {
    reachHomePastTutorial("hub005");
    ASSERT_TRUE(openFromBottomBar("04"));
    auto* hub = page<QiYuPage>();
    auto* prizes = turnTo<LevelPrizeCell>(ClientDataType::LEVEL_PRIZE_DATA.text);
    ASSERT_NE(prizes, nullptr);
    const int at = hub->pages()->currentPage();
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(framesUntil([&] { return prizes->rows() && prizes->rows()->size() == 9; }));
        ASSERT_TRUE(tapRowButton(*prizes->rows(), i));
        ASSERT_TRUE(waitFor([&] { return commands(19, 2).size() == i + 1; }));
        ASSERT_TRUE(settle());
        if (i < 8) {
            ASSERT_EQ(hub->pages()->current(), prizes) << "the cell stays while a prize is left";
        }
    }
    ASSERT_TRUE(framesUntil([&] { return hub->pages()->current() != prizes; }));
    for (auto* cell : hub->pages()->cells()) EXPECT_EQ(dynamic_cast<LevelPrizeCell*>(cell), nullptr);
    EXPECT_EQ(hub->pages()->currentPage(), at) << "the next cell moved into its place";
    for (const auto& entry : QiYuPage::entries()) EXPECT_NE(entry.type, ClientDataType::LEVEL_PRIZE_DATA.text);
    EXPECT_EQ(hub->pages()->header()->dataProvider().size(), QiYuPage::entries().size());
    EXPECT_EQ(commands(19, 2).back(), (Json{{"level", 35}}));
}

// A captain with the development payment service: he pays from his platform coins.
class HubMonthCardRoadTest : public e2e::PayingRoad<HubRoadTest> {};

TEST_F(HubMonthCardRoadTest, ACaptainRechargesForAMonthCardBuysItAndTakesItsGold) {
    reachHomePastTutorial("hub003");
    ASSERT_TRUE(openFromBottomBar("04"));

    // Nothing recharged this month: the 30-yuan card's buy button opens the recharge prompt,
    // whose pay button opens the recharge window.
    auto* card = turnTo<MonthCardCell>(ClientDataType::MONTH_CARD_QUERY.text);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(framesUntil([&] { return card->offersShown(); }));
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return card->buyButton(30); }));
    ASSERT_TRUE(tapWhenUp([]() -> engine::display::DisplayObject* {
        auto* prompt = popUp<pop::MonthCardPopWindow>();
        return prompt ? prompt->payButton() : nullptr;
    })) << "the prompt builds its buttons";
    EXPECT_TRUE(commands(28, 22).empty()) << "no purchase without the month's recharge";

    // The 30-yuan tier, paid from the platform coins on the confirm page.
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
        auto* window = popUp<pop::ChongZhiPopWindow>();
        auto* tiers = window ? window->tierList() : nullptr;
        auto* row = tiers ? rowWhere(*tiers, [](const auto& tier) { return tier && tier->value == 30; }) : nullptr;
        return row ? testsupport::findOn<client::ui::components::KLButton>(*row) : nullptr;
    }));
    // Not the richest tier: the doubling prompt, whose own button pays the tier tapped.
    EXPECT_EQ(payTappedTierThroughTheDoublingPrompt(), "成功充值315元宝");

    // The recharge window closed, back to "04" from home: the month's recharge now reaches
    // the card, which is bought.
    ASSERT_TRUE(waitFor([] { return popUp<pop::NoticePopWindow>() == nullptr; }));
    ASSERT_TRUE(tapWhenUp([]() -> engine::display::DisplayObject* {
        auto* window = popUp<pop::ChongZhiPopWindow>();
        return window ? window->closeButton() : nullptr;
    }));
    ASSERT_TRUE(waitFor([] { return popUp<pop::ChongZhiPopWindow>() == nullptr; }));
    ASSERT_TRUE(goHome());
    ASSERT_TRUE(openFromBottomBar("04"));
    card = turnTo<MonthCardCell>(ClientDataType::MONTH_CARD_QUERY.text);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(framesUntil([&] { return card->rechargeText() && card->rechargeText()->text() == "300"; }));
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* { return card->buyButton(30); }));
    ASSERT_TRUE(waitFor([&] { return !commands(28, 22).empty(); }));
    EXPECT_EQ(commands(28, 22).back(), (Json{{"amount", 30}}));
    ASSERT_TRUE(settle());

    // The card owned: its claim button takes the day's 100 gold, once.
    ASSERT_TRUE(framesUntil([&] { return !card->offersShown(); }));
    EXPECT_EQ(card->timeText()->text().rfind("月卡有效时间剩余", 0), 0u) << card->timeText()->text();
    const int gold = data().player->yuanbao;
    ASSERT_TRUE(tapWhenUp([&]() -> engine::display::DisplayObject* {
        auto* claim = card->claimButton();
        return claim && claim->visible() && claim->isEnabled() ? claim : nullptr;
    }));
    ASSERT_TRUE(waitFor([&] { return !commands(28, 23).empty(); }));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(noticed(MonthCardCell::CLAIMED_NOTICE));
    EXPECT_TRUE(waitFor([&] { return data().player->yuanbao == gold + 100; }));
    EXPECT_FALSE(card->claimButton()->isEnabled()) << "once a day";
}

}  // namespace
