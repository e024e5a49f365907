// The hub's dice board and fortune slot in the game world over real HTTP, on the world's clock:
// free rolls per day and the gold price after them, the piece walking the ring onto squares
// that still hold a prize, a closed lap drawing a new board, the tally; the slot's chances,
// prices, end time, seeded payouts and the message lines it pushes.
#include <gtest/gtest.h>

#include <set>

#include "ClockedWorldFixture.h"

namespace {

using namespace worldtest;

constexpr int MOD_DIE = 30;
constexpr int MOD_FORTUNE = 26;

class ChanceGamesWorldTest : public ClockedWorldTest {
protected:
    void SetUp() override {
        start(
            [](Json& seed) {
                seed["newPlayer"]["player"]["level"] = 15;
                seed["newPlayer"]["player"]["yuanbao"] = 1000;
                // A test's seed: the draws these cases count on (every outcome within a few games).
                seed["drawSeed"] = 0;
            },
            "dicer", "骰子王");
    }
    // The gold the last batch's stat pushes leave the player with; -1 when none changes it.
    int gold() const {
        int value = -1;
        for (const Json& p : last)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains("4")) value = p["data"]["4"];
        return value;
    }
};

TEST_F(ChanceGamesWorldTest, TheBoardWalksOntoPrizesTakesThemAndClosesItsLaps) {
    EXPECT_EQ(reply(MOD_DIE, 1)["free"], 3);
    const Json board = reply(MOD_DIE, 2);
    ASSERT_EQ(board["choices"].size(), 20U);
    EXPECT_EQ(board["choices"][0], 19) << "square 0 always holds the last prize";
    std::set<int> keys;
    for (const Json& key : board["choices"]) keys.insert(key.get<int>());
    EXPECT_EQ(keys.size(), 20U) << "every prize once";
    EXPECT_EQ(board["pos"], 0);

    Json choices = board["choices"];
    int free = 3;
    int pos = 0;
    int laps = 0;
    for (int roll = 0; roll < 40 && laps < 2; ++roll) {
        const Json result = reply(MOD_DIE, 3, {{"count", 1}});
        ASSERT_TRUE(result.is_object()) << last.dump();
        EXPECT_EQ(result["oldPos"], pos);
        const int landed = result["pos"];
        if (landed == 0 && pos != 0) {
            ++laps;
            std::set<int> fresh;
            for (const Json& key : result["choices"]) fresh.insert(key.get<int>());
            EXPECT_EQ(fresh.size(), 20U) << "a closed lap draws a full board";
        } else {
            ASSERT_GT(landed, pos);
            EXPECT_GE(choices[std::size_t(landed)], 0) << "the piece lands only on a prize";
            // A roll is 1 to 6; beyond that the piece passed only squares already taken.
            for (int square = pos + 7; square < landed; ++square) EXPECT_EQ(choices[std::size_t(square)], -1);
            EXPECT_EQ(result["choices"][std::size_t(landed)], -1) << "the landing square's prize is taken";
        }
        choices = result["choices"];
        EXPECT_FALSE(result["msg"].get<std::string>().empty());
        if (free == 0) {
            EXPECT_NE(gold(), -1) << "a roll without a free one is paid in gold";
        }
        free = result["free"];
        pos = landed;
    }
    EXPECT_EQ(laps, 2) << "forty rolls close two laps";

    int won = 0;
    const Json tally = reply(MOD_DIE, 4);
    for (const Json& count : tally["gains"]) won += count.get<int>();
    EXPECT_GT(won, 2) << last.dump();
}

TEST_F(ChanceGamesWorldTest, FreeRollsComeBackEachDayAndAPaidRollNeedsItsGold) {
    for (int i = 0; i < 3; ++i) reply(MOD_DIE, 3, {{"count", 1}});
    const int freeLeft = reply(MOD_DIE, 1)["free"];
    // The free rolls may have won dice; spend them.
    for (int i = 0; i < freeLeft; ++i) reply(MOD_DIE, 3, {{"count", 1}});
    ASSERT_EQ(reply(MOD_DIE, 1)["free"], 0);

    const Json paid = reply(MOD_DIE, 3, {{"count", 1}});
    ASSERT_TRUE(paid.is_object());
    now += DAY_MS;
    EXPECT_EQ(reply(MOD_DIE, 1)["free"], 3) << "a new day";
}

TEST_F(ChanceGamesWorldTest, TheSlotPaysSeededAmountsForItsPricesAndPushesMessageLines) {
    const Json state = reply(MOD_FORTUNE, 1);
    EXPECT_EQ(state["left"], 5);
    EXPECT_EQ(state["cost"], 10);
    EXPECT_EQ(state["endTime"], 3 * 24 * 3600);
    EXPECT_EQ(state["msg"].size(), 2U);

    const int prices[] = {10, 20, 50, 100, 200};
    int goldLeft = 1000;
    for (int spin = 0; spin < 5; ++spin) {
        now += 1000;
        const Json result = reply(MOD_FORTUNE, 2);
        ASSERT_TRUE(result.is_object()) << last.dump();
        EXPECT_EQ(result["cost"], prices[spin]);
        EXPECT_EQ(result["left"], 4 - spin);
        EXPECT_EQ(result["endTime"], 3 * 24 * 3600 - (spin + 1));
        const int paid = result["ybCount"];
        EXPECT_GE(paid, prices[spin]);
        EXPECT_LE(paid, 3 * prices[spin]);
        EXPECT_EQ(gold(), goldLeft - prices[spin] + paid);
        goldLeft = gold();
        const Json* line = find(last, MOD_FORTUNE, 3);
        ASSERT_NE(line, nullptr) << "each spin pushes a message line";
        EXPECT_NE((*line)["msg"].get<std::string>().find(std::to_string(paid)), std::string::npos);
    }
    EXPECT_EQ(reply(MOD_FORTUNE, 1)["left"], 0);
    EXPECT_FALSE(reply(MOD_FORTUNE, 2).is_object());
    EXPECT_EQ(hint(), "报告船长，您的次数已经用完！");
}

TEST_F(ChanceGamesWorldTest, TheSlotRefusesASpinOnceTheActivityHasEnded) {
    reply(MOD_FORTUNE, 1);
    now += 3 * DAY_MS;
    EXPECT_EQ(reply(MOD_FORTUNE, 1)["endTime"], 0);
    EXPECT_FALSE(reply(MOD_FORTUNE, 2).is_object());
    EXPECT_EQ(hint(), "活动已经结束");
}

}  // namespace
