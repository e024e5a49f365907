// A new player of the shipped world over real HTTP, and what a tester's options change: a new
// player starts with his lead character as the tables make one (the development crew only when
// asked for), at the level, wealth and VIP level asked for; a founded guild at the level asked
// for; the timed activities on the clock asked for, the world's other days and hours kept.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <memory>
#include <optional>

#include "WorldFixture.h"
#include "devserver/world/TesterOptions.h"

namespace {

using devserver::world::TesterOptions;
using worldtest::Json;

constexpr int PLAYER = 3;
constexpr int GUILD = 34;
constexpr int LEAD = 10000001;

Json table(const char* name) {
    std::ifstream in(std::string(TOLVANE_ASSETS_DIR) + "/dat/" + name + ".json");
    return Json::parse(in);
}

// A Wednesday at noon on the machine's local clock.
std::int64_t wednesdayNoonMs() {
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 11;
    day.tm_hour = 12;
    day.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&day)) * 1000;
}

class TesterOptionsWorldTest : public worldtest::GameWorldTest {
protected:
    void SetUp() override {}
    void TearDown() override {
        if (world) world->stop();
    }
    // A world of its own with the tester's options, its clock on a Wednesday noon; a created
    // captain's token.
    std::string startWith(const TesterOptions& tester) {
        if (world) world->stop();
        world = std::make_unique<devserver::DevServer>();
        options.tester = tester;
        options.worldClock = [] { return wednesdayNoonMs(); };
        devserver::registerServices(*world, options);
        EXPECT_TRUE(world->start());
        base = world->baseUrl();
        const std::string n = std::to_string(++worlds);
        return created("tester" + n, "试航员" + n)["token"];
    }
    // What the captain enters the game with: his record and his line-up.
    std::pair<Json, Json> entered(const std::string& token) {
        const Json batch = command(PLAYER, 3, token);
        const Json* record = find(batch, PLAYER, 1);
        const Json* team = find(batch, PLAYER, 2);
        return {record ? *record : Json(), team ? *team : Json()};
    }

    std::unique_ptr<devserver::DevServer> world;
    int worlds = 0;
};

TEST_F(TesterOptionsWorldTest, ANewPlayerLeadsHisCrewAloneAsTheRoleTableMakesHimUnlessTheDevelopmentCrewIsAsked) {
    const Json lead = table("Role")["Role"][std::to_string(LEAD)];
    std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
    const Json devCrew = Json::parse(in)["devCrew"];
    for (bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        TesterOptions tester;
        tester.devCrew = asked;
        const std::string token = startWith(tester);
        const Json roles = (*find(command(8, 1, token), 8, 1))["roles"];
        const Json members = entered(token).second["team"]["members"];
        ASSERT_GE(roles.size(), 1u);
        EXPECT_EQ(roles[0]["role_id"], LEAD);
        EXPECT_EQ(roles[0]["level"], 1);
        // His totals are the role table's figures with the seed's starting weapon, worn by him,
        // which adds attack only.
        const Json& total = roles[0]["total_attr"];
        EXPECT_EQ(total["hp"], lead["hp"]);
        EXPECT_EQ(total["def"], lead["def"]);
        EXPECT_EQ(total["mp"], lead["mp"]);
        EXPECT_GT(total["atk"].get<int>(), lead["atk"].get<int>());
        if (!asked) {
            EXPECT_EQ(roles.size(), 1u);
            ASSERT_EQ(members.size(), 1u);
            EXPECT_EQ(members[0]["role"]["role_id"], LEAD);
        } else {
            std::size_t others = 0;
            for (const Json& role : devCrew["roster"]) others += role["role_id"] != LEAD;
            EXPECT_EQ(roles.size(), others + 1);
            EXPECT_EQ(members.size(), devCrew["lineUp"].size());
        }
    }
}

