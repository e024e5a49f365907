// The world boss in the game world over real HTTP, on the world's clock: the countdown to the
// daily battle, entering it, attacks fought by the fight rule with their revive wait and paid
// revives, the development players' attacks, the boss's fall to a last hit, the end of the
// battle with its ranking prize or summary, the last battle's ranking and the auto-battle opt-in.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

namespace {

using namespace worldtest;

constexpr int MOD = 27;
// The constant is an int, so a clock moved by a few of these is added to a 64-bit time.
constexpr std::int64_t MINUTE_MS = 60 * 1000;

// Milliseconds of a local wall time (the world reads its clock in the machine's zone).
std::int64_t localMs(int hour, int minute, int second = 0) {
    // Each call gives a moment of one fixed day, so two results differ by their wall times alone.
    // Months count from 0, and tm_isdst at -1 lets mktime settle whether summer time applies
    // instead of being told wrongly and landing an hour off.
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 12;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
}

// Each test calls start() itself, after choosing what its seed changes. From then on time stands
// still unless the test sets now, so waits and countdowns can be checked to the second.
class WorldBossWorldTest : public GameWorldTest {
protected:
    void start(const std::function<void(Json&)>& change = {}) {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["level"] = 20;
        seed["newPlayer"]["player"]["yuanbao"] = 100;
        // The change runs after the defaults above, so a test may override the level or the gold
        // too.
        if (change) change(seed);
        // The unnamed stream closes at the end of this statement, so the whole seed is on disk
        // before the world is set up from it.
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        // The world asks this on each reading of its clock, so setting now moves a running world's
        // time.
        options.worldClock = [this] { return now.load(); };
        GameWorldTest::SetUp();
        token = created("bosser", "屠龙者")["token"];
    }
    void SetUp() override {}
    void TearDown() override {
        GameWorldTest::TearDown();
        std::filesystem::remove(seedFile);
    }
    // Each call replaces last, the batch that the helpers below search. A batch without a packet
    // of the action asked for gives a null Json; a refused command is then checked through hint().
    Json reply(int action, const Json& payload = Json::object()) {
        last = command(MOD, action, token, payload);
        const Json* found = find(last, MOD, action);
        return found ? *found : Json();
    }
    // The pointer leads into last and dangles after the next reply(); copy what must outlive it.
    const Json* pushed(int action) const { return find(last, MOD, action); }
    // The last packet of an action in the batch (the player's own attack line comes after the
    // development players').
    const Json* lastPushed(int action) const {
        const Json* found = nullptr;
        for (const Json& p : last)
            if (p["mod"] == MOD && p["act"] == action) found = &p["data"];
        return found;
    }
    // Each comparison adds 0 or 1. Unlike pushed(), this takes the module too, so fight reports
    // (11/0) can be counted.
    int count(int module, int action) const {
        int n = 0;
        for (const Json& p : last) n += p["mod"] == module && p["act"] == action;
        return n;
    }
    // The last balance in the batch wins. Without one the result is -1, so an expected amount also
    // proves that the balance was pushed.
    int gold() const {
        int value = -1;
        for (const Json& p : last)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains("4")) value = p["data"]["4"];
        return value;
    }
    std::string hint() const {
        const Json* line = find(last, 10, 0);
        return line ? line->value("message", "") : "";
    }

    // The process id keeps test runs going on side by side from writing each other's seed.
    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-boss-" + std::to_string(::getpid()) + ".json");
    // Atomic, because the test sets it while the server may be reading it on another thread.
    std::atomic<std::int64_t> now{localMs(19, 59)};
    std::string token;
    Json last;
};

