// The game world behind "cmd.php" over real HTTP: tokens from the command login, refusals in
// the protocol's hint form, the new-player flow, entering the game, user data and mail.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "WorldFixture.h"
#include "devserver/world/WorldStore.h"

namespace {

using namespace worldtest;

// A world with a state folder, which a test can stop and start again.
class GameWorldRestartTest : public GameWorldTest {
protected:
    void SetUp() override {
        options.stateDir =
            std::filesystem::temp_directory_path() / ("tolvane-world-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(options.stateDir);
        GameWorldTest::SetUp();
    }
    void TearDown() override {
        if (restarted) restarted->stop();
        GameWorldTest::TearDown();
        std::filesystem::remove_all(options.stateDir);
    }
    // Stops the running server and starts another on the same state folder.
    void restart(bool resetWorld) {
        (restarted ? *restarted : server).stop();
        restarted = std::make_unique<devserver::DevServer>();
        options.resetWorld = resetWorld;
        devserver::registerServices(*restarted, options);
        ASSERT_TRUE(restarted->start());
        base = restarted->baseUrl();
    }

    std::unique_ptr<devserver::DevServer> restarted;
};

TEST_F(GameWorldTest, CommandsNeedTheLatestTokenOfTheCommandLogin) {
    const std::string sign = signature("alice");
    const Json first = login(sign);
    EXPECT_EQ(first["result"], 1003);
    const std::string token = first["token"];
    EXPECT_FALSE(token.empty());
    EXPECT_FALSE(refused(command(2, 3, token)));
    EXPECT_TRUE(refused(command(2, 3, "")));
    EXPECT_TRUE(refused(command(3, 6, "not-a-token")));
    // A second login makes the first token stale.
    const std::string second = login(signature("alice"))["token"];
    EXPECT_NE(second, token);
    EXPECT_TRUE(refused(command(2, 3, token)));
    EXPECT_EQ(find(command(2, 3, second), 2, 3)->value("name", "").empty(), false);
    // A login reply signs in once: played again, it is refused and the session it would push
    // out goes on.
    const Json replayed = login(sign);
    EXPECT_EQ(replayed["result"], 1002);
    EXPECT_EQ(replayed["err_msg"], "登录验证失败，请重新登录");
    EXPECT_FALSE(refused(command(2, 3, second)));
}

TEST_F(GameWorldTest, CommandLoginChecksTheSignatureAndTheServer) {
    const std::string sign = signature("alice");
    Json forged = Json::parse(sign);
    forged["openid"] = "someone-else";
    const struct {
        std::string signatureText;
        int serverId;
        std::string text;
    } cases[] = {
        {forged.dump(), 1001, "登录验证失败，请重新登录"},
        {"", 1001, "登录验证失败，请重新登录"},
        {sign, 4242, "服务器不存在"},
        {sign, 1009, "服务器维护中，请稍后再来"},
    };
    for (const auto& c : cases) {
        const Json reply = login(c.signatureText, c.serverId);
        EXPECT_EQ(reply["result"], 1002) << c.serverId;
        EXPECT_EQ(reply["err_msg"], c.text);
        EXPECT_FALSE(reply.contains("token"));
    }
}

TEST_F(GameWorldTest, NewPlayerIsCreatedOnceThenEntersTheGame) {
    const std::string token = login(signature("alice"))["token"];
    const struct {
        Json payload;
        int result;
        std::string text;
    } cases[] = {
        {{{"role_id", 1}, {"name", "白帆"}}, 2002, "请选择角色"},
        {{{"role_id", 10000001}, {"name", ""}}, 2002, "名字长度不合适"},
        {{{"role_id", 10000001}, {"name", "一二三四五六七八"}}, 2002, "名字长度不合适"},
        {{{"role_id", 10000001}, {"name", "白帆"}}, 2001, ""},
        {{{"role_id", 10000001}, {"name", "白帆"}}, 2002, "角色已存在"},
    };
    for (const auto& c : cases) {
        const Json reply = *find(command(2, 4, token, c.payload), 2, 4);
        EXPECT_EQ(reply["result"], c.result) << c.payload.dump();
        EXPECT_EQ(reply["err_msg"], c.text);
    }
    const std::string other = login(signature("bob"))["token"];
    EXPECT_EQ((*find(command(2, 4, other, {{"role_id", 10000002}, {"name", "白帆"}}), 2, 4))["err_msg"],
              "名字已被使用");

    // The next login finds the player.
    const Json again = login(signature("alice"));
    EXPECT_EQ(again["result"], 1001);
    const Json batch = command(3, 3, again["token"]);
    ASSERT_TRUE(find(batch, 3, 1) && find(batch, 3, 2) && find(batch, 15, 4) && find(batch, 3, 3)) << batch.dump();
    EXPECT_EQ((*find(batch, 3, 1))["name"], "白帆");
    EXPECT_EQ((*find(batch, 3, 2))["team"]["members"][0]["role"]["role_id"], 10000001);
    EXPECT_EQ((*find(batch, 15, 4))["count"], 8) << "the seeded mails, none read yet";
    EXPECT_EQ(batch.back()["act"], 3);
    EXPECT_NE(find(batch, 10, 0), nullptr);
}

TEST_F(GameWorldTest, UserDataComesBackAsItWasSaved) {
    const std::string token = created("alice", "白帆")["token"];
    EXPECT_EQ((*find(command(3, 6, token), 3, 6))["config"], Json::object());
    const Json map = {{"guideInfo", "1,0"}, {"theme", "dark"}, {"counts", {1, 2}}};
    EXPECT_EQ(command(3, 7, token, map), Json::array());
    EXPECT_EQ((*find(command(3, 6, token), 3, 6))["config"], map);
    EXPECT_EQ(command(3, 7, token, Json::array({1}))[0]["data"]["position"], 4);
    EXPECT_EQ((*find(command(3, 6, token), 3, 6))["config"], map);
}

TEST_F(GameWorldTest, MailReachesTheOtherPlayerAndPrizesComeAsStatPushes) {
    const std::string alice = created("alice", "白帆")["token"];
    const Json bob = created("bob", "黑礁");
    const int bobId = bob["player_id"];
    const std::string bobToken = bob["token"];
    Json sent = command(15, 2, alice, {{"serverid", 1001}, {"playerid", bobId}, {"content", "你好"}});
    EXPECT_EQ(sent[0]["data"]["message"], "留言已送出");
    EXPECT_EQ(command(15, 2, alice, {{"serverid", 1001}, {"playerid", 1}, {"content", "x"}})[0]["data"]["message"],
              "玩家不存在");
    // The mail rides on Bob's next reply, whatever he asks.
    const Json next = command(10, 1, bobToken);
    ASSERT_NE(find(next, 15, 2), nullptr) << next.dump();
    EXPECT_EQ((*find(next, 15, 2))["name"], "白帆");
    const Json box = command(15, 1, bobToken);
    EXPECT_EQ((*find(box, 15, 1))["mails"][0]["content"], "你好");
    EXPECT_EQ((*find(box, 15, 4))["count"], 0);
    for (const Json& mail : (*find(box, 15, 1))["mails"]) EXPECT_FALSE(mail.contains("prize"));

    const Json claim = command(15, 5, bobToken, {{"serverid", 0}, {"playerid", 0}});
    ASSERT_NE(find(claim, 3, 4), nullptr) << claim.dump();
    EXPECT_EQ((*find(claim, 3, 4))["5"], 6000);
    EXPECT_EQ(find(command(15, 5, bobToken, {{"serverid", 0}, {"playerid", 0}}), 3, 4), nullptr);
}

TEST_F(GameWorldTest, ChatLinesAreCheckedAndSeenByLaterArrivals) {
    const std::string alice = created("alice", "白帆")["token"];
    EXPECT_EQ(command(10, 0, alice, {{"message", ""}})[0]["data"]["position"], 4);
    const Json line = *find(command(10, 0, alice, {{"message", "有人吗"}}), 10, 0);
    EXPECT_EQ(line["position"], 2);
    EXPECT_EQ(line["name"], "白帆");
    const std::string bob = created("bob", "黑礁")["token"];
    bool seen = false;
    for (const Json& p : command(3, 3, bob)) seen |= p["mod"] == 10 && p["data"].value("message", "") == "有人吗";
    EXPECT_TRUE(seen);
}

// A world line costs a loudspeaker from the bag, and the bag's new count comes with it; with none
// left the line is refused and goes nowhere. The chat item tells the bag's count.
TEST_F(GameWorldTest, AWorldLineSpendsALoudspeakerAndNoneLeftRefusesIt) {
    const std::string alice = created("alice", "白帆")["token"];
    EXPECT_EQ(*find(command(10, 1, alice), 10, 1), (Json{{"itemid", 24000101}, {"quantity", 5}}));
    for (int left = 4; left >= 0; --left) {
        const Json batch = command(10, 0, alice, {{"message", "第" + std::to_string(left) + "句"}});
        ASSERT_NE(find(batch, 7, 3), nullptr) << batch.dump();
        EXPECT_EQ((*find(batch, 7, 3))["itemid"], 24000101);
        EXPECT_EQ((*find(batch, 7, 3))["quantity"], left);
        EXPECT_EQ((*find(batch, 10, 0))["position"], 2);
    }
    const Json refused = command(10, 0, alice, {{"message", "还有人吗"}});
    EXPECT_EQ((*find(refused, 10, 0))["message"], "喇叭不足，请先购买喇叭");
    EXPECT_EQ(find(refused, 7, 3), nullptr);
    EXPECT_EQ(*find(command(10, 1, alice), 10, 1), (Json{{"itemid", 24000101}, {"quantity", 0}}));
    const std::string bob = created("bob", "黑礁")["token"];
    for (const Json& p : command(3, 3, bob)) EXPECT_NE(p["data"].value("message", ""), "还有人吗");
}

}  // namespace

namespace {

TEST_F(GameWorldTest, TheHomeScreensGetRecoveryTimesAndThePrizeCount) {
    const Json entered = created("home", "船长");
    const Json recovery = command(3, 14, entered["token"]);
    const Json* times = find(recovery, 3, 14);
    ASSERT_NE(times, nullptr) << recovery.dump();
    // A new player has full stamina (60) and 10 of 12 energy: two points of 30 minutes to go.
    EXPECT_EQ(*times, (Json{{"nextTiliInc", 0}, {"tiliFullSec", 0}, {"nextYizhiInc", 1800}, {"YizhiFullSec", 3600}}));
    const Json prizes = command(37, 4, entered["token"]);
    const Json* count = find(prizes, 37, 4);
    ASSERT_NE(count, nullptr) << prizes.dump();
    // The count is what the timed activities have ready for a new player.
    const Json activities = command(37, 1, entered["token"]);
    int ready = 0;
    for (const Json& activity : (*find(activities, 37, 1))["huodongs"]) ready += activity["prizeNum"].get<int>();
    EXPECT_EQ(*count, (Json{{"num", ready}, {"open", 1}}));
    EXPECT_TRUE(refused(command(3, 14, "")));
}

}  // namespace

namespace {

TEST_F(GameWorldRestartTest, RestartKeepsTheCrewAndResetStartsAfresh) {
    const Json entered = created("alice", "白帆");
    command(3, 7, entered["token"], {{"guide", "7"}});
    restart(false);
    const Json again = login(signature("alice"));
    EXPECT_EQ(again["result"], 1001) << again.dump();
    EXPECT_EQ(again["player_id"], entered["player_id"]);
    const Json batch = command(3, 3, again["token"]);
    ASSERT_TRUE(find(batch, 3, 1) && find(batch, 3, 2)) << batch.dump();
    EXPECT_EQ((*find(batch, 3, 1))["name"], "白帆");
    EXPECT_EQ((*find(batch, 3, 2))["team"]["members"][0]["role"]["role_id"], 10000001);
    EXPECT_EQ((*find(command(3, 6, again["token"]), 3, 6))["config"], Json({{"guide", "7"}}));
    // A new player after the restart gets an id of his own.
    const Json bob = login(signature("bob"));
    EXPECT_NE(bob["player_id"], entered["player_id"]);
    EXPECT_TRUE(std::filesystem::exists(options.stateDir / devserver::world::WorldStore::FILE_NAME));

    restart(true);
    EXPECT_EQ(login(signature("alice"))["result"], 1003);
}

TEST_F(GameWorldRestartTest, AnUnreadableWorldStoreIsSetAsideAndTheWorldStartsEmpty) {
    created("alice", "白帆");
    server.stop();
    const auto file = options.stateDir / devserver::world::WorldStore::FILE_NAME;
    for (const char* log : {"-wal", "-shm"}) std::filesystem::remove(file.string() + log);
    std::ofstream(file, std::ios::trunc) << "{not a database, not even close; long enough to be read as a header}";
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    restart(false);
    EXPECT_EQ(login(signature("alice"))["result"], 1003);
    const auto bad = options.stateDir / (std::string(devserver::world::WorldStore::FILE_NAME) + ".bad");
    ASSERT_TRUE(std::filesystem::exists(bad));
    EXPECT_EQ(std::filesystem::status(bad).permissions(), std::filesystem::perms(0600)) << "owner-only once set aside";
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600)) << "the new store too";
}

