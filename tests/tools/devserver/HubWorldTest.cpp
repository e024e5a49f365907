// The activity hub's welfare in the game world over real HTTP, on the world's clock in local
// time: the meals by the hour, once each a day; the level prizes by the player's level, once
// each; the login streak's days, claimable one local day after another, once each; and the
// ship maintenance, once a local day, its plan started again after a missed day; the masters'
// guidance, thanked once its time is over; the month cards, bought with the month's recharge
// and paying their gold once a day; the spending rebate's window and tiers; the invitation
// code and its tiers by the invitees' levels.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "WorldFixture.h"
#include "devserver/Secrets.h"
#include "support/LocalTime.h"

namespace {

using namespace worldtest;

// Moves the world's clock by hand and checks which claims on the activity hub are paid, which are
// refused, and when they open again. The world reads the fixture's time through a callback, so a
// test jumps hours or days by changing one value, without a restart. A claim usually goes out as
// one command and is confirmed by the matching state command, while gold is read from the stat
// pushes in the same batch. The steps within a test build on each other, since they share one
// player and one running world.
constexpr std::int64_t HOUR_MS = 3600LL * 1000;
constexpr std::int64_t DAY_MS = 24 * HOUR_MS;
// The world's option and the signature in recharge must use the same key, or the charge would not
// be answered with OK.
constexpr const char* KEY = "00112233445566778899aabbccddeeff";

// 12 March 2026 at a local hour.
std::int64_t twelfthAt(int hour) { return testsupport::localMs(2026, 3, 12, hour, 20); }

class HubWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        // The level prizes depend on this: 3 and 10 lie within level 12, 15 does not.
        seed["newPlayer"]["player"]["level"] = 12;
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        // Called whenever the world wants the time, so a later change of now takes effect at once.
        // The lambda holds this fixture, which must therefore outlive the world.
        options.worldClock = [this] { return now.load(); };
        options.chargeSignKey = KEY;
        GameWorldTest::SetUp();
        token = created("welfare1", "福利")["token"];
    }
    void TearDown() override {
        GameWorldTest::TearDown();
        std::filesystem::remove(seedFile);
    }
    // The packet a command answers with, or null (a refusal is a hint line alone).
    Json reply(int module, int action, const Json& payload = Json::object()) {
        const Json batch = command(module, action, token, payload);
        const Json* found = find(batch, module, action);
        // Null stands for a refusal, which is how the tests check that a claim did not go through.
        return found ? *found : Json();
    }

    // A direct recharge of the account's platform coins (ten gold a yuan), signed now.
    void recharge(int yuan) {
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const std::string amount = std::to_string(yuan);
        // The counter keeps two recharges within one second apart: their times end in .1 and .2.
        const std::string time = std::to_string(seconds) + "." + std::to_string(++charges);
        // The signed text is account, server id, amount, time and key, in that order and without
        // separators; "welfare10" is the account welfare1 followed by server id 0. The fields
        // posted below must hold the same values.
        const std::string md5 = devserver::Secrets::md5Hex("welfare10" + amount + time + KEY);
        ASSERT_EQ(post("/account/charge.php",
                       {{"account", "welfare1"}, {"server_id", "0"}, {"amount", amount}, {"time", time}, {"md5", md5}}),
                  "OK");
    }
    // The gold a batch's stat pushes leave the player with; -1 when none changes it.
    static int gold(const Json& batch) {
        // The last push with gold wins, as it holds the balance after the whole batch. Since -1 is
        // no balance, it also tells a refused purchase from one that left 0.
        int value = -1;
        for (const Json& p : batch)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains("4")) value = p["data"]["4"];
        return value;
    }

    int charges = 0;
    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-hub-" + std::to_string(::getpid()) + ".json");
    // Starts at 10:20 local time, before the noon meal. Atomic, because the test changes it while
    // the world may be reading it.
    std::atomic<std::int64_t> now{twelfthAt(10)};
    std::string token;
};

