// The blood battle in the game world over real HTTP, on the world's clock: a run's gates fought
// by the fight rule, the node prize and the node buff after the fifth gate, the loss that ends the
// run, three runs a day, the head-start choice and the ranking prize the next day, and the boards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

namespace {

using namespace worldtest;

// The module number the blood battle's commands and packets carry; the helpers below pair it with
// an action number.
constexpr int MOD = 24;
constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;

// Runs the world on a changed copy of the seed and on a clock the test moves. The helpers keep the
// latest answer in last and return pointers into it, so a pointer is good only until the next
// command; a value needed later has to be copied first.
class BloodBattleWorldTest : public GameWorldTest {
protected:
    void SetUp() override {
        // The default seed is read, changed and written to a file of this test's own. This and the
        // options must be ready before the base SetUp, which starts the world from them; the
        // player is created after it.
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["level"] = 20;
        seed["bloodBattle"]["opponentPercent"] = opponentPercent;
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        // The clock reads now at each call, so a test moves the world to another day by storing a
        // new time. It is atomic because the world may read it while the test writes.
        options.worldClock = [this] { return now.load(); };
        GameWorldTest::SetUp();
        token = created("bleeder", "血战者")["token"];
    }
    void TearDown() override {
        GameWorldTest::TearDown();
        // The seed file goes after the base TearDown, when the world that was given it is done.
        std::filesystem::remove(seedFile);
    }
    // The packet of an action of module 24 in the answer, or null.
    const Json* answer(int action, const Json& payload = Json::object(), int replyAction = -1) {
        // An action may be answered by the packet of another one, named by replyAction; -1 means
        // the action's own. The whole answer stays in last, for hint() and silver() to look
        // through.
        last = command(MOD, action, token, payload);
        return find(last, MOD, replyAction < 0 ? action : replyAction);
    }
    std::string hint() const {
        const Json* line = find(last, 10, 0);
        return line ? line->value("message", "") : "";
    }
    // Gives the silver of the last such push in the latest answer, or -1 when there is none. -1
    // therefore means that the amount was not pushed, not that the player has none.
    int silver() const {
        int value = -1;
        for (const Json& p : last)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains("5")) value = p["data"]["5"];
        return value;
    }
    // Fights the gate's opponent of an index; the fight report of the answer.
    Json fight(int mobIndex) {
        // A refused fight has no report and gives a null Json, which the tests compare with
        // Json().
        last = command(MOD, 5, token, {{"mobIndex", mobIndex}});
        const Json* report = find(last, 11, 0);
        return report ? *report : Json();
    }
    // The process id keeps test processes that run side by side from sharing one seed file.
    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-blood-" + std::to_string(::getpid()) + ".json");
    std::atomic<std::int64_t> now{1773316800000};  // noon of a day
    // Opponents far weaker than the player: every fight is won.
    int opponentPercent = -40;
    std::string token;
    Json last;
};

// Opponents far stronger than the player: every fight is lost.
class BloodBattleLossWorldTest : public BloodBattleWorldTest {
protected:
    // The constructor runs before SetUp, which writes the percentage into the seed; a change made
    // in the test body would come too late.
    BloodBattleLossWorldTest() { opponentPercent = 400; }
};