// The world file of earlier versions is imported once: its players are there after the start,
// the file is renamed, and what they do next is kept in the store. A broken one is set aside.
TEST_F(GameWorldRestartTest, TheEarlierWorldFileIsImportedOnce) {
    const Json entered = created("alice", "白帆");
    command(3, 7, entered["token"], {{"guide", "7"}});
    // The same player as a world file of earlier versions, beside a store that holds nothing.
    server.stop();
    const auto store = options.stateDir / devserver::world::WorldStore::FILE_NAME;
    Json players = Json::array();
    for (const auto& row : devserver::world::WorldStore(options.stateDir, false).players())
        players.push_back(Json::parse(row.state));
    ASSERT_EQ(players.size(), 1u);
    const Json earlier = {{"nextPlayerId", 20000}, {"players", players}, {"chat", Json::array()}};
    const auto file = options.stateDir / devserver::world::GameWorld::IMPORT_FILE;
    std::ofstream(file) << earlier.dump();
    for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + part);
    restart(false);
    const Json again = login(signature("alice"));
    EXPECT_EQ(again["result"], 1001) << again.dump();
    EXPECT_EQ(again["player_id"], entered["player_id"]);
    EXPECT_EQ((*find(command(3, 6, again["token"]), 3, 6))["config"], Json({{"guide", "7"}}));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".imported"));
    EXPECT_EQ(login(signature("bob"))["player_id"], 20000) << "the file's next id goes on";
    command(3, 7, again["token"], {{"guide", "8"}});
    // Started again: the store holds what came after the import.
    restart(false);
    EXPECT_EQ((*find(command(3, 6, login(signature("alice"))["token"]), 3, 6))["config"], Json({{"guide", "8"}}));

    (restarted ? *restarted : server).stop();
    for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(store.string() + part);
    std::ofstream(file, std::ios::trunc) << "{not json";
    restart(false);
    EXPECT_EQ(login(signature("alice"))["result"], 1003);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
}