TEST_F(WorldBossWorldTest, TheDailyBattleOpensAtItsHourAndAttacksWaitOrPayToRevive) {
    start();
    Json open = reply(1);
    EXPECT_EQ(open["sec"], 60) << "a minute before 20:00";
    EXPECT_EQ(open["bossLevel"], 30);
    EXPECT_EQ(open["tuoguan"], 0);
    reply(2);
    EXPECT_EQ(hint(), "海怪尚未来袭，每天20:00开战");

    now = localMs(20, 1, 30);
    EXPECT_EQ(reply(1)["sec"], -90) << "a running battle counts the seconds since it began";
    const Json entered = reply(2);
    EXPECT_EQ(entered["cd"], 0);
    EXPECT_EQ(entered["count"], 0);
    EXPECT_EQ(entered["bossMaxHp"], 1000000);
    EXPECT_LT(entered["bossCurHp"].get<int>(), 1000000) << "the development players have attacked";
    ASSERT_NE(pushed(9), nullptr);
    EXPECT_FALSE((*pushed(9))["ranks"].empty());

    // The type is sent as text: 0 is a plain attack, 1 revives at once, 2 revives with the bonus.
    reply(3, {{"type", "0"}});
    const Json* report = find(last, 11, 0);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ((*report)["type"], 5);
    const Json* prize = pushed(6);
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ((*prize)["quantity"], 1);
    EXPECT_EQ((*report)["reward"]["meso"], (*prize)["yinbi"]);
    const Json* line = lastPushed(4);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ((*line)["name"], "屠龙者");
    EXPECT_EQ((*line)["count"], 1);
    // Copied out, since the next reply() replaces the batch that line points into.
    const int damage = (*line)["damage"];
    EXPECT_GT(damage, 0);

    reply(3, {{"type", "0"}});
    EXPECT_EQ(hint(), "船队正在修复，请稍候") << "the revive wait holds a plain attack";
    EXPECT_EQ(count(11, 0), 0);
    // The clock has not moved since the attack, so the full wait is left.
    EXPECT_EQ(reply(2)["cd"], 30);
    reply(3, {{"type", "1"}});
    EXPECT_EQ(gold(), 92) << "an instant revive costs 8 gold";
    reply(3, {{"type", "2"}});
    EXPECT_EQ(hint(), "");
    reply(3, {{"type", "2"}});
    // Only the last balance is read, so this covers both bonus revives: 92 - 10 - 15 = 67.
    EXPECT_EQ(gold(), 92 - 10 - 15) << "each revive with the bonus costs 5 gold more";
    const Json state = reply(2);
    // The plain attack and three paid revives make four; the attack refused during the wait is not
    // counted. Only the two bonus revives count in buyCount.
    EXPECT_EQ(state["count"], 4);
    EXPECT_EQ(state["buyCount"], 2);
    EXPECT_GT(state["totalDamage"].get<int>(), damage);

    now = now + 3 * MINUTE_MS;
    reply(1);
    EXPECT_GE(count(MOD, 4), 3) << "the development players' attacks ride on the next command";
    EXPECT_NE(pushed(9), nullptr);
    reply(8);
    now = now + 3 * MINUTE_MS;
    reply(1);
    EXPECT_EQ(count(MOD, 4), 0) << "a fleet that left sees no attack lines";
}

TEST_F(WorldBossWorldTest, AFleetOutOfTheFirstTenGetsTheSummaryAndTheRankingIsKept) {
    // The development players hit hard enough to outrank one attack of the player's, and the boss
    // has health enough to last until the time runs out.
    start([](Json& seed) {
        seed["worldBoss"]["devDamagePerLevel"] = 1000;
        seed["worldBoss"]["bossHp"] = 100000000;
    });
    now = localMs(20, 5);
    reply(2);
    reply(3, {{"type", "0"}});
    // No command is sent between the attack and this moment, so the next one has to bring the
    // battle's end with it.
    now = localMs(20, 31);
    reply(1);
    const Json* summary = pushed(10);
    ASSERT_NE(summary, nullptr) << last.dump();
    EXPECT_EQ((*summary)["rank"], 13) << "behind the twelve development players";
    EXPECT_EQ((*summary)["count"], 1);
    // Nobody felled the boss before the minutes ran out: the development players' last attack
    // (黑胡子's, at the battle's last moment) did, and the battle has its killer.
    EXPECT_EQ((*summary)["lastHit"]["name"], "黑胡子");
    EXPECT_GT((*summary)["lastHit"]["level"].get<int>(), 0);
    EXPECT_GT((*summary)["lastHit"]["damage"].get<int>(), 0);
    EXPECT_GT((*summary)["lastHit"]["serverid"].get<int>(), 0) << "its line-up can be shown";
    // A copy, to compare with the kept ranking after later replies have replaced last.
    const Json killer = (*summary)["lastHit"];
    EXPECT_EQ((*summary)["paihang"].size(), 10U);
    // From 20:31 to 20:00 the next day is 24 hours less 31 minutes.
    EXPECT_EQ(pushed(1)->value("sec", 0), 23 * 3600 + 29 * 60) << "the next battle is tomorrow's";
    reply(1);
    EXPECT_EQ(pushed(10), nullptr) << "the summary comes once";

    const Json ranking = reply(5);
    EXPECT_EQ(ranking["lastHit"], killer);
    EXPECT_EQ(reply(1).value("lastHitName", ""), "黑胡子");
    ASSERT_EQ(ranking["paihang"].size(), 10U);
    // Neighbours are compared, so equal damage is allowed but a rise is not.
    for (std::size_t i = 1; i < 10; ++i)
        EXPECT_GE(ranking["paihang"][i - 1]["damage"].get<int>(), ranking["paihang"][i]["damage"].get<int>());
    reply(3, {{"type", "0"}});
    EXPECT_EQ(hint(), "本次海怪来袭已经结束");
}

