// The guild war in the world over real HTTP, on the world's clock: the day's phases, signing
// up, tokens out of the bag within the limit, the leader's order, the stages fought at the hour
// for every guild (the seeded guilds' members sign up by themselves), the replay, the team prize
// once, today's and yesterday's standings with the chests of each rank, and the leader's
// hand-outs with their log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

namespace {

using worldtest::Json;

constexpr std::int64_t MINUTE_MS = 60LL * 1000;
constexpr std::int64_t DAY_MS = 24 * 60 * MINUTE_MS;
constexpr int GUILD = 34;
constexpr int BAG = 7;
// Item ids as the bag lists them: action 34 spends TOKEN, the leader hands out CHEST, and the team
// prize adds STAGE_PRIZE.
constexpr int TOKEN = 24000074;
constexpr int CHEST = 23010001;
constexpr int STAGE_PRIZE = 24000082;

// Local midnight of a fixed day, as the world reads its clock.
std::int64_t localMidnightMs() {
    // tm_year counts from 1900 and tm_mon from 0, so 2 is March. With tm_isdst at -1, mktime works
    // out daylight saving itself. Phases depend on the local hour, so a midnight in UTC would
    // shift them on most machines.
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 2;
    day.tm_mday = 12;
    day.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&day)) * 1000;
}

// Every test starts at noon of the fixed day, while sign-up is open, with the leader's guild
// founded and nobody signed up.
class GuildWarWorldTest : public worldtest::GameWorldTest {
protected:
    void SetUp() override {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        // Set before founding, which is paid for out of the new player's yuanbao.
        seed["newPlayer"]["player"]["vip"] = 2;
        seed["newPlayer"]["player"]["yuanbao"] = 1000;
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        options.worldClock = [this] { return now.load(); };
        GameWorldTest::SetUp();
        const Json entered = created("leader", "盟主船长");
        token = entered["token"];
        leaderId = entered["player_id"];
        const Json founded = command(GUILD, 2, token, {{"bangName", "新盟"}});
        ASSERT_TRUE(find(founded, GUILD, 26)) << founded.dump();
        guildId = (*find(founded, GUILD, 26))["value"];
    }
    void TearDown() override {
        GameWorldTest::TearDown();
        std::filesystem::remove(seedFile);
    }
    // Sets the clock outright, counted from the fixed midnight, and does not add to the current
    // time. at(18, 30) is 1110 minutes after midnight, at(12, 0, 1) noon of the next day. A call
    // may also move the clock back.
    void at(int hour, int minute, int day = 0) {
        now = localMidnightMs() + day * DAY_MS + (hour * 60 + minute) * MINUTE_MS;
    }
    Json send(int action, const Json& payload = Json::object(), const std::string& who = "") {
        last = command(GUILD, action, who.empty() ? token : who, payload);
        return last;
    }
    // The pointer leads into last and holds only until the next send(), reply() or state(). Null
    // when the last batch has no such packet.
    const Json* packet(int action) const { return find(last, GUILD, action); }
    Json reply(int action, const Json& payload = Json::object(), const std::string& who = "") {
        send(action, payload, who);
        const Json* data = packet(action);
        return data ? *data : Json();
    }
    // The war state (action 29): its join status, the token and prize statuses in packet().
    Json state(const std::string& who = "") {
        // The request is 29 but the state comes back as 37. Depending on the phase, 38 (tokens) or
        // 36 (prize) comes in the same batch, so packet() can be asked for them right after.
        send(29, Json::object(), who);
        const Json* data = packet(37);
        return data ? *data : Json();
    }
    std::string hint() const {
        const Json* line = find(last, 10, 0);
        return line && (*line)["position"] == 4 ? line->value("message", "") : "";
    }
    // The count of an item in the player's bag.
    int bagCount(int itemId, const std::string& who = "") {
        // Goes through command() and not send(), so last keeps the guild batch and hint() still
        // works after a look into the bag. -1 means no bag list came, 0 that the item is not in
        // it.
        const Json bag = command(BAG, 1, who.empty() ? token : who);
        const Json* items = find(bag, BAG, 1);
        if (!items) return -1;
        for (const Json& item : (*items)["items"])
            if (item["itemid"] == itemId) return item["quantity"];
        return 0;
    }
    // A second player in the leader's guild, admitted from his application.
    std::string mate(const std::string& account, const std::string& name, int* playerId = nullptr) {
        // Also leaves last alone. The new member belongs to the guild but has not signed up for
        // the war; a test that needs him there sends 30 with his token.
        const Json entered = created(account, name);
        const std::string other = entered["token"];
        command(GUILD, 5, other, {{"banghuiId", guildId}});
        command(GUILD, 6, token, {{"server_id", 1001}, {"player_id", entered["player_id"]}});
        if (playerId) *playerId = entered["player_id"];
        return other;
    }
    // The form the leader's order uses: server and player id with a colon, so player 7 is
    // "1001:7".
    std::string guid(int playerId) const { return "1001:" + std::to_string(playerId); }