// A command is answered once what it changed can be read from the store (and so outlives the
// server being killed), with other players' commands in flight at once; and it writes only what
// it changed: parts set behind the world's back stay as they are until a command changes them.
TEST_F(GameWorldRestartTest, ACommandIsStoredBeforeItsReplyAndWritesOnlyWhatItChanged) {
    constexpr int PLAYERS = 6, ROUNDS = 4;
    struct Entered {
        std::string openId;
        std::string token;
    };
    std::vector<Entered> players;
    for (int i = 0; i < PLAYERS; ++i) {
        const std::string sign = signature("p" + std::to_string(i));
        const std::string token = login(sign)["token"];
        command(2, 4, token, {{"role_id", 10000001}, {"name", "水手" + std::to_string(i)}, {"invid", ""}});
        players.push_back({Json::parse(sign)["openid"], token});
    }
    devserver::world::WorldStore reader(options.stateDir, false);
    const auto stored = [&](const std::string& openId) {
        for (const auto& row : reader.players())
            if (row.openId == openId) return Json::parse(row.state);
        return Json();
    };
    for (int round = 0; round < ROUNDS; ++round) {
        std::vector<engine::net::HttpRequest> requests;
        int answered = 0;
        for (const Entered& p : players)
            requests.push_back(client.postForm(
                base + "/cmd.php?moduleId=3&actId=7&token=" + p.token + "&ts=" + std::to_string(round + 1),
                {{"data", Json{{"round", round}}.dump()}}, [&, round](const HttpResult& r) {
                    ++answered;
                    EXPECT_TRUE(r.ok());
                    EXPECT_EQ(stored(p.openId)["userData"], Json({{"round", round}})) << p.openId;
                }));
        ASSERT_TRUE(testsupport::pumpUntil(client, [&] { return answered == PLAYERS; }));
    }

    const Entered& alice = players[0];
    const Json before = stored(alice.openId);
    devserver::world::WorldStore::Change behind;
    behind.parts.push_back({1001, alice.openId, "record", R"({"marker":1})"});
    behind.parts.push_back({1001, alice.openId, "features/bag", R"({"marker":1})"});
    behind.values.emplace_back("nextPlayerId", "99999");
    ASSERT_TRUE(reader.write(behind));
    command(3, 7, alice.token, {{"guide", "7"}});
    EXPECT_EQ(stored(alice.openId)["userData"], Json({{"guide", "7"}}));
    EXPECT_EQ(stored(alice.openId)["record"], Json({{"marker", 1}})) << "the record did not change: not written";
    EXPECT_EQ(stored(alice.openId)["features"]["bag"], Json({{"marker", 1}})) << "nor the bag";
    EXPECT_EQ(Json::parse(reader.values())["nextPlayerId"], 99999);
    // A purchase changes the record, and a new player the next id: both are written whole.
    command(17, 3, alice.token, {{"sn", 104}, {"count", 1}});
    EXPECT_EQ(stored(alice.openId)["record"]["yuanbao"], before["record"]["yuanbao"].get<int>() - 5);
    EXPECT_EQ(stored(alice.openId)["record"]["name"], "水手0");
    const int late = login(signature("late"))["player_id"];
    EXPECT_EQ(Json::parse(reader.values())["nextPlayerId"], late + 1);
}

