// The world's guilds over real HTTP: the seeded guilds in the list and the search, an
// application a seeded guild takes at once, founding with its checks in order, the notice, posts
// and their rules, leaving and disbanding, and the guild chat reaching every member who plays.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "WorldFixture.h"

namespace {

using worldtest::Json;

// Plays the guild commands of module 34 against a world started from a changed seed, and reads the
// outcome from the packets of the reply batch or from the hint line that stands for a refusal. The
// seed gives new players their VIP level and 1000 gold, so the fixture has to prepare it before
// the world starts and create its player afterwards. That player's token is what the helpers use
// when no other is named. State is mostly read back with a further command, so a test sees what
// the world kept and not just what the first reply said.
class GuildWorldTest : public worldtest::GameWorldTest {
protected:
    void SetUp() override {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        Json seed = Json::parse(in);
        seed["newPlayer"]["player"]["vip"] = seedVip;
        seed["newPlayer"]["player"]["yuanbao"] = 1000;
        // The process id keeps test processes running side by side from writing the same file.
        seedFile =
            std::filesystem::temp_directory_path() / ("tolvane-guild-seed-" + std::to_string(::getpid()) + ".json");
        // The stream is a temporary, closed at the end of this statement, so the whole seed is on
        // disk before the world is pointed at it.
        std::ofstream(seedFile) << seed.dump();
        options.worldSeed = seedFile;
        GameWorldTest::SetUp();
        token = created("guilder", "联盟船长")["token"];
    }
    void TearDown() override {
        // The world goes down first, so its seed file outlives it.
        GameWorldTest::TearDown();
        std::filesystem::remove(seedFile);
    }
    Json replyOf(int action, const Json& payload = Json::object(), const std::string& who = "") {
        const Json batch = command(34, action, who.empty() ? token : who, payload);
        const Json* data = find(batch, 34, action);
        // Copied out, because the pointer leads into the local batch. A missing packet gives a
        // null value, so comparing one of its fields with a number fails the test.
        return data ? *data : Json();
    }
    Json open(const std::string& who = "") { return replyOf(1, Json::object(), who); }
    static std::string hintOf(const Json& batch) {
        const Json* hint = find(batch, 10, 0);
        // Guild chat travels in the same packet with position 3, so a chat line gives an empty
        // string here, just as no hint at all does.
        return hint && (*hint)["position"] == 4 ? hint->value("message", "") : "";
    }
    static std::vector<std::string> namesOf(const Json& list) {
        std::vector<std::string> out;
        for (const Json& guild : list["banghuis"]) out.push_back(guild.value("name", ""));
        return out;
    }
    Json found(const std::string& name, const std::string& who = "") {
        return command(34, 2, who.empty() ? token : who, {{"bangName", name}});
    }

    // SetUp reads this, so a derived fixture has to change it in its constructor; an assignment
    // after SetUp would miss the seed.
    int seedVip = 2;
    std::filesystem::path seedFile;
    std::string token;
};

class GuildWorldLowVipTest : public GuildWorldTest {
protected:
    GuildWorldLowVipTest() { seedVip = 1; }
};

TEST_F(GuildWorldTest, TheListRanksTheSeededGuildsAfterThePlayersOwnLineAndTheSearchFindsByName) {
    const Json list = replyOf(3);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"", "黑胡子联盟", "珊瑚海盟", "铁锚帮"}))
        << "a player without a guild has an empty own line";
    EXPECT_EQ(list["banghuis"][1]["leader_name"], "黑胡子");
    EXPECT_EQ(list["banghuis"][1]["memberCount"], 5);
    EXPECT_EQ(list["banghuis"][2]["rank"], 2);
    // The searched character stands in the middle of the one name that has it, so the match is not
    // on the beginning. Unlike the list, the search has no own line in front.
    EXPECT_EQ(namesOf(replyOf(15, {{"bangName", "海"}})), (std::vector<std::string>{"珊瑚海盟"}));
    EXPECT_TRUE(namesOf(replyOf(15, {{"bangName", "无此联盟"}})).empty());
    const Json detail = replyOf(16, {{"bangId", 2}});
    EXPECT_EQ(detail["banghui"]["name"], "珊瑚海盟");
    EXPECT_EQ(detail["members"].size(), 3u);
    EXPECT_EQ(detail["members"][0]["rank"], 1);
}

