// The activity hub's welfare in the game world over real HTTP, on the world's clock in local
// time: the meals by the hour, once each a day; the level prizes by the player's level, once
// each; the login streak's days, claimable one local day after another, once each; and the
// ship maintenance, once a local day, its plan started again after a missed day.
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

namespace {

using namespace worldtest;

constexpr std::int64_t HOUR_MS = 3600LL * 1000;
constexpr std::int64_t DAY_MS = 24 * HOUR_MS;

// 12 March 2026 at a local hour.
std::int64_t twelfthAt(int hour) {
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 12;
    local.tm_hour = hour;
    local.tm_min = 20;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

class HubWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["level"] = 12;
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        options.worldClock = [this] { return now.load(); };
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
        return found ? *found : Json();
    }

    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-hub-" + std::to_string(::getpid()) + ".json");
    std::atomic<std::int64_t> now{twelfthAt(10)};
    std::string token;
};

TEST_F(HubWorldTest, AMealIsServedInItsHourOnceADay) {
    struct Case {
        const char* what;
        std::int64_t at;
        bool served;
    };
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
            EXPECT_EQ(eaten["nowTime"], c.at / 1000) << c.what;
        }
    }
    now = twelfthAt(12) + DAY_MS + 60 * 1000;
    EXPECT_EQ(reply(18, 1)["eatUp"], (Json{1, 0})) << "the day's meals start afresh";
}

TEST_F(HubWorldTest, ALevelPrizeIsGivenOnceWhenItsLevelIsReached) {
    EXPECT_EQ(reply(19, 1)["levels"], Json::array());
    struct Case {
        int level;
        bool given;
    };
    for (const Case& c : {Case{3, true}, Case{3, false}, Case{10, true}, Case{15, false}, Case{4, false}}) {
        const Json batch = command(19, 2, token, {{"level", c.level}});
        const Json* answer = find(batch, 19, 2);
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
    EXPECT_EQ(next["new"]["gainInfo"], (Json{{"1", 2}, {"2", 1}}));
}

TEST_F(HubWorldTest, TheShipIsMaintainedOnceADayAndAMissedDayStartsThePlanAgain) {
    EXPECT_EQ(reply(22, 1), (Json{{"id", 1}, {"days", 0}, {"can", true}}));
    EXPECT_EQ(reply(22, 2)["days"], 1);
    EXPECT_TRUE(reply(22, 2).is_null()) << "once a day";
    EXPECT_EQ(reply(22, 1)["can"], false);
    now += DAY_MS;
    EXPECT_EQ(reply(22, 2)["days"], 2);
    now += 2 * DAY_MS;
    const Json broken = reply(22, 2);
    EXPECT_EQ(broken["days"], 1);
    EXPECT_EQ(broken["again"], 1);
    now += DAY_MS;
    reply(22, 2);
    now += DAY_MS;
    const Json done = reply(22, 2);
    EXPECT_EQ(done["days"], 3);
    EXPECT_NE(done["item"]["itemid"], 0) << "the plan's last day gives its prize";
    now += DAY_MS;
    EXPECT_EQ(reply(22, 1), (Json{{"id", 2}, {"days", 0}, {"can", true}})) << "the next plan";
}

}  // namespace