    std::filesystem::path seedFile =
        std::filesystem::temp_directory_path() / ("tolvane-guildwar-" + std::to_string(::getpid()) + ".json");
    // Noon, six and a half hours before the formation starts at 18:30.
    std::atomic<std::int64_t> now{localMidnightMs() + 12 * 60 * MINUTE_MS};
    std::string token;
    int leaderId = 0;
    int guildId = 0;
    Json last;
};

TEST_F(GuildWarWorldTest, TheDayStepsThroughItsPhasesOnTheClock) {
    EXPECT_EQ(state()["status"], 0);
    EXPECT_FALSE(packet(38)) << "no tokens before signing up";
    send(30);
    ASSERT_TRUE(packet(37) && packet(38));
    EXPECT_EQ((*packet(37))["status"], 1);
    EXPECT_EQ((*packet(37))["events"][0]["type"], 3);
    EXPECT_EQ((*packet(37))["events"][0]["memberName"], "盟主船长");
    // He joins the guild but never signs up, which the checks on the prize status and on late
    // sign-up need.
    const std::string late = mate("late", "迟到水手");

    struct Step {
        int hour, minute, status, time;
    };
    // The steps sit on both sides of each boundary: sign-up to 18:29, formation from 18:30,
    // countdown from 19:00, fought from 20:00. The time counts seconds down to 20:00, 3600 at
    // 19:00 and 60 at 19:59.
    for (const Step& step : {Step{18, 29, 1, 0}, Step{18, 30, 2, 0}, Step{19, 0, 3, 3600}, Step{19, 59, 3, 60},
                             Step{20, 0, 4, 0}, Step{23, 59, 4, 0}}) {
        at(step.hour, step.minute);
        const Json status = state();
        EXPECT_EQ(status["status"], step.status) << step.hour << ":" << step.minute;
        EXPECT_EQ(status["time"], step.time) << step.hour << ":" << step.minute;
        EXPECT_EQ(packet(38) != nullptr, step.status == 1) << step.hour << ":" << step.minute;
        EXPECT_EQ(packet(36) != nullptr, step.status == 4) << step.hour << ":" << step.minute;
    }
    // Still the batch of the last step: from 20:00 to 23:59 is 3 x 60 + 59 = 239.
    EXPECT_EQ((*packet(36))["time"], 239) << "minutes since the fight began";
    EXPECT_EQ(state(late)["status"], 4);
    EXPECT_FALSE(packet(36)) << "no prize status for a member who did not fight";
    // The clock goes back from 23:59 to 18:40, into the formation, where signing up is refused.
    at(18, 40);
    send(30, Json::object(), late);
    EXPECT_EQ(hint(), "报名已结束") << "the day's sign-up is over";
    at(12, 0, 1);
    EXPECT_EQ(state()["status"], 0) << "a new day: nobody signed up";
}

