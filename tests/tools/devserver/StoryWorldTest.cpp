// The story missions of the game world over real HTTP: a new player's chapters, a mission
// fight with its report, stars, stamina and rewards, the locks, quick battles, the chapter
// meal and the stamina meals; and the seed's missions agree with the static tables.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "WorldFixture.h"
#include "devserver/world/WorldStore.h"

namespace {

using namespace worldtest;

class StoryWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        token = created("story1", "航海家")["token"];
    }
    Json fight(int chapter, int mission) { return command(4, 4, token, {{"chapter", chapter}, {"mission", mission}}); }
    static int statOf(const Json& batch, int id) {
        int value = -1;
        for (const Json& p : batch)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains(std::to_string(id)))
                value = p["data"][std::to_string(id)];
        return value;
    }
    static bool hinted(const Json& batch, const std::string& text) {
        const Json* hint = find(batch, 10, 0);
        return batch.size() == 1 && hint && (*hint)["message"] == text;
    }
    std::string token;
};

Json readJson(const std::string& file) {
    std::ifstream in(std::string(TOLVANE_ASSETS_DIR) + "/" + file);
    return Json::parse(in);
}

TEST_F(StoryWorldTest, ANewPlayerFightsTheFirstMissionAndWinsItsStars) {
    const Json opened = command(4, 1, token);
    ASSERT_NE(find(opened, 4, 1), nullptr);
    EXPECT_EQ((*find(opened, 4, 1))["chapters"], Json::array());

    EXPECT_TRUE(hinted(fight(1, 1), "关卡尚未开启")) << "the second mission waits for the first";
    const Json won = fight(1, 0);
    const Json* report = find(won, 11, 0);
    ASSERT_NE(report, nullptr) << won.dump();
    EXPECT_EQ((*report)["type"], 4);
    EXPECT_EQ((*report)["extra"]["chapter"], 1);
    EXPECT_EQ((*report)["result"]["winner"], 1);
    EXPECT_EQ((*report)["rounds"][0]["team1"]["members"][0]["face"], 10000001);
    EXPECT_EQ((*report)["rounds"][0]["team2"]["members"][0]["face"], 10000101);
    const Json* mission = find(won, 4, 3);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ((*mission)["chapter"], 1);
    EXPECT_EQ((*mission)["mission"], 0);
    EXPECT_EQ((*mission)["star"], 4 - (*report)["result"]["round"].get<int>());
    EXPECT_EQ((*mission)["challenge"], 1);
    EXPECT_EQ(statOf(won, 1), 58) << "two stamina spent";
    EXPECT_EQ(statOf(won, 5), 5000 + 100 + 10000) << "the silver reward and that of levels 2 to 6";
    EXPECT_EQ(statOf(won, 7), 6) << "the experience lifts the new player to level 6";

    const Json again = command(4, 1, token);
    EXPECT_EQ((*find(again, 4, 1))["chapters"][0]["missions"][0]["star"], (*mission)["star"]);
    EXPECT_NE(find(fight(1, 1), 11, 0), nullptr) << "the second mission is open now";
}

TEST_F(StoryWorldTest, AMissionIsFoughtByTheWholeLineUpInItsOrder) {
    const Json lineUp = readJson("devworld/world.json")["devCrew"]["lineUp"];
    const Json batch = fight(1, 0);
    const Json* report = find(batch, 11, 0);
    ASSERT_NE(report, nullptr);
    const Json members = (*report)["rounds"][0]["team1"]["members"];
    ASSERT_EQ(members.size(), lineUp.size());
    EXPECT_EQ(members[0]["face"], 10000001) << "the lead stands first";
    for (std::size_t i = 1; i < lineUp.size(); ++i) EXPECT_EQ(members[i]["face"], lineUp[i]["role_id"]) << i;
}

