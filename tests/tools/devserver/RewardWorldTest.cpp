// The timed activities of the game world over real HTTP: the seeded claim, exchange and lottery
// activities with their time left on the world's clock, a claim that gives its items once, an
// exchange that spends its cost, lottery draws within the ring up to their count, and the home badge's
// count of what is ready.
#include <atomic>

#include "WorldFixture.h"
#include "support/LocalTime.h"

namespace {

using namespace worldtest;

constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

// The world's clock stands still unless a test moves it, so times left can be compared to the
// millisecond. Requests name an activity by id, and the state of a prize reads 0 while closed, 1
// when ready and 2 once taken.
class RewardWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the options already hold the clock when it runs. The
        // lambda reads now at each call, so a later change of now moves the world's time; now is
        // atomic because that call may come from another thread.
        options.worldClock = [this] { return now.load(); };
        GameWorldTest::SetUp();
        token = created("rewards1", "领奖人")["token"];
    }
    Json activities() {
        const Json batch = command(37, 1, token);
        const Json* list = find(batch, 37, 1);
        EXPECT_NE(list, nullptr) << batch.dump();
        // A missing answer is recorded as a failure but gives an empty list, so the caller's own
        // size check stops the test.
        return list ? (*list)["huodongs"] : Json::array();
    }
    static Json byId(const Json& list, int id) {
        for (const Json& a : list)
            if (a["id"] == id) return a;
        return Json::object();
    }
    Json take(int id, int index) {
        // Both numbers travel as text. For claims and exchanges the index counts from one, so
        // take(1, 1) is prizes[0] and take(1, 3) is prizes[2]; the lottery is drawn with index 0.
        return command(37, 2, token, {{"huodongId", std::to_string(id)}, {"index", std::to_string(index)}});
    }
    std::atomic<std::int64_t> now{1400000000000LL};
    std::string token;
};

TEST_F(RewardWorldTest, AClaimGivesItsItemsOnceAndTheBadgeCountsWhatIsReady) {
    const Json list = activities();
    ASSERT_EQ(list.size(), 3u) << list.dump();
    const Json claims = byId(list, 1);
    // This first look starts the seven days, and no time has passed on the clock since, so the
    // full 7 * DAY_MS is left.
    EXPECT_EQ(claims["remainTime"], 7 * DAY_MS) << "the activities start at the player's first look";
    EXPECT_EQ(claims["prizes"][0]["state"], 1);
    EXPECT_EQ(claims["prizes"][2]["state"], 0) << "level 10 is not reached";
    EXPECT_TRUE(byId(list, 3)["prizes"][0]["prizeType"] == "random");
    int ready = 0;
    // The badge must equal the sum of prizeNum over the activities. The sum is kept to show below
    // that one claim lowers it by exactly one.
    for (const Json& a : list) ready += a["prizeNum"].get<int>();
    EXPECT_EQ((*find(command(37, 4, token), 37, 4))["num"], ready);

    // One day and one second pass, so of seven days 6 * DAY_MS - 1000 must be left in the update
    // pushed with the claim.
    now += DAY_MS + 1000;
    const Json taken = take(1, 1);
    const Json* answer = find(taken, 37, 2);
    ASSERT_NE(answer, nullptr) << taken.dump();
    EXPECT_EQ((*answer)["id"], 1);
    EXPECT_EQ((*answer)["prizes"].size(), 2u);
    const Json* update = find(taken, 37, 3);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ((*update)["huodongs"][0]["prizes"][0]["state"], 2);
    EXPECT_EQ((*update)["huodongs"][0]["remainTime"], 6 * DAY_MS - 1000) << "time runs on the world's clock";
    const Json* stats = find(taken, 3, 4);
    ASSERT_NE(stats, nullptr) << "the gold comes as a stat push";
    EXPECT_EQ((*find(command(37, 4, token), 37, 4))["num"], ready - 1);

    const Json again = take(1, 1);
    // A refusal shows as a batch without the 37/2 answer; the second claim of the same entry must
    // not give its items again.
    EXPECT_EQ(find(again, 37, 2), nullptr) << again.dump();
    EXPECT_EQ(find(take(1, 3), 37, 2), nullptr) << "a closed entry is refused";
    EXPECT_EQ(find(take(99, 0), 37, 2), nullptr);
}

TEST_F(RewardWorldTest, AnExchangeSpendsItsCostAndTheLotteryDrawsWithinItsRing) {
    const Json exchanged = take(2, 1);
    ASSERT_NE(find(exchanged, 37, 2), nullptr) << exchanged.dump();
    const Json* item = find(exchanged, 7, 3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ((*item)["itemid"], 24000001);
    // The push after the exchange carries the new allowance: four more exchanges after this one.
    EXPECT_EQ((*find(exchanged, 37, 3))["huodongs"][0]["prizes"][0]["canGainNum"], 4);

    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) {
        const Json batch = take(3, 0);
        const Json* drawn = find(batch, 37, 2);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ((*drawn)["prizes"].size(), 8u);
        draws.push_back((*drawn)["index"]);
        // The draw is random, so only its range is checked: the index must point into the eight
        // prizes of the ring, 0 to 7.
        EXPECT_GE(draws.back(), 0);
        EXPECT_LT(draws.back(), 8);
    }
    EXPECT_EQ(find(take(3, 0), 37, 2), nullptr) << "five draws, then none";
    EXPECT_EQ(byId(activities(), 3)["prizes"][0]["state"], 2);
}