TEST_F(GuildWarWorldTest, TokensComeOutOfTheBagAndTheirTotalsOnlyRiseWithinTheLimit) {
    send(30);
    ASSERT_EQ(bagCount(TOKEN), 10);
    struct Case {
        Json payload;
        std::string refusal;
        int hp, atk, def, mp, bag;
    };
    // A payload states the new totals and not what to add, and only the difference leaves the bag.
    // The first case takes 3 + 1 of 10 and leaves 6; lowering hp to 2 is refused; atk 7 needs one
    // more than the 6 left; atk 6 empties the bag. The last repeats the same totals, costs nothing
    // and so passes with an empty bag.
    const Case cases[] = {
        {{{"hp", 3}, {"atk", 0}, {"def", 0}, {"mp", 1}}, "", 3, 0, 0, 1, 6},
        {{{"hp", 2}, {"atk", 0}, {"def", 0}, {"mp", 1}}, "参战令数量不对", 3, 0, 0, 1, 6},
        {{{"hp", 3}, {"atk", 7}, {"def", 0}, {"mp", 1}}, "参战令用完了，去冒险获得吧", 3, 0, 0, 1, 6},
        {{{"hp", "x"}}, "参战令数量不对", 3, 0, 0, 1, 6},
        {{{"hp", 3}, {"atk", 6}, {"def", 0}, {"mp", 1}}, "", 3, 6, 0, 1, 0},
        {{{"hp", 3}, {"atk", 6}, {"def", 0}, {"mp", 1}}, "", 3, 6, 0, 1, 0},
    };
    for (const Case& c : cases) {
        send(34, c.payload);
        // Checked before state(), which replaces the batch the hint came in.
        EXPECT_EQ(hint(), c.refusal) << c.payload.dump();
        const Json status = state();
        const Json tokens = packet(38) ? *packet(38) : Json::object();
        EXPECT_EQ(status["attrs"], Json::array({c.hp, c.atk, c.def, c.mp})) << c.payload.dump();
        EXPECT_EQ(tokens.value("hp", -1), c.hp) << c.payload.dump();
        EXPECT_EQ(tokens.value("atk", -1), c.atk) << c.payload.dump();
        EXPECT_EQ(bagCount(TOKEN), c.bag) << c.payload.dump();
    }
    const Json log = state()["events"];
    ASSERT_GE(log.size(), 3u);
    // Newest first: the 6 tokens for atk, then the 4 of the first case, with the sign-up below.
    // Neither the refusals nor the repeat that cost nothing put an entry on top.
    EXPECT_EQ(log[0]["type"], 4);
    EXPECT_EQ(log[0]["value"], 6);
    EXPECT_EQ(log[1]["value"], 4);

    // Within the limit of 20, whatever the bag holds.
    int other = 0;
    const std::string rich = mate("rich", "富水手", &other);
    send(30, Json::object(), rich);
    // 10 + 10 + 1 is 21, one over the limit. It is also more than the 10 tokens a new bag holds,
    // and the limit is the refusal reported.
    send(34, {{"hp", 10}, {"atk", 10}, {"def", 1}, {"mp", 0}}, rich);
    EXPECT_EQ(hint(), "已达上限，不能在使用参战令了!");
    send(34, {{"hp", 10}, {"atk", 0}, {"def", 0}, {"mp", 0}}, rich);
    EXPECT_EQ(hint(), "");
    at(18, 30);
    // The same totals as before would cost nothing, yet the phase alone refuses them.
    send(34, {{"hp", 10}, {"atk", 0}, {"def", 0}, {"mp", 0}}, rich);
    EXPECT_EQ(hint(), "现在不能使用参战令") << "the formation has begun";
}

TEST_F(GuildWarWorldTest, TheLeaderOrdersTheSignedUpTeamsWhileTheFormationIsOpen) {
    int a = 0, b = 0, c = 0;
    const std::string first = mate("a", "甲板手", &a);
    const std::string second = mate("b", "舵手", &b);
    // In the guild but not signed up, so that the order below names a member it has to leave out.
    mate("c", "瞭望手", &c);
    for (const std::string& who : {token, first, second}) send(30, Json::object(), who);
    auto order = [&] {
        std::vector<std::string> names;
        const Json list = reply(39);
        for (const Json& member : list["members"]) names.push_back(member["name"]);
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"盟主船长", "甲板手", "舵手"})) << "in signing-up order";
    // A duplicate, a member who did not sign up, a malformed id and a number, mixed with two good
    // entries. What remains is b, then the leader; a, whom the list does not name, follows them.
    const Json list = {guid(b), guid(c), guid(b), "bad", 7, guid(leaderId)};
    send(40, {{"guid_list", list}});
    EXPECT_EQ(hint(), "现在不能布阵");
    at(18, 45);
    // The formation is open by now, so this refusal comes from his rank and not from the hour.
    send(40, {{"guid_list", list}}, first);
    EXPECT_EQ(hint(), "你没有权限");
    send(40, {{"guid_list", list}});
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(order(), (std::vector<std::string>{"舵手", "盟主船长", "甲板手"}))
        << "signed-up teams once each, the rest after them";
    const Json one = reply(39)["members"][0];
    EXPECT_EQ(one["server_id"], 1001);
    EXPECT_EQ(one["player_id"], b);
    EXPECT_EQ(one["face"], 10000001);
    at(19, 0);
    send(40, {{"guid_list", Json::array({guid(leaderId)})}});
    EXPECT_EQ(hint(), "现在不能布阵");

    at(20, 0);
    const Json report = reply(32);
    ASSERT_TRUE(report["rounds"].is_array() && !report["rounds"].empty()) << report.dump();
    EXPECT_EQ(report["rounds"][0]["team1"]["name"], "舵手") << "the leader's first team fights first";
}