// Orders are the player's: one opened before a restart is paid after it, and one opened by the
// account's player of one server is paid to him after a login on another server.
TEST_F(GameWorldRestartTest, AnOrderIsPaidToItsPlayerAfterARestartOrALoginElsewhere) {
    const std::string sign = signature("payer");
    const std::string openId = Json::parse(sign)["openid"];
    const std::string token = login(sign)["token"];
    command(2, 4, token, {{"role_id", 10000001}, {"name", "付款人"}, {"invid", ""}});
    const auto openOrder = [&] {
        return Json::parse(post("/account/get_money.php", {{"account", openId}, {"server_id", "0"}, {"value", "30"}}));
    };
    const auto pay = [&](const Json& o, const std::string& number) {
        return Json::parse(post("/pay/yeepay/cardPayRequest.php", {{"appid", "7"},
                                                                   {"username", "payer"},
                                                                   {"amount", "3000"},
                                                                   {"serverid", "1001"},
                                                                   {"roleid", std::to_string(o["roleId"].get<int>())},
                                                                   {"extrainfo", o["CooOrderSerial"]},
                                                                   {"cardamount", "30"},
                                                                   {"cardno", number},
                                                                   {"cardpwd", "PASS1234"},
                                                                   {"cardtype", "SZX"}}))["code"];
    };
    const Json before = openOrder();
    restart(false);
    EXPECT_EQ(pay(before, "CARD00000001"), 0);
    const Json elsewhere = openOrder();
    const std::string other = login(signature("payer"), 1002)["token"];
    command(2, 4, other, {{"role_id", 10000001}, {"name", "他乡人"}, {"invid", ""}});
    EXPECT_EQ(pay(elsewhere, "CARD00000002"), 0);
    const Json home = command(3, 3, login(signature("payer"))["token"]);
    ASSERT_NE(find(home, 3, 1), nullptr);
    EXPECT_EQ((*find(home, 3, 1))["yuanbao"], 100 + 2 * (300 + 15));
}

}  // namespace