TEST_F(BloodBattleWorldTest, ARunGoesGateByGateToTheNodePrizeAndBuffAndEndsAtItsLoss) {
    const Json* index = answer(1);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ((*index)["enter"], 0);
    EXPECT_EQ((*index)["gates"], 0);
    // The board holds 20 places, so a rank above 20 stands for not being on it.
    EXPECT_GT((*index)["paihang"].get<int>(), 20) << "no run today: not on the board";

    const Json* gate = answer(2);
    ASSERT_NE(gate, nullptr) << last.dump();
    EXPECT_EQ((*gate)["enter"], 1);
    EXPECT_EQ((*gate)["currGates"], 0);
    ASSERT_EQ((*gate)["npclist"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*gate)["npclist"][i]["star"], i + 1);
        EXPECT_NE((*gate)["npclist"][i]["role_id"], 0);
    }
    // The three opponents have the indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(answer(5, {{"mobIndex", 3}}), nullptr);
    EXPECT_EQ(hint(), "对手不存在");

    int stars = 0;
    for (int g = 1; g <= 5; ++g) {
        SCOPED_TRACE(g);
        // Index 2 is the opponent of three stars, the factor in the sum below. A win in round 1
        // earns (4 - 1) * 3 = 9, in round 2 it earns 6 and in round 3 it earns 3.
        const Json report = fight(2);
        ASSERT_TRUE(report.is_object()) << last.dump();
        EXPECT_EQ(report["type"], 3);
        EXPECT_EQ(report["star"], 3);
        ASSERT_EQ(report["result"]["winner"], 1);
        stars += (4 - report["result"]["round"].get<int>()) * 3;
        // After the fifth gate the index is answered with the node prize instead of the next gate,
        // so this check stops at the fourth.
        if (g < 5) {
            const Json* next = answer(1, {}, 2);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ((*next)["currGates"], g);
            EXPECT_EQ((*next)["currStars"], stars);
            EXPECT_EQ((*next)["starsRemain"], stars);
        }
    }
    EXPECT_EQ(fight(0), Json()) << "no fight while the node prize waits";

    const Json* prize = answer(1, {}, 7);
    ASSERT_NE(prize, nullptr) << last.dump();
    EXPECT_EQ((*prize)["gate"], 5);
    EXPECT_EQ((*prize)["nodeStars"], stars);
    EXPECT_EQ((*prize)["maxStars"], 0);
    EXPECT_EQ((*prize)["yinbi"], 1000);
    ASSERT_EQ((*prize)["items"].size(), 1u);
    ASSERT_NE(answer(1, {}, 7), nullptr) << "an unclaimed prize is answered again";
    last = command(MOD, 8, token);
    // The amount is copied out before the second claim replaces last.
    const int afterClaim = silver();
    EXPECT_GT(afterClaim, 0) << "the claim gives the silver";
    last = command(MOD, 8, token);
    EXPECT_EQ(silver(), -1) << "a second claim gives nothing";

    // Claiming the prize opens the next step: the same index request is now answered with the buff
    // offer.
    const Json* buff = answer(1, {}, 4);
    ASSERT_NE(buff, nullptr) << last.dump();
    EXPECT_EQ((*buff)["gates"], 5);
    EXPECT_EQ((*buff)["buff"], 1);
    EXPECT_EQ((*buff)["starsRemain"], stars);
    // Five wins of at least 3 each make 15 or more, which is the price of the second offer.
    ASSERT_GE(stars, 15) << "the second offer is affordable";
    // The selection counts from 0, so 1 is the second offer. Its price leaves starsRemain: five
    // wins in round 1 would give 45 and leave 30.
    const Json* buffed = answer(4, {{"select", 1}}, 2);
    ASSERT_NE(buffed, nullptr) << last.dump();
    EXPECT_EQ((*buffed)["atk"], 15) << "the second offer of set 1 is attack";
    EXPECT_EQ((*buffed)["hp"], 0);
    EXPECT_EQ((*buffed)["starsRemain"], stars - 15);
    EXPECT_EQ((*buffed)["currGates"], 5);
}

TEST_F(BloodBattleLossWorldTest, ALossEndsTheRunWithTheRunOverBeforeTheIndexAndADayHasThreeRuns) {
    for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE(run);
        ASSERT_NE(answer(2), nullptr) << last.dump();
        const Json report = fight(0);
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["result"]["winner"], 2);
        // One index request brings both packets, so the answer is kept and searched twice instead
        // of being asked for again.
        last = command(MOD, 1, token);
        const Json* over = find(last, MOD, 5);
        ASSERT_NE(over, nullptr) << last.dump();
        EXPECT_EQ((*over)["gate"], 0);
        EXPECT_EQ((*over)["star"], 0);
        const Json* index = find(last, MOD, 1);
        ASSERT_NE(index, nullptr) << "the run-over comes before the index";
        // The count of runs goes up by one each time and does not fall back when a run is lost.
        EXPECT_EQ((*index)["enter"], run);
    }
    EXPECT_EQ(answer(2), nullptr);
    // The fourth entry of the day is refused with a hint and no gate.
    EXPECT_EQ(hint(), "报告船长，挑战次数已用完");
    EXPECT_EQ(answer(6, {{"players", 8}}, 6)->value("newPaihang", 0), 21) << "no anchors: not on the board";
}

