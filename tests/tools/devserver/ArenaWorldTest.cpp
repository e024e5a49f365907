// The arena of the game world over real HTTP: the ladder around the player's rank, a
// challenge fought as a type-2 report that moves ranks and score, prizes for score, the
// challenge token and energy meals; the cross-server ladder's challenge window, its fights
// and reports replayed as type-6 reports, the encouragement, and the ladder's line-ups.
#include "WorldFixture.h"

namespace {

using namespace worldtest;

class ArenaWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        // The cross-server ladder opens on its weekday of the seed (a Saturday): the activities'
        // clock stands there whatever today is.
        options.tester.activityClock =
            devserver::world::TesterOptions::ActivityTime{.weekday = 6, .minuteOfDay = 12 * 60};
        GameWorldTest::SetUp();
        token = created("arena1", "擂台客")["token"];
    }
    Json reply(int module, int action, const Json& payload = Json::object()) {
        const Json batch = command(module, action, token, payload);
        const Json* data = find(batch, module, action);
        if (!data) data = find(batch, 10, 0);  // a refusal's hint
        return data ? *data : Json::object();
    }
    std::string token;
};

TEST_F(ArenaWorldTest, AChallengeMovesRanksAndScoreAndScoreBuysPrizes) {
    const Json panel = reply(13, 1);
    EXPECT_EQ(panel["rank"], 13) << "a new player enters below the twelve of the ladder";
    EXPECT_EQ(panel["challenge"], 10);
    ASSERT_EQ(panel["challengePlayers"].size(), 5u) << panel.dump();
    EXPECT_EQ(panel["challengePlayers"][0]["rank"], 8);
    EXPECT_EQ(panel["showPlayers"].size(), 3u);
    EXPECT_TRUE(panel["weakPlayers"].empty());
    EXPECT_EQ(reply(13, 3, {{"serverid", 1001}, {"playerid", 1}})["message"], "不能挑战该玩家");

    // The weakest of the five above is fought until the player wins once.
    const Json target = panel["challengePlayers"][4];
    Json fought;
    int score = 0;
    std::vector<Json> titles;
    for (int i = 0; i < 10; ++i) {
        fought = command(13, 3, token, {{"serverid", target["serverid"]}, {"playerid", target["playerid"]}});
        const Json* report = find(fought, 11, 0);
        ASSERT_NE(report, nullptr) << fought.dump();
        EXPECT_EQ((*report)["type"], 2);
        if (const Json* title = find(fought, 31, 2)) titles.push_back(*title);
        if ((*find(fought, 13, 3))["win"] == true) break;
    }
    // The arena title comes with the first challenge, at the level ranks 12 and 13 reach (50 and
    // better), and rises no further while the rank stays there.
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0]["id"], 103);
    EXPECT_EQ(titles[0]["level"], 4);
    EXPECT_EQ(titles[0]["lastLevel"], 0);
    const Json* result = find(fought, 13, 3);
    ASSERT_NE(result, nullptr);
    const Json after = reply(13, 1);
    EXPECT_EQ(after["challenge"], (*result)["challenge"]);
    score = after["score"];
    EXPECT_GE(score, 5);
    if ((*result)["win"] == true) {
        EXPECT_EQ(after["rank"], 12);
    }

    const Json scored = reply(13, 2);
    EXPECT_EQ(scored["score"], score);
    const Json prize = command(13, 5, token, {{"prizeId", 1}});
    if (score >= 20) {
        ASSERT_NE(find(prize, 13, 5), nullptr) << prize.dump();
        EXPECT_EQ((*find(prize, 13, 2))["score"], score - 20) << "an exchange spends its score";
        ASSERT_NE(find(prize, 7, 3), nullptr) << "and the prize goes into the bag: " << prize.dump();
        EXPECT_EQ((*find(prize, 7, 3))["itemid"], 25070001);
    } else {
        EXPECT_EQ(prize[0]["data"]["message"], "竞技积分不足");
    }
    EXPECT_EQ(reply(13, 5, {{"prizeId", 3}})["message"], "排名不足");

    EXPECT_EQ(reply(13, 6, {{"itemid", 25040001}, {"data", nullptr}})["remainCount"],
              after["challenge"].get<int>() + 5);
    EXPECT_EQ(reply(13, 6, {{"itemid", 25040001}, {"data", nullptr}})["message"], "道具不足");
    const Json meals = reply(13, 8);
    EXPECT_EQ(meals["total"], 3);
    EXPECT_EQ(meals["used"], 0);
    const Json bought = command(13, 7, token);
    ASSERT_FALSE(bought.empty()) << "the new energy rides as a stat push";
    EXPECT_EQ(reply(13, 8)["used"], 1);
}

TEST_F(ArenaWorldTest, TheCrossServerLadderOffersNinetySixToAHundredAndReplaysItsReports) {
    const Json ladder = reply(13, 21);
    EXPECT_EQ(ladder["rank"], 0);
    EXPECT_EQ(ladder["open"], 1);
    ASSERT_EQ(ladder["challengePlayers"].size(), 5u);
    EXPECT_EQ(ladder["challengePlayers"][0]["rank"], 96);
    EXPECT_EQ(ladder["attrs"].size(), 4u);
    EXPECT_EQ(reply(13, 25, {{"rank", 95}})["message"], "不能挑战该排名");
    const Json fought = command(13, 25, token, {{"rank", 100}});
    const Json* report = find(fought, 11, 0);
    ASSERT_NE(report, nullptr) << fought.dump();
    EXPECT_EQ((*report)["type"], 6);

    const Json reports = reply(13, 22)["reports"];
    ASSERT_EQ(reports.size(), 6u) << "the player's own fight first, then the top ten's";
    EXPECT_EQ(reports[0]["challenger"]["name"], "擂台客");
    for (const Json& row : {reports[0], reports[1]}) {
        const Json watched = command(13, 23, token, {{"reportId", row["reportId"]}});
        ASSERT_NE(find(watched, 11, 0), nullptr) << watched.dump();
        EXPECT_EQ((*find(watched, 11, 0))["type"], 6);
    }

    const Json status = reply(13, 24);
    EXPECT_EQ(status["hp"], "0:0");
    EXPECT_GT(status["left"].get<int>(), 0);
    const Json encouraged = command(13, 27, token, {{"attr", 2}, {"type", 1}});
    ASSERT_NE(find(encouraged, 13, 24), nullptr) << encouraged.dump();
    EXPECT_EQ((*find(encouraged, 13, 24))["atk"], "1:5");

    const Json opponent = ladder["challengePlayers"][0];
    const Json team = command(13, 26, token, {{"serverId", opponent["serverid"]}, {"playerId", opponent["playerid"]}});
    ASSERT_NE(find(team, 9, 5), nullptr) << team.dump();
    EXPECT_EQ((*find(team, 9, 5))["members"].size(), 3u);
    EXPECT_EQ(reply(13, 26, {{"serverId", 1}, {"playerId", 5}})["message"], "该队伍无法查看阵容");
}

}  // namespace