namespace {

TEST_F(GameWorldTest, TheCrewBagAndTheLineUpAreKeptPerPlayer) {
    const std::string token = created("alice", "白帆")["token"];
    const Json bag = *find(command(8, 1, token), 8, 1);
    ASSERT_GE(bag["roles"].size(), 8u);
    EXPECT_EQ(bag["roles"][0]["role_id"], 10000001);
    const Json entered = *find(command(3, 3, token), 3, 2);
    const Json& members = entered["team"]["members"];
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1]["teamMember"], 1);
    EXPECT_EQ(members[1]["skills"][0]["teamMember"], 1);
    EXPECT_EQ(entered["formation"]["open"], 1);

    // Joining at the end, replacing, and the refusals.
    const struct {
        Json payload;
        std::string hint;  // empty: accepted
    } cases[] = {
        {{{"teamMember", 2}, {"role", 10000004}}, ""},
        {{{"teamMember", 2}, {"role", 10000009}}, ""},
        {{{"teamMember", 5}, {"role", 10000002}}, "阵容位置不存在"},
        {{{"teamMember", -1}, {"role", 10000002}}, "阵容位置不存在"},
        {{{"teamMember", 0}, {"role", 10000005}}, "该船员已在阵容中"},
        {{{"teamMember", 0}, {"role", 10000099}}, "没有这名船员"},
    };
    for (const auto& c : cases) {
        const Json batch = command(9, 2, token, c.payload);
        if (c.hint.empty()) {
            ASSERT_NE(find(batch, 9, 1), nullptr) << batch.dump();
            EXPECT_EQ((*find(batch, 9, 1))["role"]["role_id"], c.payload["role"]);
        } else {
            EXPECT_EQ((*find(batch, 10, 0))["message"], c.hint) << c.payload.dump();
        }
    }
    // The order must name every member once.
    EXPECT_NE(find(command(9, 7, token, {{"role_list", {10000005, 10000001}}}), 10, 0), nullptr);
    const Json order = command(9, 7, token, {{"role_list", {10000009, 10000001, 10000005}}});
    ASSERT_NE(find(order, 9, 7), nullptr) << order.dump();
    const Json after = *find(command(3, 3, token), 3, 2);
    EXPECT_EQ(after["team"]["members"][0]["role"]["role_id"], 10000009);
    EXPECT_EQ(after["team"]["members"][2]["skills"][0]["teamMember"], 2);
    ASSERT_EQ(after["team"]["members"][1]["equips"].size(), 1u) << "the lead takes his weapon along";
    EXPECT_EQ(after["team"]["members"][1]["equips"][0]["itemid"], 22010030);
    EXPECT_EQ(after["team"]["members"][1]["equips"][0]["teamMember"], 1);
    // A member's totals are the same in the crew bag and in the line-up.
    const Json roles = (*find(command(8, 1, token), 8, 1))["roles"];
    for (const Json& member : after["team"]["members"])
        for (const Json& role : roles)
            if (role["role_id"] == member["role"]["role_id"]) {
                EXPECT_EQ(role["total_attr"], member["role"]["total_attr"]) << role["role_id"];
            }

    // Another player sees the line-up; an unknown player has none.
    const Json bob = created("bob", "黑礁");
    const Json seen =
        *find(command(9, 5, bob["token"], {{"serverid", 1001}, {"playerid", after["team"]["playerId"]}}), 9, 5);
    EXPECT_EQ(seen["members"].size(), 3u);
    EXPECT_TRUE((*find(command(9, 5, bob["token"], {{"serverid", 1001}, {"playerid", 1}}), 9, 5)).empty());
}

