// The captain's and the crew's growth in the game world over real HTTP, on the world's clock:
// prestige lifts the level by the client's level table past every feature's gate, stamina
// and energy come back by the minute up to the level's caps (and the information window's
// countdowns say so), and fight experience lifts the members who fought.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "WorldFixture.h"

namespace {

using namespace worldtest;

constexpr std::int64_t MINUTE_MS = 60 * 1000;
constexpr int REFILL = 1800;  // seconds a point

class PlayerGrowthWorldTest : public GameWorldTest {
protected:
    void TearDown() override {
        if (own) own->stop();
        std::filesystem::remove(seedFile);
        GameWorldTest::TearDown();
    }
    // A world of its own whose new players start as `change` makes them; the created captain
    // has entered the game and his token is in `token`.
    void startWorld(const std::function<void(Json&)>& change, const std::string& account) {
        if (own) own->stop();
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        change(seed);
        std::ofstream(seedFile) << seed.dump();
        devserver::ServiceOptions mine;
        mine.worldSeed = seedFile;
        mine.worldClock = [this] { return now.load(); };
        own = std::make_unique<devserver::DevServer>();
        devserver::registerServices(*own, mine);
        ASSERT_TRUE(own->start());
        base = own->baseUrl();
        token = created(account, "成长")["token"].get<std::string>();
        command(3, 3, token);
    }
    static int lastStat(const Json& batch, int id, int fallback = -1) {
        int value = fallback;
        for (const Json& p : batch)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains(std::to_string(id)))
                value = p["data"][std::to_string(id)];
        return value;
    }
    static int statPushes(const Json& batch, int id) {
        int count = 0;
        for (const Json& p : batch)
            count += p["mod"] == 3 && p["act"] == 4 && p["data"].contains(std::to_string(id)) ? 1 : 0;
        return count;
    }
    Json player() { return (*find(command(3, 3, token), 3, 1)); }
    // The lead's record in the line-up the game's entry sends.
    Json leadInLineUp() { return (*find(command(3, 3, token), 3, 2))["team"]["members"][0]["role"]; }

    std::unique_ptr<devserver::DevServer> own;
    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-growth-" + std::to_string(::getpid()) + ".json");
    std::atomic<std::int64_t> now{1400000000000LL};
    std::string token;
};