TEST_F(GuildWarWorldTest, TheStagesAreFoughtAtTheHourAndTheReplayShowsEachTeamsEntry) {
    send(30);
    send(34, {{"hp", 2}, {"atk", 3}, {"def", 0}, {"mp", 0}});
    send(32);
    // The replay is asked for at noon, before any fight of the day.
    EXPECT_EQ(hint(), "还没有开战");
    at(20, 1);
    const Json report = reply(32);
    EXPECT_EQ(report["type"], 3);
    const Json& rounds = report["rounds"];
    ASSERT_GE(rounds.size(), 2u);
    EXPECT_TRUE(rounds[0]["isSpecial"].get<bool>() && rounds[0]["showBuff"].get<bool>()) << "the opening volley";
    // The attributes stand in the order hp, atk, def, mp, as they were bought with the tokens
    // above.
    EXPECT_EQ(rounds[0]["attrs"], Json::array({2, 3, 0, 0}));
    EXPECT_EQ(rounds[0]["gate"], 1);
    EXPECT_EQ(rounds[0]["team1"]["name"], "盟主船长");
    int gate = 1;
    // Round 0 is the opening volley, checked above. From here on the gate may stay or rise but not
    // fall, and the team keeps its full member list in every round.
    for (std::size_t i = 1; i < rounds.size(); ++i) {
        const Json& round = rounds[i];
        EXPECT_FALSE(round["showBuff"].get<bool>()) << i << " one team only";
        EXPECT_FALSE(round["isSpecial"].get<bool>()) << i;
        EXPECT_GE(round["gate"].get<int>(), gate) << i;
        gate = round["gate"];
        EXPECT_EQ(round["team1"]["members"].size(), rounds[0]["team1"]["members"].size()) << i;
        for (const Json& action : round["fight"]) {
            // toTeam says which side is hit, and each pos is an index from 0 into that side's
            // members, so it has to stay below their number.
            const Json& hitSide = round[action["toTeam"] == 1 ? "team1" : "team2"]["members"];
            for (const Json& hit : action["toList"]) {
                EXPECT_LT(hit["pos"].get<std::size_t>(), hitSide.size()) << i;
            }
        }
    }
    // A second request must give the identical report, which a fight worked out anew for each
    // request would not assure.
    EXPECT_EQ(reply(32), report) << "the day is fought once";
    const Json status = state();
    ASSERT_TRUE(packet(36));
    const int passed = (*packet(36))["round"];
    EXPECT_GE(passed, 1) << "a new captain passes the first stage";
    EXPECT_EQ((*packet(36))["prizeGained"], 0);
    EXPECT_EQ(status["status"], 4);
}