// The bag as the seed gives it, what opening a gift pack and chests gives (table contents,
// seeded draws), and experience cards, each change riding on the reply as an item push.
TEST_F(GameWorldTest, TheBagOpensPacksAndChestsFromTheTablesAndPushesEveryCount) {
    const std::string token = created("bag", "船长")["token"];
    const auto count = [&](long long id) {
        const Json bag = command(7, 1, token);
        for (const Json& e : (*find(bag, 7, 1))["items"])
            if (e["itemid"] == id) return e.value("quantity", 0);
        return 0;
    };
    EXPECT_EQ(count(23000002), 2);
    // The pack's table row: five of one item and an experience card, then 50 gold.
    const Json opened = command(7, 2, token, {{"itemid", 23000002}, {"data", nullptr}});
    ASSERT_NE(find(opened, 7, 4), nullptr) << opened.dump();
    EXPECT_EQ((*find(opened, 7, 4))["items"],
              Json::parse(R"([{"itemid":25080001,"quantity":5},{"itemid":24000081,"quantity":1},)"
                          R"({"itemid":-1,"quantity":50}])"));
    EXPECT_EQ((*find(opened, 3, 4))["4"], 150);
    std::vector<Json> pushes;
    for (const Json& p : opened)
        if (p["mod"] == 7 && p["act"] == 3) pushes.push_back(p["data"]);
    ASSERT_EQ(pushes.size(), 3u);
    EXPECT_EQ(pushes[0], (Json{{"itemid", 23000002}, {"quantity", 1}, {"uid", "item-23000002"}}));
    EXPECT_EQ(pushes[1], (Json{{"itemid", 25080001}, {"quantity", 11}, {"uid", "item-25080001"}}));
    EXPECT_EQ(count(24000081), 4);

    // A pack made for the player gives its own list.
    const Json own = command(7, 2, token, {{"itemid", 23030001}, {"data", nullptr}});
    EXPECT_EQ((*find(own, 7, 4))["items"][0], (Json{{"itemid", 24000002}, {"quantity", 3}}));
    EXPECT_EQ(count(23030001), 0);
    EXPECT_EQ(command(7, 2, token, {{"itemid", 23030001}})[0]["data"]["message"], "物品数量不足");

    // A chest gives one prize of its pool; a key opens the first chest and is spent with it.
    const Json chest = *find(command(7, 2, token, {{"itemid", 25010001}}), 7, 4);
    EXPECT_EQ(chest["itemid"], 25010001);
    EXPECT_EQ(chest["items"].size(), 1u);
    const Json byKey = *find(command(7, 2, token, {{"itemid", 25000001}}), 7, 4);
    EXPECT_EQ(byKey["itemid"], 25010001);
    EXPECT_EQ(count(25010001), 10);
    EXPECT_EQ(count(25000001), 2);

    // Ten at once only from VIP 6.
    EXPECT_EQ(command(7, 6, token, {{"itemid", 25010001}, {"count", 10}})[0]["data"]["message"],
              "VIP6才能一次开启10个");

    const Json fed = *find(command(7, 5, token, {{"itemid", 24000082}, {"roleid", 10000001}}), 7, 5);
    EXPECT_EQ(fed, (Json{{"roleId", 10000001}, {"expAdd", 1000}, {"oldLevel", 1}, {"curLevel", 2}}));
    EXPECT_EQ(count(24000082), 0);
    EXPECT_EQ(command(7, 5, token, {{"itemid", 24000001}, {"roleid", 1}})[0]["data"]["message"], "这不是经验卡");

    // The cook's meal restores 8 stamina, as the stamina window says; the seed gives 60.
    const int stamina = 60;
    const Json meal = command(7, 2, token, {{"itemid", 24000001}});
    ASSERT_NE(find(meal, 3, 4), nullptr) << meal.dump();
    EXPECT_EQ((*find(meal, 3, 4))["1"], stamina + 8);
    ASSERT_NE(find(meal, 10, 0), nullptr) << meal.dump();
    EXPECT_EQ((*find(meal, 10, 0))["message"], "体力增加8");
}