TEST_F(BloodBattleWorldTest, TheBestRunRanksOnItsBoardAndBringsTheHeadStartAndThePrizeTheNextDay) {
    ASSERT_NE(answer(2), nullptr);
    const Json report = fight(2);
    ASSERT_EQ(report["result"]["winner"], 1);
    // The day ends with the run under way: it counts as the day's best.
    now = now.load() + DAY_MS;
    const Json* ranking = answer(6, {{"players", 8}}, 6);
    ASSERT_NE(ranking, nullptr);
    EXPECT_EQ((*ranking)["players"], 8);
    // Copied, because the later commands replace the answer that ranking points into.
    const int place = (*ranking)["oldPaihang"];
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 20) << "yesterday's run is on the board of the player's size";
    const Json& board = (*ranking)["paihang"];
    ASSERT_LE(board.size(), 20u);
    for (std::size_t i = 1; i < board.size(); ++i)
        EXPECT_GE(board[i - 1]["stars"].get<int>(), board[i]["stars"].get<int>()) << "most anchors first";
    for (const Json& entry : board) EXPECT_NE(entry["name"], "血战者") << "today's board holds no run of his yet";
    const Json* other = answer(6, {{"players", 99}}, 6);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ((*other)["players"], 8) << "a size past the boards is the last board";

    last = command(MOD, 1, token);
    const Json* prize = find(last, MOD, 9);
    ASSERT_NE(prize, nullptr) << "the index offers yesterday's place's prize: " << last.dump();
    EXPECT_EQ((*prize)["rank"], place);
    EXPECT_EQ((*prize)["memberSize"], 8);
    // The prize falls by 1000 a place: (21 - 1) * 1000 = 20000 for the first and 1000 for the
    // twentieth.
    EXPECT_EQ((*prize)["yinbi"], (21 - place) * 1000);
    const Json* claimed = answer(9);
    ASSERT_NE(claimed, nullptr);
    EXPECT_EQ((*claimed)["rank"], place);
    EXPECT_GT(silver(), 0);
    // The prize can be claimed once; the second try gets a hint and no packet.
    EXPECT_EQ(answer(9), nullptr);
    EXPECT_EQ(hint(), "没有可领取的排行奖励");
    last = command(MOD, 1, token);
    EXPECT_EQ(find(last, MOD, 9), nullptr) << "claimed: offered no more";

    // After a day with a run, entering is answered with the head-start choice (action 3) instead
    // of the first gate (action 2).
    const Json* headStart = answer(2, {}, 3);
    ASSERT_NE(headStart, nullptr) << last.dump();
    const int yesterday = (*headStart)["yestodayStars"];
    EXPECT_EQ(yesterday, (4 - report["result"]["round"].get<int>()) * 3);
    const int value = (*headStart)["buffValue"];
    EXPECT_GE(value, 1);
    // An unknown attribute is refused without using up the choice, so the valid one that follows
    // still opens the gate.
    EXPECT_EQ(answer(3, {{"type", "luck"}}), nullptr);
    EXPECT_EQ(hint(), "加成属性不存在");
    const Json* gate = answer(3, {{"type", "atk"}}, 2);
    ASSERT_NE(gate, nullptr) << last.dump();
    EXPECT_EQ((*gate)["atk"], value);
    EXPECT_EQ((*gate)["enter"], 1) << "a new day counts its runs afresh";
}

}  // namespace