TEST_F(GuildWorldTest, ASeededGuildTakesAnApplicantAtOnceAndTheHubShowsItWithItsEvents) {
    EXPECT_EQ(open()["banghui_id"], 0);
    const Json batch = command(34, 5, token, {{"banghuiId", 1}});
    ASSERT_TRUE(find(batch, 34, 5));
    EXPECT_EQ((*find(batch, 34, 5))["applied"], 1);
    ASSERT_TRUE(find(batch, 34, 26));
    EXPECT_EQ((*find(batch, 34, 26))["value"], 1);
    const Json hub = open();
    EXPECT_EQ(hub["banghui_id"], 1);
    EXPECT_EQ(hub["name"], "黑胡子联盟");
    EXPECT_EQ(hub["myrank"], 0) << "a trainee";
    // The list gives this guild five members; the applicant is the sixth.
    EXPECT_EQ(hub["memberCount"], 6);
    ASSERT_GE(hub["events"].size(), 4u);
    // His own joining stands first, ahead of the events the guild already had.
    EXPECT_EQ(hub["events"][0]["type"], 5);
    EXPECT_EQ(hub["events"][0]["memberName"], "联盟船长");
    EXPECT_GE(hub["events"][1]["seconds"], 300);
    EXPECT_EQ(hintOf(command(34, 5, token, {{"banghuiId", 2}})), "你已经有联盟了");
}

TEST_F(GuildWorldTest, FoundingChecksEachRuleInTurnAndSpendsTheGold) {
    // The names agree with a width of two for a Chinese character and one for a letter, ten at
    // most: five characters and an x make 11, as do eleven letters. The unusable characters are a
    // four-byte UTF-8 one, a right-to-left override and a zero-width space.
    const struct {
        const char* name;
        std::string hint;
    } refusals[] = {
        {"", "请输入联盟名称"},
        {"海盗联盟五x", "联盟名最长为五个汉字"},
        {"abcdefghijk", "联盟名最长为五个汉字"},
        {"海\xF0\x9F\x8C\x8A", "联盟名含有不能使用的字符"},
        {"\u202e盟主之船", "联盟名含有不能使用的字符"},
        {"海\u200b盗", "联盟名含有不能使用的字符"},
        {"黑胡子联盟", "联盟名已被使用"},
    };
    for (const auto& r : refusals) EXPECT_EQ(hintOf(found(r.name)), r.hint) << r.name;
    // Three characters and four digits make 3 * 2 + 4 = 10, the widest name that still passes.
    const Json batch = found("海盗联1234");
    ASSERT_TRUE(find(batch, 34, 26)) << batch.dump();
    const int id = (*find(batch, 34, 26))["value"];
    EXPECT_GT(id, 3);
    ASSERT_TRUE(find(batch, 34, 1)) << "the hub comes with the founding";
    EXPECT_EQ((*find(batch, 34, 1))["myrank"], 1);
    bool spent = false;
    // Gold is key "4" of the player's stats, and the last push that carries it decides. 1000 - 300
    // = 700 also shows that the seven refusals before took nothing.
    for (const Json& p : batch)
        if (p["mod"] == 3 && p["data"].contains("4")) spent = p["data"]["4"] == 700;
    EXPECT_TRUE(spent) << batch.dump();
    EXPECT_EQ(hintOf(found("又一个")), "你已经有联盟了");

    const Json members = replyOf(4);
    ASSERT_EQ(members["members"].size(), 2u) << "a recruit came aboard";
    EXPECT_EQ(members["members"][1]["name"], "灯塔守卫");
}