// Ten chests draw the player's seeded sequence: the same player draws the same prizes in
// every world started from the seed.
TEST_F(GameWorldTest, TenChestsDrawTheSeededSequenceForAVipSix) {
    std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
    Json seed = Json::parse(in);
    seed["newPlayer"]["player"]["vip"] = 6;
    const auto file = std::filesystem::temp_directory_path() / ("tolvane-vip-" + std::to_string(getpid()) + ".json");
    std::ofstream(file) << seed.dump();
    const auto draw = [&] {
        devserver::DevServer vipWorld;
        devserver::ServiceOptions vip;
        vip.worldSeed = file;
        devserver::registerServices(vipWorld, vip);
        EXPECT_TRUE(vipWorld.start());
        base = vipWorld.baseUrl();
        const std::string token = created("vip", "船长")["token"];
        const Json ten = command(7, 6, token, {{"itemid", 25010001}, {"count", 10}});
        const Json again = command(7, 6, token, {{"itemid", 25010001}, {"count", 10}});
        EXPECT_EQ(again[0]["data"]["message"], "宝箱数量不足");
        vipWorld.stop();
        return ten;
    };
    const Json first = draw();
    std::filesystem::remove(file);
    const Json* res = find(first, 7, 6);
    ASSERT_NE(res, nullptr) << first.dump();
    EXPECT_EQ((*res)["itemid"], 25010001);
    int prizes = 0;
    for (const Json& prize : (*res)["items"]) prizes += prize["quantity"].get<int>() > 0;
    EXPECT_GE(prizes, 2);
    std::ofstream(file) << seed.dump();
    EXPECT_EQ(*find(draw(), 7, 6), *res);
    std::filesystem::remove(file);
}

}  // namespace