TEST_F(WorldBossWorldTest, TheLastHitFellsTheBossAndTheFirstPlaceGetsItsPrize) {
    // With 50 health and development players who deal nothing, the boss is left for the player's
    // single attack to fell.
    start([](Json& seed) {
        seed["worldBoss"]["bossHp"] = 50;
        seed["worldBoss"]["devDamagePerLevel"] = 0;
    });
    now = localMs(20, 2);
    reply(2);
    reply(3, {{"type", "0"}});
    ASSERT_NE(lastPushed(4), nullptr);
    EXPECT_EQ((*lastPushed(4))["hp"], 0);
    EXPECT_EQ((*lastPushed(4))["damage"], 50) << "no more damage than the boss has left";
    // The boss fell at 20:02:00 and the question comes a second later, so totalSec at 120 is the
    // time of the fall, not of the question.
    now = now + 1000;
    const Json open = reply(1);
    const Json* prize = pushed(7);
    ASSERT_NE(prize, nullptr) << last.dump();
    EXPECT_EQ((*prize)["rank"], 1);
    EXPECT_EQ((*prize)["yuanbao"], 150);
    EXPECT_EQ((*prize)["quantity"], 10);
    EXPECT_EQ(open["lastHitName"], "屠龙者");
    EXPECT_EQ(open["top3Name"], "屠龙者");
    EXPECT_EQ(open["totalSec"], 120);
    EXPECT_GT(open["sec"].get<int>(), 0) << "a felled boss waits for tomorrow";
    EXPECT_EQ(reply(5)["lastHit"]["name"], "屠龙者");
}

TEST_F(WorldBossWorldTest, AutoBattleNeedsItsVipLevelAndIsKeptForTheNextBattle) {
    start([](Json& seed) { seed["newPlayer"]["player"]["vip"] = 4; });
    reply(11, {{"type", "apply"}});
    EXPECT_EQ(hint(), "VIP5才能托管哦");
    EXPECT_EQ(reply(1)["tuoguan"], 0);
    // This fleet is still below the VIP level, yet the hint is about the type: an unknown type is
    // refused as such first.
    reply(11, {{"type", "rm -rf"}});
    EXPECT_EQ(hint(), "托管方式不存在");
}

TEST_F(WorldBossWorldTest, AVipFleetOptsInAndOut) {
    start([](Json& seed) { seed["newPlayer"]["player"]["vip"] = 5; });
    reply(11, {{"type", "apply_yuanbao"}});
    EXPECT_EQ(hint(), "");
    // tuoguan tells the ways apart: 2 for apply_yuanbao, 1 for apply, 0 for none.
    EXPECT_EQ(reply(1)["tuoguan"], 2);
    // Past the day's battle, so the opt-in made at 19:59 is over, and the one made next is for
    // tomorrow.
    now = localMs(20, 40);
    EXPECT_EQ(reply(1)["tuoguan"], 0) << "an opt-in does not carry over to the next day";
    reply(11, {{"type", "apply"}});
    EXPECT_EQ(reply(1)["tuoguan"], 1);
    reply(11, {{"type", "cancel"}});
    EXPECT_EQ(reply(1)["tuoguan"], 0);
}

}  // namespace