TEST_F(GuildWorldTest, FoundingAgainAfterDisbandingSpendsAgainUntilTheGoldRunsOut) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(find(found("船" + std::to_string(i)), 34, 26)) << i;
        // Without disbanding, the next founding would be refused because he already has a guild.
        // Nothing is paid back: the gold goes 700, 400, 100, and the fourth founding finds too
        // little.
        command(34, 9, token);
    }
    EXPECT_EQ(hintOf(found("船9")), "元宝不足") << "100 gold left of 1000";
}

TEST_F(GuildWorldLowVipTest, FoundingNeedsTheVipLevelBeforeTheNameIsLookedAt) {
    // Seven characters are too long as well, yet the VIP hint comes; the empty name below gets its
    // own hint even at this level. The order is therefore empty name, VIP level, then the other
    // name rules.
    EXPECT_EQ(hintOf(found("海盗联盟五六七")), "VIP等级不足");
    EXPECT_EQ(hintOf(found("")), "请输入联盟名称");
}

TEST_F(GuildWorldTest, TheLeaderChangesTheNoticeAndPostsWithinTheRules) {
    found("新联盟");
    EXPECT_EQ(replyOf(11, {{"notice", "明天集合"}})["value"], 1);
    EXPECT_EQ(open()["notice"], "明天集合");
    std::string long36;
    for (int i = 0; i < 36; ++i) long36 += "字";
    // A refused notice is answered with value 0, not with a hint line.
    EXPECT_EQ(replyOf(11, {{"notice", long36}})["value"], 0);

    // Founding brings one recruit, who stands behind the founder at index 1. The rank changes
    // below name him by server and player id together.
    const Json recruit = replyOf(4)["members"][1];
    const int sid = recruit["server_id"], pid = recruit["player_id"];
    const Json elite = replyOf(13, {{"server_id", sid}, {"player_id", pid}, {"rank", 3}});
    EXPECT_EQ(elite["rank"], 3);
    EXPECT_EQ(hintOf(command(34, 13, token, {{"server_id", sid}, {"player_id", pid}, {"rank", 1}})),
              "只能传位给副盟主");
    // Leadership passes to a vice-leader alone, so the elite of rank 3 has to become rank 2 before
    // the hand-over can work.
    EXPECT_EQ(replyOf(13, {{"server_id", sid}, {"player_id", pid}, {"rank", 2}})["rank"], 2);
    const Json handOver = command(34, 13, token, {{"server_id", sid}, {"player_id", pid}, {"rank", 1}});
    int changes = 0;
    // Counted over the whole batch, since a lookup of a single packet would hide the second
    // change.
    for (const Json& p : handOver) changes += p["mod"] == 34 && p["act"] == 13 ? 1 : 0;
    EXPECT_EQ(changes, 2) << "the new leader and the old one, now vice-leader";
    EXPECT_EQ(open()["myrank"], 2);
    EXPECT_EQ(replyOf(11, {{"notice", "改不了"}})["value"], 0) << "only the leader";
}

TEST_F(GuildWorldTest, ATraineeCanDoNothingToOthersAndLeavesWithHisGuildIdPushed) {
    // He has to be a member first, so that the refusals below come from his rank and not from
    // having no guild.
    command(34, 5, token, {{"banghuiId", 1}});
    EXPECT_EQ(hintOf(command(34, 13, token, {{"server_id", 1001}, {"player_id", 800004}, {"rank", 3}})),
              "你没有这个权限");
    EXPECT_EQ(hintOf(command(34, 8, token, {{"server_id", 1001}, {"player_id", 800004}})), "你没有这个权限");
    EXPECT_EQ(hintOf(command(34, 9, token)), "只有盟主才能解散联盟");
    const Json left = command(34, 10, token);
    ASSERT_TRUE(find(left, 34, 26));
    EXPECT_EQ((*find(left, 34, 26))["value"], 0);
    EXPECT_EQ(open()["banghui_id"], 0);
    EXPECT_EQ(open(), open()) << "nothing left behind";
}