TEST_F(HubWorldTest, AMealIsServedInItsHourOnceADay) {
    struct Case {
        const char* what;
        std::int64_t at;
        bool served;
    };
    // The cases run in this order on one player: the refusal at 12:21 holds because the meal of
    // 12:20 was eaten, and the evening's meal is separate from the noon's.
    const Case cases[] = {
        {"before noon", twelfthAt(11), false},
        {"at noon", twelfthAt(12), true},
        {"the noon meal again", twelfthAt(12) + 60 * 1000, false},
        {"in the afternoon", twelfthAt(15), false},
        {"in the evening", twelfthAt(18), true},
        {"the next noon", twelfthAt(12) + DAY_MS, true},
    };
    for (const Case& c : cases) {
        now = c.at;
        const Json eaten = reply(18, 2);
        EXPECT_EQ(!eaten.is_null(), c.served) << c.what;
        if (!eaten.is_null()) {
            // The world's clock runs in milliseconds, the reply in seconds.
            EXPECT_EQ(eaten["nowTime"], c.at / 1000) << c.what;
        }
    }
    // The evening of the 12th was eaten as well, so a 0 in the second place shows that the marks
    // belong to the new day, on which the noon meal alone was taken.
    now = twelfthAt(12) + DAY_MS + 60 * 1000;
    EXPECT_EQ(reply(18, 1)["eatUp"], (Json{1, 0})) << "the day's meals start afresh";
}

TEST_F(HubWorldTest, ALevelPrizeIsGivenOnceWhenItsLevelIsReached) {
    EXPECT_EQ(reply(19, 1)["levels"], Json::array());
    struct Case {
        int level;
        bool given;
    };
    // Level 4 is below the player's 12 and refused all the same, so a high enough level does not
    // suffice: there must be a prize for exactly that level.
    for (const Case& c : {Case{3, true}, Case{3, false}, Case{10, true}, Case{15, false}, Case{4, false}}) {
        const Json batch = command(19, 2, token, {{"level", c.level}});
        const Json* answer = find(batch, 19, 2);
        // This command answers a refusal with its own packet and suc false, so the packet has to
        // be there in both cases.
        ASSERT_NE(answer, nullptr) << batch.dump();
        EXPECT_EQ((*answer)["suc"], c.given) << c.level;
        EXPECT_EQ(find(batch, 3, 4) != nullptr, c.given) << "the gold comes as a stat push, level " << c.level;
    }
    EXPECT_EQ(reply(19, 1)["levels"], (Json{3, 10}));
}

TEST_F(HubWorldTest, AStreakDayIsClaimableFromItsDayOnOnce) {
    const Json first = reply(20, 11);
    ASSERT_TRUE(first.contains("new")) << first.dump();
    EXPECT_EQ(first["new"]["loginDay"], 1);
    // 1 marks a day that can be claimed and 2 a claimed one; a day still to come is left out.
    EXPECT_EQ(first["new"]["gainInfo"], (Json{{"1", 1}}));
    EXPECT_FALSE(first["new"]["actions"]["1"].empty());
    EXPECT_TRUE(reply(20, 12, {{"huoDongId", "new"}, {"pos", 2}}).is_null()) << "day two is still to come";
    const Json claimed = reply(20, 12, {{"huoDongId", "new"}, {"pos", 1}});
    EXPECT_EQ(claimed["success"], 1);
    EXPECT_EQ(claimed["new"]["gainInfo"], (Json{{"1", 2}}));
    EXPECT_TRUE(reply(20, 12, {{"huoDongId", "new"}, {"pos", 1}}).is_null()) << "once";
    EXPECT_TRUE(reply(20, 12, {{"huoDongId", "other"}, {"pos", 1}}).is_null());

    now += DAY_MS;
    const Json next = reply(20, 11);
    EXPECT_EQ(next["new"]["loginDay"], 2);
    // The next local day adds its own entry, and the first keeps its 2.
    EXPECT_EQ(next["new"]["gainInfo"], (Json{{"1", 2}, {"2", 1}}));
}

TEST_F(HubWorldTest, TheShipIsMaintainedOnceADayAndAMissedDayStartsThePlanAgain) {
    EXPECT_EQ(reply(22, 1), (Json{{"id", 1}, {"days", 0}, {"can", true}}));
    EXPECT_EQ(reply(22, 2)["days"], 1);
    EXPECT_TRUE(reply(22, 2).is_null()) << "once a day";
    EXPECT_EQ(reply(22, 1)["can"], false);
    now += DAY_MS;
    EXPECT_EQ(reply(22, 2)["days"], 2);
    // The second maintenance was a day after the first; two more days leave one local day without
    // any, so the count falls back to 1 and again is set.
    now += 2 * DAY_MS;
    const Json broken = reply(22, 2);
    EXPECT_EQ(broken["days"], 1);
    EXPECT_EQ(broken["again"], 1);
    now += DAY_MS;
    // The second day of the restarted plan, needed to reach the third below.
    reply(22, 2);
    now += DAY_MS;
    const Json done = reply(22, 2);
    EXPECT_EQ(done["days"], 3);
    EXPECT_NE(done["item"]["itemid"], 0) << "the plan's last day gives its prize";
    now += DAY_MS;
    EXPECT_EQ(reply(22, 1), (Json{{"id", 2}, {"days", 0}, {"can", true}})) << "the next plan";
}

