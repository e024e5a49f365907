// The guild's affairs in the world over real HTTP, on the world's clock: the seed's applicants
// coming to a new guild in their time, admission by the leader within the member limit,
// rejections; the daily construction growing the guild; and the rock-paper-scissors contest:
// the seat, challenges with draws, wins and losses, the plays of a day, the record, and the
// development members who challenge a player's seat and take a free one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>

#include "WorldFixture.h"

namespace {

using worldtest::Json;

constexpr std::int64_t MINUTE_MS = 60LL * 1000;
constexpr std::int64_t DAY_MS = 24 * 60 * MINUTE_MS;
// Module number of the guild's requests and replies. The action numbers passed to send() and
// reply() count within it, and find() needs both to pick a packet out of a batch.
constexpr int GUILD = 34;

// Each test gets a world of its own, built from an edited copy of the default seed, with a leader
// logged in and his guild already founded. Subclasses vary the world through the three int fields
// below, which SetUp reads.
class GuildAffairsWorldTest : public worldtest::GameWorldTest {
protected:
    void SetUp() override {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["vip"] = 2;
        seed["newPlayer"]["player"]["yuanbao"] = 1000;
        // SetUp runs after the constructors of the subclasses, so a level set there is already in
        // place here.
        seed["guild"]["foundedLevel"] = foundedLevel;
        if (challengeAfterSec > 0) seed["guild"]["caiquan"]["challengeAfterSec"] = challengeAfterSec;
        for (int i = 0; i < extraRecruits; ++i)
            seed["guild"]["recruits"].push_back({{"server_id", 1001},
                                                 {"player_id", 810000 + i},
                                                 {"name", "水手" + std::to_string(i)},
                                                 {"rank", 4},
                                                 {"level", 5}});
        // The temporary stream closes at the end of this statement, so the whole seed is on disk
        // before the base SetUp is given its path.
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        // The world asks for the time through this callback, so a test moves time by adding to now
        // and never has to sleep.
        options.worldClock = [this] { return now.load(); };
        GameWorldTest::SetUp();
        token = created("leader", "盟主船长")["token"];
        const Json founded = command(GUILD, 2, token, {{"bangName", "新盟"}});
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with guildId
        // still 0.
        ASSERT_TRUE(find(founded, GUILD, 26)) << founded.dump();
        guildId = (*find(founded, GUILD, 26))["value"];
    }
    void TearDown() override {
        GameWorldTest::TearDown();
        std::filesystem::remove(seedFile);
    }
    // Keeps the whole batch in last, where hint(), silver() and find() look for side messages.
    // Every further send replaces it, so check those before asking for anything else. An empty who
    // means the leader.
    Json send(int action, const Json& payload = Json::object(), const std::string& who = "") {
        last = command(GUILD, action, who.empty() ? token : who, payload);
        return last;
    }
    // Gives a null Json when the batch has no packet of this action. Indexing that temporary by
    // key yields null again, so a comparison on it fails as an ordinary expectation.
    Json reply(int action, const Json& payload = Json::object(), const std::string& who = "") {
        send(action, payload, who);
        const Json* data = find(last, GUILD, action);
        return data ? *data : Json();
    }
    // The applications list a decision answers with.
    Json decided(int action, const Json& payload = Json::object(), const std::string& who = "") {
        // Falls back to an empty object and not to null, because names() calls value(), which
        // throws on anything but an object.
        send(action, payload, who);
        const Json* data = find(last, GUILD, 25);
        return data ? *data : Json::object();
    }
    // Gives the text of the hint in the last batch, or an empty string when there is none or its
    // position is not 4. Comparing it with "" therefore checks that a request was not refused with
    // a hint.
    std::string hint() const {
        const Json* line = find(last, 10, 0);
        return line && (*line)["position"] == 4 ? line->value("message", "") : "";
    }
    // The silver the last batch's stat pushes leave the player with; -1 when none changes it.
    int silver() const {
        // Stat pushes are keyed by number as text, "5" being silver. A batch may hold several, and
        // the last one wins because it carries the final amount.
        int value = -1;
        for (const Json& p : last)
            if (p["mod"] == 3 && p["act"] == 4 && p["data"].contains("5")) value = p["data"]["5"];
        return value;
    }
    // A set makes the comparison independent of the order of the list; a reply without "members"
    // counts as an empty list.
    static std::set<std::string> names(const Json& list) {
        std::set<std::string> out;
        for (const Json& one : list.value("members", Json::array())) out.insert(one.value("name", ""));
        return out;
    }
    // A second player in the leader's guild, admitted from his application.
    std::string mate(const std::string& account, const std::string& name) {
        // The application goes out under the new player's token and the decision under the
        // leader's. Both replace last, so anything wanted from an earlier batch has to be read
        // before calling this.
        const Json entered = created(account, name);
        const std::string other = entered["token"];
        reply(5, {{"banghuiId", guildId}}, other);
        decided(6, {{"server_id", 1001}, {"player_id", entered["player_id"]}});
        return other;
    }