// The first mission pays 160 prestige and 100 silver; the level table asks 30 for each of the
// first five levels, then 30 × level + 20, and pays 10 × (1 + level / 10) gold and 500 × level
// silver for each level reached.
TEST_F(PlayerGrowthWorldTest, PrestigeLiftsTheLevelByTheLevelTableAndPushesItOnce) {
    struct Case {
        int level, weiwang;
        int level2, weiwang2;
        int gold, silver;  // gained beyond the mission's own silver
        const char* why;
    } cases[] = {
        {1, 0, 6, 10, 50, 10000, "five bars of 30 filled, 10 left over"},
        {1, 40, 6, 50, 50, 10000, "what was in the bar counts"},
        {9, 100, 9, 260, 0, 0, "the bar of 290 is not full yet"},
        {10, 300, 11, 140, 20, 5500, "level 10 is no cap: 320 fills it"},
        {24, 760, 25, 180, 30, 12500, "the cross-server arena's level is reached"},
        {100, 3000, 100, 3020, 0, 0, "the table's top keeps a full bar"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        startWorld(
            [&](Json& seed) {
                seed["newPlayer"]["player"]["level"] = c.level;
                seed["newPlayer"]["player"]["weiwang"] = c.weiwang;
            },
            "grow" + std::to_string(n++));
        const Json before = player();
        const Json won = command(4, 4, token, {{"chapter", 1}, {"mission", 0}});
        ASSERT_EQ((*find(won, 11, 0))["result"]["winner"], 1) << won.dump();
        EXPECT_EQ(lastStat(won, 2), c.weiwang2);
        EXPECT_EQ(statPushes(won, 7), c.level2 == c.level ? 0 : 1) << "one level push however many levels";
        const Json after = player();
        EXPECT_EQ(after["level"], c.level2);
        EXPECT_EQ(after["weiwang"], c.weiwang2);
        EXPECT_EQ(after["yuanbao"].get<int>() - before["yuanbao"].get<int>(), c.gold);
        EXPECT_EQ(after["yinbi"].get<int>() - before["yinbi"].get<int>(), c.silver + 100);
    }
}

// Stamina comes back a point every half hour up to the level row's cap; the recovery query
// counts to the next point and to the cap of the captain's own level.
TEST_F(PlayerGrowthWorldTest, StaminaComesBackOnTheClockUpToTheLevelsCap) {
    struct Case {
        int level, tili;
        int minutes;
        int tili2;
        int next, full;
        const char* why;
    } cases[] = {
        {1, 6, 0, 6, REFILL, REFILL * 54, "nothing yet; 54 points to the cap of 60"},
        {1, 6, 10, 6, REFILL - 600, REFILL * 54 - 600, "ten minutes into the first point"},
        {1, 6, 30, 7, REFILL, REFILL * 53, "a point after half an hour"},
        {1, 6, 95, 9, REFILL - 300, REFILL * 51 - 300, "three points, five minutes into the fourth"},
        {10, 6, 30, 7, REFILL, REFILL * 71, "level 10's cap is 78"},
        {1, 59, 600, 60, 0, 0, "never above the cap"},
        {1, 70, 600, 70, 0, 0, "above the cap by a meal: nothing comes, nothing is taken"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        startWorld(
            [&](Json& seed) {
                seed["newPlayer"]["player"]["level"] = c.level;
                seed["newPlayer"]["player"]["tili"] = c.tili;
            },
            "tili" + std::to_string(n++));
        now += c.minutes * MINUTE_MS;
        const Json batch = command(3, 14, token);
        const Json* times = find(batch, 3, 14);
        ASSERT_NE(times, nullptr) << batch.dump();
        EXPECT_EQ(lastStat(batch, 1, c.tili), c.tili2);
        EXPECT_EQ((*times)["nextTiliInc"], c.next);
        EXPECT_EQ((*times)["tiliFullSec"], c.full);
        EXPECT_EQ(player()["tili"], c.tili2) << "kept";
    }
}

TEST_F(PlayerGrowthWorldTest, SpentStaminaStartsComingBackFromTheSpendingAndEnergyToo) {
    startWorld(
        [](Json& seed) {
            seed["newPlayer"]["player"]["tili"] = 60;
            seed["newPlayer"]["player"]["yuanqi"] = 10;
        },
        "spend");
    now += 3 * 60 * MINUTE_MS;  // full: three hours build nothing up
    const Json fought = command(4, 4, token, {{"chapter", 1}, {"mission", 0}});
    EXPECT_EQ(lastStat(fought, 1), 58);
    // Energy was two short of its cap of 12 for those three hours: full now, and no more.
    EXPECT_EQ(lastStat(fought, 6), 12);
    now += 29 * MINUTE_MS;
    EXPECT_EQ(player()["tili"], 58);
    now += 1 * MINUTE_MS;
    const Json batch = command(3, 14, token);
    EXPECT_EQ(lastStat(batch, 1), 59) << "half an hour after the spending";
    EXPECT_EQ(player()["yuanqi"], 12);
    EXPECT_EQ((*find(batch, 3, 14))["nextYizhiInc"], 0);
}

// The first mission pays 20 experience to every member who fought; the lead's table factor is 1
// and the "Exp" rows accumulate 100, 320, 680 … .
TEST_F(PlayerGrowthWorldTest, FightExperienceLiftsTheLeadByTheCrewTable) {
    struct Case {
        int level, exp;
        int wins;
        int level2, exp2;
        const char* why;
    } cases[] = {
        {1, 0, 1, 1, 20, "a part of the bar"},
        {1, 90, 1, 2, 10, "over the bar of 100"},
        {2, 210, 1, 3, 10, "over the second bar of 220"},
        {1, 0, 6, 2, 20, "six wins"},
        {120, 154790, 1, 120, 154800, "the table's top keeps a full bar"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        startWorld(
            [&](Json& seed) {
                seed["newPlayer"]["role"]["level"] = c.level;
                seed["newPlayer"]["role"]["exp"] = c.exp;
                seed["newPlayer"]["player"]["tili"] = 60;
            },
            "crew" + std::to_string(n++));
        Json last;
        for (int i = 0; i < c.wins; ++i) last = command(4, 4, token, {{"chapter", 1}, {"mission", 0}});
        const Json* report = find(last, 11, 0);
        ASSERT_NE(report, nullptr) << last.dump();
        const Json gain = (*report)["expGains"][0];
        EXPECT_EQ(gain["role"], 10000001);
        EXPECT_EQ(gain["exp"], 20);
        EXPECT_EQ(gain["level_after"], c.level2);
        const Json* pushed = nullptr;
        for (const Json& p : last)
            if (p["mod"] == 8 && p["act"] == 4 && p["data"]["role_id"] == 10000001) pushed = &p["data"];
        ASSERT_NE(pushed, nullptr) << "the member's record rides on the reply";
        EXPECT_EQ((*pushed)["level"], c.level2);
        EXPECT_EQ((*pushed)["exp"], c.exp2);
        EXPECT_EQ(leadInLineUp()["level"], c.level2) << "kept, and the line-up shows it";
    }
}

TEST_F(PlayerGrowthWorldTest, AMemberThatLevelsUpGrowsByItsRoleRow) {
    startWorld([](Json& seed) { seed["newPlayer"]["role"]["exp"] = 95; }, "attrs");
    const Json before = leadInLineUp()["total_attr"];
    const Json won = command(4, 4, token, {{"chapter", 1}, {"mission", 0}});
    const Json gain = (*find(won, 11, 0))["expGains"][0];
    EXPECT_EQ(gain["level_before"], 1);
    EXPECT_EQ(gain["level_after"], 2);
    const Json after = leadInLineUp()["total_attr"];
    // The lead's row grows hp 5, atk 3, def 2 and mp 1.5 a level (rounded as the levels count).
    EXPECT_EQ(after["hp"].get<int>() - before["hp"].get<int>(), 5);
    EXPECT_EQ(after["atk"].get<int>() - before["atk"].get<int>(), 3);
    EXPECT_EQ(after["def"].get<int>() - before["def"].get<int>(), 2);
    EXPECT_EQ(after["mp"].get<int>() - before["mp"].get<int>(), 1);
}

}  // namespace