TEST_F(StoryWorldTest, AQuickBattleFightsUpToTenTimesThenCoolsDown) {
    // The first win lifts the new player to level 6, where quick battles open.
    ASSERT_NE(find(fight(1, 0), 11, 0), nullptr);
    const Json swept = command(4, 10, token, {{"chapter", 1}, {"mission", 0}});
    const Json* res = find(swept, 4, 10);
    ASSERT_NE(res, nullptr) << swept.dump();
    EXPECT_EQ((*res)["gains"].size(), 9u) << "the nine challenges left of ten";
    EXPECT_EQ((*res)["challenge"], 10);
    EXPECT_EQ((*res)["cd"], 300);
    EXPECT_EQ((*res)["gains"][0]["yinbi"], 100);
    EXPECT_EQ((*res)["gains"][0]["expGains"][0]["role"], 10000001);
    EXPECT_EQ(statOf(swept, 1), 58 - 18);
    EXPECT_EQ(statOf(swept, 7), 11) << "the nine rewards at once: one level push, past level 10";
    EXPECT_TRUE(hinted(command(4, 10, token, {{"chapter", 1}, {"mission", 0}}), "速战冷却中"));
    EXPECT_TRUE(hinted(fight(1, 0), "今日挑战次数已用完"));
    EXPECT_TRUE(hinted(command(4, 11, token), "VIP6可以花费元宝消除冷却时间"));
}

TEST_F(StoryWorldTest, TheMealWaitsForThreeStarsEverywhereAndStaminaMealsForGold) {
    EXPECT_TRUE(hinted(command(4, 5, token, {{"chapter", 1}}), "三星通关本章所有关卡后才能享用"));
    for (int m = 0; m < 3; ++m) ASSERT_EQ((*find(fight(1, m), 4, 3))["star"], 3) << m;
    const Json eaten = command(4, 5, token, {{"chapter", 1}});
    ASSERT_NE(find(eaten, 4, 5), nullptr) << eaten.dump();
    EXPECT_EQ((*find(eaten, 4, 5))["eated"], true);
    EXPECT_TRUE(hinted(command(4, 5, token, {{"chapter", 1}}), "本章大餐已经吃过了"));
    EXPECT_EQ((*find(fight(2, 0), 4, 3))["chapter"], 2) << "the next chapter is open";

    EXPECT_EQ(*find(command(4, 9, token), 4, 9), (Json{{"used", 0}, {"total", 3}}));
    const Json meal = command(4, 8, token);
    EXPECT_EQ(statOf(meal, 4), 100 + 50 - 20) << "the gold of levels 2 to 6, less the meal";
    EXPECT_EQ((*find(command(4, 9, token), 4, 9))["used"], 1);
}