    int foundedLevel = 1;
    int extraRecruits = 0;
    int challengeAfterSec = 0;  // the seed's unless set
    // The process id keeps test processes running at the same time from overwriting each other's
    // seed.
    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-affairs-" + std::to_string(::getpid()) + ".json");
    // Milliseconds. Atomic because the world's callback may read it on another thread while the
    // test advances it.
    std::atomic<std::int64_t> now{1773300000000};
    std::string token;
    int guildId = 0;
    Json last;
};

class GuildAffairsFullTest : public GuildAffairsWorldTest {
protected:
    // The leader and 18 recruits: one place left of a level-1 guild's 20.
    GuildAffairsFullTest() { extraRecruits = 17; }
};

class GuildContestTest : public GuildAffairsWorldTest {
protected:
    // The contest is closed to a level 1 guild, as ALevelOneGuildHoldsNoContest checks, so these
    // guilds start at level 2.
    GuildContestTest() { foundedLevel = 2; }
};

// No development member challenges within a round.
class GuildQuietContestTest : public GuildContestTest {
protected:
    // Twice the 3600 seconds of a round, so a test can wait a round out without a challenge it did
    // not send.
    GuildQuietContestTest() { challengeAfterSec = 7200; }
};

TEST_F(GuildAffairsWorldTest, ApplicantsComeInTheirTimeAndTheLeaderAdmitsAndRejectsThem) {
    EXPECT_EQ(names(reply(25)), (std::set<std::string>{"海鸥", "飞鱼号船长", "北风"}));
    // 800103 is 北风. The decision answers with the list that remains, which spares a second
    // request.
    const Json admitted = decided(6, {{"server_id", 1001}, {"player_id", 800103}});
    EXPECT_EQ(names(admitted), (std::set<std::string>{"海鸥", "飞鱼号船长"}));
    EXPECT_EQ(hint(), "北风加入了联盟");
    const Json hub = reply(1);
    EXPECT_EQ(hub["memberCount"], 3) << "the leader, the recruit and the admitted";
    // Events come newest first, so the admission just made is at index 0.
    EXPECT_EQ(hub["events"][0]["type"], 5);
    EXPECT_EQ(hub["events"][0]["memberName"], "北风");

    EXPECT_EQ(names(decided(7, {{"server_id", 1001}, {"player_id", 800101}})), (std::set<std::string>{"飞鱼号船长"}));
    now += 30 * MINUTE_MS;
    EXPECT_EQ(names(reply(25)), (std::set<std::string>{"飞鱼号船长", "蓝鳍"})) << "a rejected one does not come back";
    // Action 24 rejects every open application at once, where 7 rejects the one named.
    EXPECT_TRUE(names(decided(24)).empty());
    now += 2 * 60 * MINUTE_MS;
    EXPECT_EQ(names(reply(25)), (std::set<std::string>{"夜航者"}));
    // 北风 was admitted at the start and has no application left, so a stale decision gets a hint
    // and changes nothing.
    decided(6, {{"server_id", 1001}, {"player_id", 800103}});
    EXPECT_EQ(hint(), "该申请已不存在");
}

TEST_F(GuildAffairsWorldTest, OnlyTheLeaderOrAViceLeaderDecidesAndAPlayerAdmittedIsToldHisGuild) {
    const Json entered = created("sailor", "水手长");
    const std::string other = entered["token"];
    reply(5, {{"banghuiId", guildId}}, other);
    EXPECT_TRUE(names(reply(25)).count("水手长"));
    EXPECT_FALSE(names(decided(6, {{"server_id", 1001}, {"player_id", entered["player_id"]}})).count("水手长"));
    const Json told = command(GUILD, 1, other);
    ASSERT_TRUE(find(told, GUILD, 26)) << "his guild id rides on his next reply";
    EXPECT_EQ((*find(told, GUILD, 26))["value"], guildId);
    EXPECT_EQ((*find(told, GUILD, 1))["myrank"], 0);
    // Accepting, rejecting one and rejecting all are each refused to a plain member. The three
    // seeded applicants counted below show that none of these attempts took effect.
    for (int action : {6, 7, 24}) {
        send(action, {{"server_id", 1001}, {"player_id", 800101}}, other);
        EXPECT_EQ(hint(), "你没有权限") << action;
    }
    EXPECT_EQ(names(reply(25, Json::object(), other)).size(), 3u) << "a trainee sees the list";
}

TEST_F(GuildAffairsFullTest, AdmissionStopsAtTheMemberLimit) {
    // The leader, the recruit every new guild has and the 17 extra ones make 19.
    EXPECT_EQ(reply(1)["memberCount"], 19);
    decided(6, {{"server_id", 1001}, {"player_id", 800101}});
    EXPECT_EQ(reply(1)["memberCount"], 20);
    const Json refused = decided(6, {{"server_id", 1001}, {"player_id", 800102}});
    // Read before the next reply(1), which would replace the batch holding the hint.
    EXPECT_EQ(hint(), "联盟人数已满");
    EXPECT_TRUE(names(refused).count("飞鱼号船长")) << "the application stays";
    EXPECT_EQ(reply(1)["memberCount"], 20);
}

TEST_F(GuildAffairsWorldTest, EachMemberBuildsOnceADayAndTheGuildRisesALevel) {
    EXPECT_EQ(reply(17)["contrib"], 0);
    const Json built = reply(12, {{"type", 0}});
    EXPECT_EQ(built["contrib"], 100);
    EXPECT_EQ(built["exp"], 100);
    const Json status = reply(17);
    EXPECT_EQ(status["contrib"], 100);
    EXPECT_EQ(status["events"][0]["type"], 1);
    EXPECT_EQ(status["events"][0]["memberName"], "盟主船长");
    EXPECT_EQ(status["events"][0]["value"], 100);
    // The other type is refused too: the limit is one construction a day, not one of each type.
    EXPECT_EQ(reply(12, {{"type", 1}})["contrib"], 0);
    EXPECT_EQ(hint(), "你今天已经建设过联盟了");

    int gold = 700;  // founding cost 300 of 1000
    // Experience goes 100, 400, 700, 1000 and gold 700, 650, 600, 550. The third day lands exactly
    // on the goal, so the level rises and the experience starts again from 0.
    for (int day = 1; day <= 3; ++day) {
        now += DAY_MS;
        EXPECT_EQ(reply(17)["contrib"], 0) << day;
        const Json gilded = reply(12, {{"type", 1}});
        EXPECT_EQ(gilded["contrib"], 300) << day;
        gold -= 50;
        bool spent = false;
        for (const Json& p : last)
            if (p["mod"] == 3 && p["data"].contains("4")) spent = p["data"]["4"] == gold;
        EXPECT_TRUE(spent) << last.dump();
        if (day == 3) {
            EXPECT_EQ(gilded["level"], 2) << "100 + 3 x 300 reaches level 1's goal of 1000";
            EXPECT_EQ(gilded["exp"], 0);
        }
    }
    EXPECT_EQ(reply(17)["events"][0]["type"], 2);
    EXPECT_EQ(reply(1)["level"], 2);
}

TEST_F(GuildAffairsWorldTest, ALevelOneGuildHoldsNoContest) {
    send(18);
    EXPECT_EQ(hint(), "2级联盟开启");
}

TEST_F(GuildContestTest, ThePlayerTakesTheSeatAndAChallengerDrawsThenWins) {
    const std::string other = mate("mate", "挑战者");
    const Json free = reply(18);
    EXPECT_EQ(free["delay"], 0);
    EXPECT_FALSE(free["defender"].contains("name"));
    // Action 19 asks for the seat and 20 then sets the hand. Value 1 means it was granted, 0 that
    // someone holds it.
    EXPECT_EQ(reply(19)["value"], 1);
    // The results in these tests fix the hands: 3 beats 1 and 2 beats 3, so 1 is rock, 2 scissors
    // and 3 paper.
    send(20, {{"chuquan", 1}});
    ASSERT_TRUE(find(last, GUILD, 18)) << "the status comes with the hand";
    const Json seated = *find(last, GUILD, 18);
    EXPECT_EQ(seated["delay"], 3600);
    EXPECT_EQ(seated["defender"]["name"], "盟主船长");
    EXPECT_FALSE(seated["defender"].contains("hand")) << "the hand stays secret";
    EXPECT_EQ(seated["caiquan_count"], 1);
    EXPECT_EQ(reply(19)["value"], 0) << "the seat is taken";
    EXPECT_EQ(reply(19, Json::object(), other)["value"], 0);

    now += 10 * MINUTE_MS;
    // 3600 seconds less the 10 minutes gone by.
    EXPECT_EQ(reply(18, Json::object(), other)["delay"], 3000);
    send(23, {{"chuquan", 3}}, other);
    EXPECT_EQ(hint(), "本轮猜拳已结束") << "no draw to throw again for";
    send(21, {{"chuquan", 1}}, other);
    ASSERT_TRUE(find(last, GUILD, 22));
    const Json drawn = *find(last, GUILD, 22);
    EXPECT_EQ(drawn["win"], 0);
    EXPECT_EQ(drawn["attacker"], "盟主船长");
    // The lambda returns a copy, as find() points into last and the next send would leave that
    // pointer dangling.
    const Json won = [&] {
        send(23, {{"chuquan", 3}}, other);
        return *find(last, GUILD, 22);
    }();
    EXPECT_EQ(won["win"], 1);
    EXPECT_EQ(won["prizeType"], 1);
    EXPECT_EQ(won["my_chuquan"], 3);
    EXPECT_EQ(won["other_chuquan"], 1);
    EXPECT_GT(silver(), 0) << "the prize's silver";
    EXPECT_EQ(reply(18, Json::object(), other)["caiquan_count"], 1) << "the draw and its second hand were one play";

    // The defender sent nothing when he was beaten, so the result waits and comes with his next
    // request, here a plain status query.
    const Json lost = send(18);
    ASSERT_TRUE(find(lost, GUILD, 22)) << "the defender hears of his loss";
    EXPECT_EQ((*find(lost, GUILD, 22))["win"], -1);
    EXPECT_EQ((*find(lost, GUILD, 22))["attacker"], "挑战者");
    EXPECT_EQ((*find(lost, GUILD, 18))["delay"], 0) << "the seat is free again";
    const Json record = reply(27, {{"eventType", 7}});
    // One entry for the whole play: the draw before the win leaves none of its own.
    ASSERT_EQ(record["events"].size(), 1u);
    EXPECT_EQ(record["events"][0]["memberName"], "挑战者");
    EXPECT_EQ(record["events"][0]["otherName"], "盟主船长");
    EXPECT_EQ(record["events"][0]["value"], 1);
}

TEST_F(GuildQuietContestTest, ADefenderWhoBeatsHisChallengersWinsTheirPrizeWhenTheRoundRunsOut) {
    const std::string other = mate("mate", "挑战者");
    reply(19);
    reply(20, {{"chuquan", 2}});
    send(21, {{"chuquan", 3}}, other);
    EXPECT_EQ((*find(last, GUILD, 22))["win"], -1) << "paper loses to scissors";
    send(21, {{"chuquan", 2}}, other);
    EXPECT_EQ((*find(last, GUILD, 22))["win"], 0);
    // An open draw blocks a new challenge with 21 until it is settled with 23.
    send(21, {{"chuquan", 3}}, other);
    EXPECT_EQ(hint(), "请先完成平局的出拳");
    send(23, {{"chuquan", 3}}, other);
    EXPECT_EQ((*find(last, GUILD, 22))["win"], -1);

    // One minute past the 60 of the round, so the defender's own query finds it ended and brings
    // the prize.
    now += 61 * MINUTE_MS;
    const Json ended = send(18);
    ASSERT_TRUE(find(ended, GUILD, 22)) << ended.dump();
    const Json& prize = *find(ended, GUILD, 22);
    EXPECT_EQ(prize["win"], 1);
    EXPECT_EQ(prize["attacker"], "") << "nobody beat him";
    EXPECT_EQ(prize["other_chuquan"], 0);
    EXPECT_EQ(prize["prizeType"], 2) << "two challenges beaten";
    EXPECT_GT(silver(), 0);
}

TEST_F(GuildContestTest, APlayersSeatIsChallengedByADevelopmentMemberInTime) {
    reply(19);
    reply(20, {{"chuquan", 1}});
    now += 19 * MINUTE_MS;
    EXPECT_FALSE(reply(18)["attacker"].contains("name"));
    // 21 minutes in all. The challenge falls between the two looks, after 19 minutes and no later
    // than 21.
    now += 2 * MINUTE_MS;
    const Json status = send(18);
    // Refers into status, the test's own copy, so it stays valid when the next reply replaces
    // last.
    const Json& state = *find(status, GUILD, 18);
    EXPECT_EQ(state["attacker"]["name"], "灯塔守卫") << "the only development member";
    const Json events = reply(27, {{"eventType", 7}})["events"];
    ASSERT_EQ(events.size(), 1u);
    // The test does not fix the member's hand, so both outcomes are accepted. The event names the
    // winner: if the member won, the seat is free, otherwise the leader holds it with time left.
    if (events[0]["memberName"] == "灯塔守卫") {
        ASSERT_TRUE(find(status, GUILD, 22));
        EXPECT_EQ((*find(status, GUILD, 22))["win"], -1);
        EXPECT_EQ(state["delay"], 0);
    } else {
        EXPECT_EQ(events[0]["memberName"], "盟主船长");
        EXPECT_GT(state["delay"], 0);
    }
}

TEST_F(GuildContestTest, AFreeSeatIsTakenByADevelopmentMemberAndThePlaysOfADayRunOut) {
    now += 11 * MINUTE_MS;
    const Json held = reply(18);
    EXPECT_EQ(held["defender"]["name"], "灯塔守卫");
    EXPECT_EQ(held["delay"], 3600);
    EXPECT_EQ(reply(19)["value"], 0);
    int plays = 0;
    // Twelve tries are more than a day allows, so the loop ends by the refusal and not by its own
    // bound.
    for (int i = 0; i < 12; ++i) {
        Json result;
        for (int hand = 1; hand <= 3; ++hand) {
            // The result is null before the first throw, hence the type check. After a draw the
            // next hand goes out as 23, within the same play.
            const bool drew = result.is_object() && result["win"] == 0;
            send(drew ? 23 : 21, {{"chuquan", hand}});
            if (!find(last, GUILD, 22)) break;
            result = *find(last, GUILD, 22);
            if (result["win"] != 0) break;
        }
        // No packet 22 means the throw was refused. Leaving before the count keeps that try out of
        // plays and its hint in last for the check below.
        if (!find(last, GUILD, 22)) break;
        ++plays;
        if (result["win"] == 1) now += 11 * MINUTE_MS;  // a development member takes the seat again
    }
    EXPECT_EQ(plays, 5) << "the table's plays of a day";
    EXPECT_EQ(hint(), "今日猜拳次数已用完");
    EXPECT_EQ(reply(18)["caiquan_count"], 5);
    now += DAY_MS;
    EXPECT_EQ(reply(18)["caiquan_count"], 0);
}

}  // namespace