TEST_F(HubWorldTest, AMasterIsThankedOnceHisGuidanceIsOverAndTheLaterEntriesMoveUp) {
    const Json first = reply(23, 1);
    ASSERT_EQ(first["zhidians"].size(), 2u) << first.dump();
    EXPECT_EQ(first["zhidians"][0]["time"], 0);
    // Seconds of guidance left: the first master is done, the second needs another half hour.
    EXPECT_EQ(first["zhidians"][1]["time"], 1800);
    EXPECT_TRUE(reply(23, 2, {{"index", 1}, {"doubling", 0}}).is_null()) << "still guiding";
    EXPECT_TRUE(reply(23, 2, {{"index", 5}, {"doubling", 0}}).is_null());

    const Json batch = command(23, 2, token, {{"index", 0}, {"doubling", 0}});
    const Json* thanked = find(batch, 23, 2);
    ASSERT_NE(thanked, nullptr) << batch.dump();
    EXPECT_EQ((*thanked)["npc"], 1);
    ASSERT_FALSE((*thanked)["expGains"].empty()) << "the line-up gains";
    for (const Json& gain : (*thanked)["expGains"]) EXPECT_EQ(gain["exp"], first["zhidians"][0]["exp"]);
    EXPECT_NE(find(batch, 8, 4), nullptr) << "the members' records are pushed";

    // 1800 seconds in the clock's milliseconds, just enough to bring the second master's time to
    // 0.
    now += 1800 * 1000;
    const Json left = reply(23, 1);
    ASSERT_EQ(left["zhidians"].size(), 1u);
    // The index of a command is a place in the list, not an id: with the first row gone, master 2
    // is thanked at index 0.
    EXPECT_EQ(left["zhidians"][0]["id"], 2);
    EXPECT_EQ(left["zhidians"][0]["time"], 0);
    // A double thanks presents the row's gift boxes (three of the three held) for twice the experience.
    const Json doubled = command(23, 2, token, {{"index", 0}, {"doubling", 1}});
    ASSERT_NE(find(doubled, 23, 2), nullptr) << doubled.dump();
    EXPECT_EQ((*find(doubled, 23, 2))["expGains"][0]["exp"], 2 * left["zhidians"][0]["exp"].get<int>());
    EXPECT_TRUE(reply(23, 1)["zhidians"].empty());
}

TEST_F(HubWorldTest, AMonthCardIsBoughtWithTheMonthsRechargeAndPaysItsGoldOnceADay) {
    EXPECT_EQ(reply(28, 21), (Json{{"remain", 0}, {"consume", 0}, {"amount", 0}, {"value", false}}));
    EXPECT_TRUE(reply(28, 22, {{"amount", 30}}).is_null()) << "nothing recharged this month";
    recharge(30);
    EXPECT_EQ(reply(28, 21)["consume"], 300);
    // 30 yuan count as 300 towards a card, while the 50 card asks for 50 * 10. The bonus gold of a
    // recharge does not count.
    EXPECT_TRUE(reply(28, 22, {{"amount", 50}}).is_null()) << "the 50 card needs 500";
    const Json bought = reply(28, 22, {{"amount", 30}});
    EXPECT_EQ(bought["amount"], 30);
    EXPECT_EQ(bought["remain"], 30 * 24 * 3600);
    EXPECT_TRUE(reply(28, 22, {{"amount", 30}}).is_null()) << "one card at a time";

    const Json claimed = command(28, 23, token, {{"amount", 30}});
    ASSERT_NE(find(claimed, 28, 23), nullptr) << claimed.dump();
    EXPECT_EQ((*find(claimed, 28, 23))["amount"], 30);
    // 515 in all. Buying the card takes no gold: the recharge merely makes it available, otherwise
    // 300 would be gone from this sum.
    EXPECT_EQ(gold(claimed), 100 + 300 + 15 + 100) << "the seed's 100, the recharge with its bonus, the day's 100";
    EXPECT_EQ(reply(28, 21)["value"], true);
    EXPECT_TRUE(reply(28, 23, {{"amount", 30}}).is_null()) << "once a day";
    now += DAY_MS;
    EXPECT_EQ(reply(28, 21)["value"], false);
    EXPECT_EQ(reply(28, 23, {{"amount", 30}})["amount"], 30);
    // Together with the day before, 31 days since the purchase: the 30-day card is over, and the
    // local date is now in April.
    now += 30 * DAY_MS;
    EXPECT_EQ(reply(28, 21), (Json{{"remain", 0}, {"consume", 0}, {"amount", 0}, {"value", false}}))
        << "the card has ended, and the new month has recharged nothing";
}

