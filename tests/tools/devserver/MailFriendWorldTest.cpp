// The world's mail and friends over real HTTP: the seeded mailbox with its kinds and statuses
// (reading it marks it read without touching a status), a prize claimed once, the friend lists
// with their edits, the enemies, search, invitations and their answers between two players.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "WorldFixture.h"

namespace {

using worldtest::Json;

// Drives the mailbox commands of module 15 and the friend commands of module 21, and checks them
// by reading the box or the lists again. Friend requests and messages arrive as mails, so the two
// modules meet in the box: an invitation puts a request there, and answering it changes both the
// mail and the friend lists. Seeded development players answer at once, while players created by a
// test have to act with their own token. The flood tests at the end add a clock that the test
// moves by hand.
class MailFriendWorldTest : public worldtest::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        const Json entered = created("mailer", "白帆");
        token = entered["token"];
        playerId = entered["player_id"];
    }
    Json mails() {
        const Json batch = command(15, 1, token);
        const Json* box = find(batch, 15, 1);
        // Copied out of the local batch. Fetching the box also marks it read, so every call of
        // this helper has that effect.
        return box ? (*box)["mails"] : Json::array();
    }
    // "sid:pid" of each player of a friend list reply.
    std::vector<std::string> players(int action, const std::string& who = "", const Json& payload = Json::object()) {
        const Json batch = command(21, action, who.empty() ? token : who, payload);
        const Json* list = find(batch, 21, action);
        std::vector<std::string> out;
        // A refusal gives an empty list too, so emptiness alone does not show that the command was
        // accepted.
        if (!list) return out;
        // The reply's order is kept, since tests check where a player stands in the list.
        for (const Json& p : (*list)["result"])
            out.push_back(std::to_string(p["server_id"].get<int>()) + ":" + std::to_string(p["player_id"].get<int>()));
        return out;
    }
    static Json to(int sid, int pid) { return {{"sid", sid}, {"pid", pid}}; }
    static std::string hintOf(const Json& batch) {
        // The hint has to be the whole batch: with any other packet beside it the result is empty.
        // Where more may ride along, hintIn is the one to use.
        return batch.size() == 1 && batch[0]["mod"] == 10 ? batch[0]["data"].value("message", "") : "";
    }

    std::string token;
    int playerId = 0;
};

TEST_F(MailFriendWorldTest, TheSeededBoxKeepsEachMailsStatusWhenItIsRead) {
    const Json first = mails();
    ASSERT_EQ(first.size(), 8u);
    // Type and status of the mails in the order of the box; later tests address mails by these
    // places.
    std::vector<std::pair<int, int>> kinds;
    for (const Json& mail : first) {
        kinds.emplace_back(mail["type"], mail["status"]);
        EXPECT_FALSE(mail.contains("prize"));
        EXPECT_FALSE(mail.contains("read"));
    }
    const std::vector<std::pair<int, int>> seeded = {{5, 0}, {3, 0}, {2, 1}, {1, 1}, {1, 0}, {4, 1}, {4, 0}, {4, 1}};
    EXPECT_EQ(kinds, seeded);
    // The box was already fetched once, so an unchanged status here shows that being read is kept
    // apart from it.
    const Json again = mails();
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i]["status"], first[i]["status"]) << i;
    EXPECT_EQ((*find(command(15, 1, token), 15, 4))["count"], 0);
}

TEST_F(MailFriendWorldTest, APrizeOfItemsIsClaimedOnce) {
    // A prize mail is named by server id 0 and a number in place of a player id; this one stands
    // at index 5 of the box.
    const Json claim = command(15, 5, token, {{"serverid", 0}, {"playerid", 2}});
    const Json* item = find(claim, 7, 3);
    ASSERT_NE(item, nullptr) << claim.dump();
    EXPECT_EQ((*item)["itemid"], 24000002);
    EXPECT_EQ((*item)["quantity"], 2);
    // The status goes from 1 to 2 when the prize is claimed.
    EXPECT_EQ(mails()[5]["status"], 2);
    // A refused claim is answered with an empty batch, without even a hint.
    EXPECT_EQ(command(15, 5, token, {{"serverid", 0}, {"playerid", 2}}), Json::array()) << "nothing the second time";
    EXPECT_EQ(command(15, 5, token, {{"serverid", 1001}, {"playerid", 800003}}), Json::array()) << "not a prize";
}