TEST_F(TesterOptionsWorldTest, ACaptainStartsAtTheLevelWealthAndVipAskedAndFoundsAGuildOfTheLevelAsked) {
    const Json levels = table("Exp")["Player"];
    const Json vip = table("Vip")["vip"];
    for (int level : {1, 25}) {
        SCOPED_TRACE(level);
        TesterOptions tester;
        tester.startLevel = level;
        tester.startGold = 5000;
        tester.startSilver = 80000;
        tester.startVip = 3;
        tester.guildLevel = 2;
        const std::string token = startWith(tester);
        const Json record = entered(token).first;
        EXPECT_EQ(record["level"], level);
        EXPECT_EQ(record["tili"], levels[std::to_string(level)]["max_tili"]) << "rested";
        EXPECT_EQ(record["yuanqi"], levels[std::to_string(level)]["max_yuanqi"]);
        EXPECT_EQ(record["yuanbao"], 5000);
        EXPECT_EQ(record["yinbi"], 80000);
        EXPECT_EQ(record["vip"], 3);
        EXPECT_EQ(record["yuanbao_charge"], vip["3"]["charge"]);
        EXPECT_EQ(record["vip_levelup_need"], vip["4"]["charge"].get<int>() - vip["3"]["charge"].get<int>());
        ASSERT_NE(find(command(GUILD, 2, token, {{"bangName", "试航盟"}}), GUILD, 26), nullptr);
        EXPECT_EQ((*find(command(GUILD, 1, token), GUILD, 1))["level"], 2);
    }
}

// On a Wednesday noon of the world, the tester's clock at Saturday 19:58 brings the world boss
// two minutes off, the guild war's wait for its fight and the cross-server arena's day; without
// it the world keeps its own hours.
TEST_F(TesterOptionsWorldTest, TheTimedActivitiesRunOnTheTestersClock) {
    struct Case {
        std::optional<TesterOptions::ActivityTime> clock;
        int bossSeconds;
        int warPhase;
        int kuafuOpen;
    };
    const Case cases[] = {
        {std::nullopt, 8 * 3600, 0, 0},
        {TesterOptions::parseActivityTime("sat-19:58"), 120, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bossSeconds);
        TesterOptions tester;
        tester.startLevel = 30;
        tester.startVip = 2;
        tester.startGold = 1000;
        tester.guildLevel = 3;
        tester.activityClock = c.clock;
        const std::string token = startWith(tester);
        EXPECT_EQ((*find(command(27, 1, token), 27, 1))["sec"], c.bossSeconds);
        ASSERT_NE(find(command(GUILD, 2, token, {{"bangName", "试航盟"}}), GUILD, 26), nullptr);
        const Json status = *find(command(GUILD, 29, token), GUILD, 37);
        EXPECT_EQ(status["status"], c.warPhase);
        if (c.warPhase == 3) {
            EXPECT_EQ(status["time"], 120);
        }
        EXPECT_EQ((*find(command(13, 21, token), 13, 21))["open"], c.kuafuOpen);
    }
}

TEST(TesterOptionsTest, AnActivityTimeIsHoursAndMinutesAfterAnOptionalWeekday) {
    struct Case {
        const char* text;
        std::optional<std::pair<int, int>> at;  // weekday, minute of the day
    };
    const Case cases[] = {
        {"19:55", std::pair{-1, 19 * 60 + 55}},
        {"00:00", std::pair{-1, 0}},
        {"sat-19:55", std::pair{6, 19 * 60 + 55}},
        {"Sun-07:05", std::pair{0, 7 * 60 + 5}},
        {"7:05", std::nullopt},
        {"24:00", std::nullopt},
        {"19:60", std::nullopt},
        {"sat", std::nullopt},
        {"sa-19:55", std::nullopt},
        {"sat 19:55", std::nullopt},
        {"sat--19:55", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto at = TesterOptions::parseActivityTime(c.text);
        ASSERT_EQ(at.has_value(), c.at.has_value());
        if (at) {
            EXPECT_EQ(std::pair(at->weekday, at->minuteOfDay), *c.at);
        }
    }
}

}  // namespace