// A world kept in a state folder, whose stored day a test moves back as if a night had passed.
class StoryNextDayTest : public StoryWorldTest {
protected:
    void SetUp() override {
        options.stateDir =
            std::filesystem::temp_directory_path() / ("tolvane-story-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(options.stateDir);
        StoryWorldTest::SetUp();
    }
    void TearDown() override {
        if (restarted) restarted->stop();
        StoryWorldTest::TearDown();
        std::filesystem::remove_all(options.stateDir);
    }
    // Stops the world, turns its stored story day back by one and starts it again.
    void nextDay() {
        server.stop();
        {
            devserver::world::WorldStore store(options.stateDir, false);
            devserver::world::WorldStore::Change change;
            for (devserver::world::WorldStore::PlayerRow row : store.players()) {
                Json player = Json::parse(row.state);
                Json& story = player["features"]["story"];
                if (story.is_object()) story["day"] = story.value("day", 0LL) - 1;
                row.state = player.dump();
                change.players.push_back(row);
            }
            ASSERT_TRUE(store.write(change));
        }
        restarted = std::make_unique<devserver::DevServer>();
        devserver::registerServices(*restarted, options);
        ASSERT_TRUE(restarted->start());
        base = restarted->baseUrl();
        token = login(signature("story1"))["token"];
    }
    std::unique_ptr<devserver::DevServer> restarted;
};

TEST_F(StoryNextDayTest, ANewDayGivesBackTheChallengesTheResetsAndTheStaminaMeals) {
    ASSERT_NE(find(fight(1, 0), 4, 3), nullptr);
    ASSERT_NE(find(fight(1, 0), 4, 3), nullptr);
    command(4, 8, token);
    ASSERT_EQ((*find(command(4, 9, token), 4, 9))["used"], 1);
    ASSERT_EQ((*find(command(4, 1, token), 4, 1))["chapters"][0]["missions"][0]["challenge"], 2);

    nextDay();
    EXPECT_EQ((*find(command(4, 9, token), 4, 9))["used"], 0);
    const Json mission = (*find(command(4, 1, token), 4, 1))["chapters"][0]["missions"][0];
    EXPECT_EQ(mission["challenge"], 0);
    EXPECT_EQ(mission["refreshCount"], 0);
    EXPECT_GE(mission["star"], 1) << "the stars stay";
}

// A fight card shows the face of the role id: its name is the crew member's, as the roster
// names it from the Role table.
TEST(StorySeedTest, FaceRowsOfCrewRolesNameThemAsTheRoleTableDoes) {
    const Json faces = readJson("dat/Face.json");
    const Json roles = readJson("dat/Role.json")["Role"];
    for (const auto& [id, role] : roles.items()) {
        if (faces.contains(id)) {
            EXPECT_EQ(faces[id]["name"], role["name"]) << id;
        }
    }
}

// The home line-up stands each member's body by the role id with its first two digits made
// "52": every role of the table has that face row, named as the role.
TEST(StorySeedTest, EveryRoleHasTheStandingFaceTheHomeLineUpAsksFor) {
    const Json faces = readJson("dat/Face.json");
    const Json roles = readJson("dat/Role.json")["Role"];
    for (const auto& [id, role] : roles.items()) {
        const std::string face = "52" + id.substr(2);
        ASSERT_TRUE(faces.contains(face)) << id;
        if (id != "10000106") {  // 52000106 is a face of the story's talks
            EXPECT_EQ(faces[face]["name"], role["name"]) << id;
        }
    }
}

// A rebate tier's row lays its prizes side by side without wrapping, left of its claim button:
// three fit in the window.
TEST(StorySeedTest, EveryRebateTierOfTheWorldHasNoMorePrizesThanItsRowShows) {
    const Json actions = readJson("devworld/world.json")["rebate"]["actions"];
    for (const char* kind : {"total", "every"})
        for (const auto& [index, tier] : actions[kind].items())
            EXPECT_LE(tier["items"].size(), 3u) << kind << " " << index;
}

// The bag's rows and the item windows read an item's name from its row's "info": every item of
// the bag's tables carries it, so no row of the bag goes without a name.
TEST(StorySeedTest, EveryItemOfTheBagTablesNamesItselfInItsInfo) {
    for (const char* table : {"dat/FuZhu.json", "dat/LiBao.json", "dat/TeShu.json"}) {
        const Json rows = readJson(table);
        for (const auto& [id, row] : rows.items()) {
            if (!row.is_object() || !row.contains("name")) continue;
            ASSERT_TRUE(row.contains("info")) << table << " " << id;
            EXPECT_EQ(row["info"].value("name", ""), row["name"]) << table << " " << id;
        }
    }
}

TEST(StorySeedTest, EveryMissionOfTheWorldHasItsRowsInTheStaticTables) {
    const Json world = readJson("devworld/world.json");
    const Json quest = readJson("dat/Quest.json");
    const Json titles = readJson("dat/Etc.json")["Quest_title"];
    const Json drop = readJson("dat/Drop.json");
    const Json mob = readJson("dat/Mob.json");
    const Json roles = readJson("dat/Role.json")["Role"];
    const Json faces = readJson("dat/Face.json");
    const Json talks = readJson("dat/QuestTalk.json");
    const Json& chapters = world["story"]["chapters"];
    ASSERT_EQ(titles.size(), chapters.size());
    for (std::size_t c = 0; c < chapters.size(); ++c) {
        const std::string chapter = std::to_string(c + 1);
        const Json& missions = chapters[c]["missions"];
        ASSERT_EQ(titles[chapter]["count"], missions.size()) << chapter;
        EXPECT_TRUE(talks.contains(std::to_string(quest[chapter]["talkId"].get<int>()))) << chapter;
        for (std::size_t m = 0; m < missions.size(); ++m) {
            const Json& seed = missions[m];
            const Json& row = quest[chapter]["missions"][std::to_string(m)];
            const std::string where = chapter + "/" + std::to_string(m);
            for (const char* key : {"tili", "challenge", "bossLevel", "mobid"})
                EXPECT_EQ(row[key], seed[key]) << where << key;
            const std::string mobId = std::to_string(seed["mobid"].get<int>());
            // The details' experience is the crew's, the one the fight result shows with the same icon.
            EXPECT_EQ(drop[mobId]["exp"], seed["reward"]["exp"]) << where;
            EXPECT_EQ(drop[mobId]["money"], seed["reward"]["yinbi"]) << where;
            EXPECT_TRUE(faces.contains(std::to_string(mob[mobId]["face"].get<int>()))) << where;
            for (const Json& foe : seed["enemies"]) {
                const std::string role = std::to_string(foe["face"].get<int>());
                ASSERT_TRUE(roles.contains(role)) << where;
                EXPECT_TRUE(faces.contains(std::to_string(roles[role]["face"].get<int>()))) << where;
            }
        }
    }
}

}  // namespace