TEST_F(MailFriendWorldTest, FriendsAndFollowedPlayersAreAddedAndRemoved) {
    EXPECT_TRUE(players(1).empty());
    const Json invited = command(21, 5, token, to(1001, 800004));
    ASSERT_NE(find(invited, 21, 5), nullptr) << "a development player accepts at once";
    EXPECT_EQ((*find(invited, 21, 5))["name"], "海蛇");
    command(21, 5, token, to(1001, 800006));
    EXPECT_EQ(players(1), (std::vector<std::string>{"1001:800004", "1001:800006"}));
    command(21, 5, token, to(1001, 800004));
    // Inviting a friend again does not list him twice: he is taken from the front and put at the
    // end.
    EXPECT_EQ(players(1), (std::vector<std::string>{"1001:800006", "1001:800004"})) << "once, at the end";
    EXPECT_EQ((*find(command(21, 10, token, to(1001, 800006)), 21, 10)), to(1001, 800006));
    EXPECT_EQ(players(1), (std::vector<std::string>{"1001:800004"}));

    // Following has its own commands: 6 adds, 3 lists and 12 removes, beside 5, 1 and 10 for
    // friends.
    EXPECT_EQ((*find(command(21, 6, token, to(1001, 800002)), 21, 6))["player_id"], 800002);
    EXPECT_EQ(players(3), (std::vector<std::string>{"1001:800002"}));
    command(21, 12, token, to(1001, 800002));
    EXPECT_TRUE(players(3).empty());

    EXPECT_EQ(hintOf(command(21, 5, token, to(1001, 1))), "玩家不存在");
    EXPECT_EQ(hintOf(command(21, 6, token, to(1001, playerId))), "玩家不存在") << "not himself";
}

TEST_F(MailFriendWorldTest, TheEnemiesAreTheSeedsAndTheArenaPlayersWhoBeatHim) {
    const Json batch = command(21, 2, token);
    ASSERT_NE(find(batch, 21, 2), nullptr);
    const Json enemies = (*find(batch, 21, 2))["result"];
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]["player_id"], 800003);
    EXPECT_EQ(enemies[0]["type"], 3);
    command(21, 11, token, to(1001, 800003));
    EXPECT_TRUE(players(2).empty());
}

TEST_F(MailFriendWorldTest, SearchFindsPlayersByNameButNotHimself) {
    const Json made = created("other", "海上白帆");
    const std::string other = made["token"];
    const int otherId = made["player_id"];
    EXPECT_EQ(players(4, token, {{"s", "海"}}),
              (std::vector<std::string>{"1001:800004", "1001:" + std::to_string(otherId)}))
        << "海蛇 and 海上白帆";
    // Both names contain the searched text, so the one result shows that the searcher himself is
    // left out and not that his name failed to match.
    EXPECT_EQ(players(4, other, {{"s", "白帆"}}), (std::vector<std::string>{"1001:" + std::to_string(playerId)}))
        << "白帆, not himself";
    EXPECT_EQ(hintOf(command(21, 4, token, {{"s", ""}})), "请输入要搜索船队名的关键字");
    EXPECT_TRUE(players(4, token, {{"s", "无此船"}}).empty());
}

TEST_F(MailFriendWorldTest, ASeededRequestIsAnsweredOnceAndAnAcceptanceMakesAFriend) {
    const Json accepted = command(21, 7, token, to(1001, 800007));
    ASSERT_NE(find(accepted, 21, 7), nullptr) << accepted.dump();
    EXPECT_EQ((*find(accepted, 21, 7))["name"], "珊瑚女王");
    EXPECT_EQ(players(1), (std::vector<std::string>{"1001:800007"}));
    // The request is the first mail of the seeded box and had status 0; the acceptance sets it to
    // 1.
    EXPECT_EQ(mails()[0]["status"], 1);
    // Declining is tried after accepting: once answered, a request can't be answered the other way
    // either.
    EXPECT_EQ(hintOf(command(21, 8, token, to(1001, 800007))), "没有这个好友请求") << "answered already";
}

TEST_F(MailFriendWorldTest, AnInvitationToAPlayerReachesHisMailboxAndHisAcceptanceBefriendsBoth) {
    const Json bob = created("bob", "黑礁");
    const std::string bobToken = bob["token"];
    const int bobId = bob["player_id"];
    // A created player does not accept by himself as a development player does, so the sender gets
    // a hint and no friend yet.
    EXPECT_EQ(hintOf(command(21, 5, token, to(1001, bobId))), "好友邀请已发出");
    EXPECT_TRUE(players(1).empty()) << "not before he answers";
    // The mails are copied within this statement, as find points into a temporary batch that is
    // gone at its end.
    const Json bobsBox = (*find(command(15, 1, bobToken), 15, 1))["mails"];
    ASSERT_FALSE(bobsBox.empty());
    EXPECT_EQ(bobsBox[0]["type"], 5);
    EXPECT_EQ(bobsBox[0]["name"], "白帆");
    EXPECT_EQ(bobsBox[0]["status"], 0);
    // Bob answers with the inviter's ids, not with an id of the mail.
    ASSERT_NE(find(command(21, 7, bobToken, to(1001, playerId)), 21, 7), nullptr);
    EXPECT_EQ(players(1), (std::vector<std::string>{"1001:" + std::to_string(bobId)}));
    EXPECT_EQ(players(1, bobToken), (std::vector<std::string>{"1001:" + std::to_string(playerId)}));
    command(21, 10, bobToken, to(1001, playerId));
    EXPECT_TRUE(players(1).empty()) << "removal parts both";
}