// The bench: slots open in order for bench items with the seeded chance, a member goes onto an
// open slot and gives its share of its attribute, and every change comes as the bench push.
TEST_F(GameWorldTest, TheBenchOpensInOrderForItsItemsAndTakesAMember) {
    const std::string token = created("bench", "守望")["token"];
    const auto owned = [&] {
        const Json bag = command(7, 1, token);
        for (const Json& e : (*find(bag, 7, 1))["items"])
            if (e["itemid"] == 24000067) return e["quantity"].get<int>();
        return 0;
    };
    const int items = owned();
    ASSERT_GE(items, 4);
    // The seed opens slot 1 and fills slot 2: slot 4 must wait for slot 3.
    EXPECT_EQ((*find(command(9, 9, token, {{"formationIndex", 3}}), 10, 0))["message"], "请先激活上一个位置");
    EXPECT_EQ((*find(command(9, 9, token, {{"formationIndex", 0}}), 10, 0))["message"], "该位置已激活");
    EXPECT_EQ(owned(), items);
    // Slot 3 costs two items a try until it holds.
    int tries = 0;
    bool held = false;
    while (!held && owned() >= 2) {
        const Json batch = command(9, 9, token, {{"formationIndex", 2}});
        ASSERT_NE(find(batch, 9, 9), nullptr) << batch.dump();
        held = (*find(batch, 9, 9))["succ"] == 1;
        ++tries;
        if (held) {
            EXPECT_EQ((*find(batch, 9, 11))["formStates"][2], 1);
        }
    }
    EXPECT_EQ(owned(), items - 2 * tries);

    // A member of the line-up is refused; one from the bag sits on slot 1 and gives a bonus.
    EXPECT_EQ((*find(command(9, 10, token, {{"formationIndex", 0}, {"roleId", 10000005}}), 10, 0))["message"],
              "该船员已在阵容中");
    const Json placed = command(9, 10, token, {{"formationIndex", 0}, {"roleId", 10000009}});
    ASSERT_NE(find(placed, 9, 11), nullptr) << placed.dump();
    EXPECT_EQ((*find(placed, 9, 11))["formStates"][0], 10000009);
    EXPECT_GT((*find(placed, 9, 11))["attr"]["mp"], 0);
    const Json entered = *find(command(3, 3, token), 3, 2);
    EXPECT_EQ(entered["formation"]["formStates"][0], 10000009);
}