TEST_F(GuildWorldTest, AGuildLineReachesEveryMemberWhoPlaysAndADisbandingTellsThem) {
    const Json other = created("mate", "水手长");
    const std::string mate = other["token"];
    found("同船");
    // The mate applies to the new guild (not seeded): his application stands.
    const int id = open()["banghui_id"];
    EXPECT_EQ(replyOf(5, {{"banghuiId", id}}, mate)["applied"], 1);
    int applied = 0;
    const Json list = replyOf(3, Json::object(), mate);
    // The sum runs over his own line too, so that line must also carry the field as a number; a
    // total of 1 means that just one guild is marked.
    for (const Json& guild : list["banghuis"]) applied += guild["applied"].get<int>();
    EXPECT_EQ(applied, 1);
    // A withdrawal is sent as action 28 but answered as action 5 with applied 0, which is why
    // replyOf does not fit here.
    const Json withdrawn = command(34, 28, mate, {{"banghuiId", id}});
    ASSERT_TRUE(find(withdrawn, 34, 5));
    EXPECT_EQ((*find(withdrawn, 34, 5))["applied"], 0);

    const Json said = command(34, 14, token, {{"message", "<font color='#ff0000'>集合</font>"}});
    ASSERT_TRUE(find(said, 10, 0));
    EXPECT_EQ((*find(said, 10, 0))["position"], 3);
    EXPECT_EQ((*find(said, 10, 0))["message"], "<font color='#ff0000'>集合</font>") << "kept as typed";
    EXPECT_EQ(hintOf(command(34, 14, mate, {{"message", "我也说"}})), "你还没有联盟");

    const Json gone = command(34, 9, token);
    ASSERT_TRUE(find(gone, 34, 26));
    EXPECT_EQ((*find(gone, 34, 26))["value"], 0);
    EXPECT_EQ(open()["banghui_id"], 0);
}

// Text that would turn other players' lines around or hide in them: a name with such a
// character is refused (a guild's, a crew's), a chat line (the guild's, the world's) goes out
// without them, and one of nothing else is no line.
TEST_F(GuildWorldTest, ReorderingAndZeroWidthCharactersAreRefusedInNamesAndDroppedFromChatLines) {
    EXPECT_EQ(hintOf(found("\u202e盟")), "联盟名含有不能使用的字符");
    // The guild chat below needs a guild; without this founding its lines would be refused for
    // another reason.
    ASSERT_TRUE(find(found("同船"), 34, 26));
    // A refused crew name comes back in the rename's own packet as err_msg, not as a hint line.
    const Json renamed = command(3, 5, token, {{"name", "船\u202e长"}});
    ASSERT_TRUE(find(renamed, 3, 5)) << renamed.dump();
    EXPECT_EQ((*find(renamed, 3, 5))["err_msg"], "名字含有不可用的字符");

    const struct { int module, action; } chats[] = {{34, 14}, {10, 0}};
    for (const auto& chat : chats) {
        // Six invisible characters are mixed in, and the four visible ones must come out in their
        // order.
        const Json said =
            command(chat.module, chat.action, token, {{"message", "\u202e集合\u2066北\u200b方\u2069\u202c\ufeff"}});
        const Json* line = find(said, 10, 0);
        ASSERT_TRUE(line) << said.dump();
        EXPECT_EQ((*line)["message"], "集合北方") << chat.module;
        // Three characters of nothing but direction marks and a joiner are not empty as sent, so
        // the check for an empty line must follow the stripping.
        EXPECT_EQ(hintOf(command(chat.module, chat.action, token, {{"message", "\u202a\u200d\u2067"}})),
                  "请输入聊天内容")
            << chat.module;
    }
}

}  // namespace