TEST_F(GuildWarWorldTest, TheTeamPrizeIsClaimedOnceAndTheStandingsRankTheDay) {
    send(30);
    at(20, 5);
    const Json rank = reply(33, {{"history", 0}});
    const Json& top = rank["top"];
    ASSERT_GE(top.size(), 2u) << rank.dump();
    for (std::size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i]["rank"], int(i) + 1);
        if (i > 0) {
            EXPECT_LE(top[i]["round"], top[i - 1]["round"]);
        }
        EXPECT_GT(top[i]["round"], 0);
    }
    // The seeded guilds fight with their members (the new captain's own guild, a line-up of the
    // seed's strong members, may pass more stages than any of them).
    const auto seeded = std::find_if(top.begin(), top.end(), [](const Json& g) { return g["bangName"] != "新盟"; });
    ASSERT_NE(seeded, top.end()) << rank.dump();
    EXPECT_EQ((*seeded)["bangName"], "黑胡子联盟") << rank.dump();
    // Ranks start at 1 and 0 means unranked, so it must be above 0 before myRank - 1 can serve as
    // an index.
    const int myRank = rank["myrank"];
    ASSERT_GT(myRank, 0);
    EXPECT_EQ(top[std::size_t(myRank - 1)]["bangName"], "新盟");
    EXPECT_EQ(rank["mybang"]["joiners"].size(), 1u);
    EXPECT_EQ(rank["mybang"]["joiners"][0]["name"], "盟主船长");
    EXPECT_EQ(rank["mybang"]["historyRound"], rank["myround"]);
    // Chests by rank, from 10 for the first to 5 for the fourth: rank 2 looks up index 1 and gives
    // 8. A new guild had none before, so its stock equals this one prize.
    const int chests = std::array{10, 8, 6, 5}[std::size_t(myRank - 1)];
    EXPECT_EQ(reply(41)["warPrizeCount"], chests);

    const Json prize = reply(31);
    EXPECT_EQ(prize["total"], chests);
    // A base of 500 and 1000 for each stage passed, with one prize item a stage: three stages give
    // 3500 silver and 3 items, which makes 4 in the bag.
    EXPECT_EQ(prize["yinbi"], 500 + 1000 * rank["myround"].get<int>());
    EXPECT_EQ(prize["itemCount"], rank["myround"]);
    EXPECT_EQ(bagCount(STAGE_PRIZE), 1 + rank["myround"].get<int>()) << "the seed's bag holds one";
    send(31);
    EXPECT_EQ(hint(), "奖励已经领取");
    state();
    EXPECT_EQ((*packet(36))["prizeGained"], 1);

    at(12, 0, 1);
    const Json yesterday = reply(33, {{"history", 1}});
    // The table moves unchanged from history 0 to history 1 when the day turns.
    EXPECT_EQ(yesterday["top"], top);
    EXPECT_EQ(yesterday["myrank"], myRank);
    EXPECT_TRUE(reply(33, {{"history", 0}})["top"].empty()) << "today is not fought yet";
    // No request was sent between noon of day 1 and now, so the war of day 1 has to be fought even
    // though nobody asked during its evening.
    at(20, 0, 2);
    EXPECT_TRUE(reply(33, {{"history", 1}})["top"].size() >= 1) << "the seeded guilds fought the day before";
    EXPECT_EQ(reply(33, {{"history", 1}})["myrank"], 0) << "nobody of ours signed up yesterday";
}

TEST_F(GuildWarWorldTest, TheLeaderHandsOutTheGuildsChestsWithALog) {
    int member = 0;
    const std::string sailor = mate("sailor", "水手长", &member);
    send(30);
    at(20, 0);
    const int stock = reply(41)["warPrizeCount"];
    // Two chests are handed out below, and some must remain for the later checks of the stock.
    ASSERT_GT(stock, 2);
    send(35, {{"serverId", 1001}, {"playerId", member}, {"num", 2}}, sailor);
    EXPECT_EQ(hint(), "你没有权限");
    send(35, {{"serverId", 1001}, {"playerId", 424242}, {"num", 2}});
    EXPECT_EQ(hint(), "该成员不在联盟中");
    // Zero, a negative number and one more than the stock get the same refusal. The stock is
    // counted once after the valid hand-out, and stock - 2 shows that none of these took anything.
    for (int num : {0, -1, stock + 1}) {
        send(35, {{"serverId", 1001}, {"playerId", member}, {"num", num}});
        EXPECT_EQ(hint(), "宝箱数量不足") << num;
    }
    send(35, {{"serverId", 1001}, {"playerId", member}, {"num", 2}});
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(reply(41)["warPrizeCount"], stock - 2);
    EXPECT_EQ(bagCount(CHEST, sailor), 2);
    // The log gives the age of an entry in seconds and not a point in time, so it must equal
    // exactly the 3700 seconds added here.
    now += 3700 * 1000LL;
    const Json log = reply(42, Json::object(), sailor)["events"];
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["type"], 8);
    EXPECT_EQ(log[0]["memberName"], "水手长");
    EXPECT_EQ(log[0]["value"], 2);
    EXPECT_EQ(log[0]["seconds"], 3700);
    at(12, 0, 1);
    EXPECT_EQ(reply(41)["warPrizeCount"], stock - 2) << "the stock stays over the days";
}

}  // namespace