// 12 March 2026, 10:00 local time, and a day later.
std::int64_t twelfthOfMarch() { return testsupport::localMs(2026, 3, 12, 10); }

// Tests named with this fixture run at a fixed local date. The tests of the base fixture are not
// repeated here, since TEST_F binds each test to the one fixture it names.
class SignWorldTest : public RewardWorldTest {
protected:
    void SetUp() override {
        // The clock must stand on 12 March before the base SetUp creates the player, or the player
        // would start at the base's default time.
        now = twelfthOfMarch();
        RewardWorldTest::SetUp();
    }
    Json month(const Json& batch) {
        const Json* data = find(batch, 98, 2);
        // The answer to a signing is preferred, then that to opening the calendar. A refused
        // request has neither and gives an empty object, which the tests check with empty().
        if (!data) data = find(batch, 98, 1);
        return data ? *data : Json::object();
    }
    Json sign(const Json& payload) { return command(98, 2, token, payload); }
};

TEST_F(SignWorldTest, TheMonthCalendarSignsResignsAndPaysItsStreakPrizes) {
    Json open = month(command(98, 1, token));
    EXPECT_EQ(open["today"], 12);
    EXPECT_EQ(open["days"], 31);
    EXPECT_EQ(open["num"], 0);
    // The info field is JSON text inside the JSON answer, so it is parsed a second time; it has
    // one entry for each of March's 31 days.
    EXPECT_EQ(Json::parse(open["info"].get<std::string>()).size(), 31u);

    EXPECT_EQ(month(sign({{"sign", "normal"}}))["num"], 1);
    EXPECT_TRUE(month(sign({{"sign", "normal"}})).empty()) << "today once";
    EXPECT_TRUE(month(sign({{"sign", "past"}, {"pday", 13}})).empty()) << "no re-sign of a day to come";
    // Seven free re-signs, then 40 gold for the eighth and 80 for the ninth.
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(month(sign({{"sign", "past"}, {"pday", day}}))["pdaynum"], day);
    const Json eighth = sign({{"sign", "past"}, {"pday", 8}});
    // Today's signing and eight re-signs make nine, enough for the 7-day prize but not for the
    // 14-day one.
    EXPECT_EQ(month(eighth)["num"], 9);
    const Json* stat = find(eighth, 3, 4);
    ASSERT_NE(stat, nullptr) << "the eighth re-sign costs gold";

    // Nine days signed: the 7-day prize once, with its items and a title push.
    EXPECT_TRUE(month(sign({{"sign", "reward"}, {"rtype", 14}})).empty()) << "not enough days";
    const Json prize = sign({{"sign", "reward"}, {"rtype", 7}});
    const Json* items = find(prize, 98, 3);
    ASSERT_NE(items, nullptr) << prize.dump();
    EXPECT_EQ((*items)["items"].size(), 2u);
    const Json* title = find(prize, 31, 2);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ((*title)["id"], 107);
    EXPECT_EQ((*title)["level"], 1);
    // The reward field is JSON text too, and its keys are the day counts written as strings.
    EXPECT_EQ(Json::parse(month(prize)["reward"].get<std::string>())["7"], 1);
    EXPECT_TRUE(month(sign({{"sign", "reward"}, {"rtype", 7}})).empty()) << "once";
    EXPECT_TRUE(month(sign({{"sign", "bogus"}})).empty());

    // A new month starts afresh.
    now += 20LL * 24 * 3600 * 1000;
    // Twenty days after 12 March, 10:00, is 1 April: day 1 of a month of 30 days, with nothing
    // signed yet. The morning hour leaves room for a clock change.
    open = month(command(98, 1, token));
    EXPECT_EQ(open["today"], 1);
    EXPECT_EQ(open["days"], 30);
    EXPECT_EQ(open["num"], 0);
}

TEST_F(SignWorldTest, TheSevenDayStreakOpensADayADayAndComesBackWithTheReturningPlayer) {
    const Json entered = command(3, 3, token);
    const Json* first = find(entered, 3, 15);
    ASSERT_NE(first, nullptr) << "day one is there to claim on the first day";
    // One number for each of the seven days: 0 is not open yet, 1 is open to claim and 2 is
    // claimed.
    EXPECT_EQ((*first)["loginStat"], (Json{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_NE(find(command(3, 15, token, {{"day", 1}}), 3, 16), nullptr) << "day one is open at once";
    EXPECT_EQ(find(command(3, 15, token, {{"day", 1}}), 3, 16), nullptr) << "once";
    EXPECT_EQ(find(command(3, 15, token, {{"day", 2}}), 3, 16), nullptr) << "day two waits for tomorrow";
    // Entering pushes the list only while a day is left to claim; day one is taken and day two is
    // closed, so the push stays away.
    EXPECT_EQ(find(command(3, 3, token), 3, 15), nullptr) << "nothing left to claim today";

    now += 24LL * 3600 * 1000;
    const Json back = command(3, 3, token);
    const Json* list = find(back, 3, 15);
    ASSERT_NE(list, nullptr) << back.dump();
    // A day later, day one stays claimed and day two has opened, while the rest wait.
    EXPECT_EQ((*list)["loginStat"], (Json{2, 1, 0, 0, 0, 0, 0}));
    const Json claimed = command(3, 15, token, {{"day", 2}});
    ASSERT_NE(find(claimed, 3, 16), nullptr);
    EXPECT_EQ(*find(claimed, 3, 16), (Json{{"day", 2}, {"status", 2}}));
    EXPECT_NE(find(claimed, 7, 3), nullptr) << "the day's item comes with it";
}

}  // namespace