TEST_F(HubWorldTest, TheRebateCountsTheGoldSpentInItsWindowAndTakesClaimsAfterIt) {
    const Json opened = reply(28, 11);
    EXPECT_EQ(opened["consume"], 0);
    ASSERT_EQ(opened["nodes"].size(), 4u);
    // The prizes are compared with themselves, so their content is left open while amount, fetched
    // and the absence of further fields are still checked.
    EXPECT_EQ(opened["nodes"][0], (Json{{"amount", 50}, {"fetched", 0}, {"prizes", opened["nodes"][0]["prizes"]}}));
    // The window opened at midnight, 10:20 ago: seven days less that.
    EXPECT_EQ(opened["remain"], 7 * 24 * 3600 - (10 * 3600 + 20 * 60));
    EXPECT_TRUE(reply(28, 12, {{"amount", 50}}).is_null()) << "nothing spent yet";

    // An energy meal of the arena costs gold: the rebate counts it, whoever spent it.
    const Json meal = command(13, 7, token);
    ASSERT_NE(gold(meal), -1) << meal.dump();
    // The player starts with the seed's 100 gold, and gold gives what is left.
    const int spent = 100 - gold(meal);
    EXPECT_EQ(reply(28, 11)["consume"], spent);
    // The loop below relies on meals that cost something. A meal that brings no gold push makes
    // gold return -1 and ends the test, so the loop cannot go on without progress.
    ASSERT_GT(spent, 0);
    while (reply(28, 11)["consume"].get<int>() < 50) ASSERT_NE(gold(command(13, 7, token)), -1);
    EXPECT_EQ(reply(28, 12, {{"amount", 50}})["amount"], 50);
    EXPECT_TRUE(reply(28, 12, {{"amount", 50}}).is_null()) << "once";
    EXPECT_TRUE(reply(28, 12, {{"amount", 51}}).is_null()) << "no such tier";
    EXPECT_EQ(reply(28, 11)["nodes"][0]["fetched"], 1);

    struct Case {
        std::int64_t at;
        long long remain;
    };
    // The helper gives 00:20, so twenty minutes come off to reach the start of the window.
    const std::int64_t midnight = twelfthAt(0) - 20 * 60 * 1000;
    // Up to day seven the number counts down the spending time. From then on it is negative and
    // counts the two days for claims: -172800 at their start, -1 a second before their end, then
    // 0.
    for (const Case& c : {Case{midnight + 7 * DAY_MS - 30 * 1000, 30}, Case{midnight + 7 * DAY_MS, -2 * 24 * 3600},
                          Case{midnight + 9 * DAY_MS - 1000, -1}, Case{midnight + 9 * DAY_MS, 0}}) {
        now = c.at;
        EXPECT_EQ(reply(28, 11)["remain"], c.remain) << (c.at - midnight) / 1000 << " s after the window opened";
    }
}

TEST_F(HubWorldTest, AnInvitationTierIsClaimedOnceEnoughInviteesReachItsLevel) {
    const Json opened = reply(28, 31);
    EXPECT_FALSE(opened["invid"].get<std::string>().empty());
    ASSERT_EQ(opened["nodes"].size(), 4u);
    struct Case {
        int index;
        int complete;
        bool claimable;
    };
    // The seed's invitees stand at levels 12, 8, 25, 6, 33 and 14.
    for (const Case& c : {Case{0, 6, true}, Case{1, 4, true}, Case{2, 2, true}, Case{3, 1, false}}) {
        EXPECT_EQ(opened["nodes"][c.index]["complete"], c.complete) << c.index;
        const Json claimed = reply(28, 32, {{"index", c.index}});
        EXPECT_EQ(!claimed.is_null(), c.claimable) << c.index;
        if (c.claimable) {
            // The amount of a claim is the number of invitees who reached the tier's level.
            EXPECT_EQ(claimed["amount"], c.complete) << c.index;
        }
    }
    EXPECT_TRUE(reply(28, 32, {{"index", 0}}).is_null()) << "once";
    // The four tiers have indices 0 to 3, so 4 is the first one past the end.
    EXPECT_TRUE(reply(28, 32, {{"index", 4}}).is_null());
    EXPECT_EQ(reply(28, 31)["nodes"][0]["fetched"], 1);
}

}  // namespace