TEST_F(MailFriendWorldTest, AMessageLeftForAPlayerIsAMessageMail) {
    const Json bob = created("bob", "黑礁");
    command(15, 2, token, {{"serverid", 1001}, {"playerid", bob["player_id"]}, {"content", "你好"}});
    const Json bobsBox = (*find(command(15, 1, bob["token"]), 15, 1))["mails"];
    EXPECT_EQ(bobsBox[0]["type"], 3);
    EXPECT_EQ(bobsBox[0]["content"], "你好");
}

TEST_F(MailFriendWorldTest, AMessageGoesToAPlayerOrADevelopmentPlayerWithinTheWindowsLength) {
    const Json bob = created("bob2", "黑礁");
    std::string longest;
    // The limit counts characters, not bytes: these 200 take 600 bytes in UTF-8 and still pass,
    // and one more is refused.
    for (int i = 0; i < 200; ++i) longest += "海";
    const struct {
        int playerId;
        std::string content;
        const char* hint;
    } cases[] = {
        {bob["player_id"].get<int>(), longest, "留言已送出"},
        {bob["player_id"].get<int>(), longest + "海", "留言内容不合适"},
        {bob["player_id"].get<int>(), "", "留言内容不合适"},
        {800004, "你好", "留言已送出"},  // a development player: taken, kept nowhere
        {424242, "你好", "玩家不存在"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hintOf(command(15, 2, token, {{"serverid", 1001}, {"playerid", c.playerId}, {"content", c.content}})),
                  c.hint)
            << c.playerId << " " << c.content.size();
}

// A player floods another's box with messages, day after day: the box keeps its latest messages
// on their own, every other mail stays, and the prizes still to claim are claimed in full; one
// player leaves another only so many messages a day.
class MailFloodWorldTest : public MailFriendWorldTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the world runs on this clock from the start. The tests
        // move it by changing now.
        options.worldClock = [this] { return now.load(); };
        MailFriendWorldTest::SetUp();
    }
    // The hint line of a batch, beside what rides on it (a new day brings stat pushes).
    static std::string hintIn(const Json& batch) {
        const Json* line = find(batch, 10, 0);
        return line ? line->value("message", "") : "";
    }
    std::atomic<std::int64_t> now{1773300000000};
};

TEST_F(MailFloodWorldTest, MessagesNeverTakeTheRoomOfPrizesAndComeOnlySoOftenADay) {
    const std::string spammer = created("spammer", "刷屏号")["token"];
    const Json spam = {{"serverid", 1001}, {"playerid", playerId}, {"content", "spam"}};
    const std::size_t seeded = mails().size();
    int delivered = 0;
    // Twelve days of ten messages give the 120 delivered ones, far more than the box keeps. The
    // eleventh of a day is refused, and moving the clock by a day opens the count again.
    for (int day = 0; day < 12; ++day) {
        for (int i = 0; i < 10; ++i) delivered += hintIn(command(15, 2, spammer, spam)) == "留言已送出" ? 1 : 0;
        EXPECT_EQ(hintIn(command(15, 2, spammer, spam)), "今日给该玩家的留言已达上限") << day;
        now += 24LL * 3600 * 1000;
    }
    EXPECT_EQ(delivered, 120);

    const Json box = mails();
    std::size_t messages = 0;
    for (const Json& mail : box) messages += mail["type"] == 3 ? 1 : 0;
    EXPECT_EQ(messages, 50u) << "the latest messages, on their own";
    // The seeded box holds one message of its own among eight mails. It is older than the flood
    // and pushed out by it, so the seven others remain, and the box has 57 mails in all.
    EXPECT_EQ(box.size() - messages, seeded - 1) << "every other mail stays";
    // Both prizes have lain in the box since before the flood, so claiming them now shows that the
    // 70 dropped messages took neither with them.
    const Json silver = command(15, 5, token, {{"serverid", 0}, {"playerid", 0}});
    ASSERT_NE(find(silver, 3, 4), nullptr) << silver.dump();
    EXPECT_EQ((*find(silver, 3, 4))["5"], 6000);
    const Json items = command(15, 5, token, {{"serverid", 0}, {"playerid", 2}});
    ASSERT_NE(find(items, 7, 3), nullptr) << items.dump();
    EXPECT_EQ((*find(items, 7, 3))["quantity"], 2);
}

}  // namespace
