// The account service over real HTTP: accounts in a file of the server's state folder,
// passwords only as salted hashes, the login reply the game server checks, the server list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "../../engine/app/TempDir.h"
#include "devserver/AccountService.h"
#include "devserver/AccountStore.h"
#include "devserver/DevServerFixture.h"
#include "devserver/LoginSigner.h"
#include "devserver/Services.h"
#include "engine/net/HttpClient.h"
#include "support/HttpPump.h"

namespace {

using Json = nlohmann::ordered_json;
using engine::net::HttpClient;
using engine::net::HttpResult;

// The file is read as raw bytes, so what comes back is exactly what lies on disk. A file that
// cannot be opened gives an empty string, not an error; the caller's comparison or JSON parse then
// fails instead.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test runs on a new instance of this fixture, with its own server, state folder and client.
// The helpers send one form and wait for its reply, so a test can be read as a plain sequence of
// requests, each of which sees the effects of the one before.
class AccountServiceTest : public devserver::DevServerFixture {
protected:
    void SetUp() override {
        // The base goes first, since the services are registered on its server.
        DevServerFixture::SetUp();
        devserver::registerServices(server, {.stateDir = state.path()});
    }

    // Turns the client's callback into a blocking call: the callback stores the reply and the pump
    // drives the client until one is there. If none comes, the expectation fails and an empty
    // result is returned, so the caller goes on without reading an empty optional.
    HttpResult post(const std::string& script, const engine::net::Fields& form) {
        std::optional<HttpResult> result;
        // The callback writes to this function's local result, and the request is held in a local
        // declared after it, so the request goes first when the function returns.
        auto request = client.postForm(url(std::string(devserver::ACCOUNT_BASE) + script), form,
                                       [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(testsupport::pumpUntil(client, [&] { return result.has_value(); }));
        return result.value_or(HttpResult{});
    }
    // The reply is a bare code, compared as text: "0" for a new account, "1" for a name already in
    // use, "5" for a field that is refused.
    std::string reg(const std::string& name, const std::string& pass) {
        return post("reg.php", {{"account_name", name}, {"account_pass", pass}, {"channel", "0"}, {"mobile", ""}}).body;
    }
    // The reply is parsed as JSON, so a body that is not JSON throws here. A test that expects a
    // broken script has to use post() and look at the status.
    Json auth(const std::string& name, const std::string& pass) {
        return Json::parse(post("auth.php", {{"param1", name}, {"param2", pass}, {"param3", "0"}}).body);
    }
    Json servers(const std::string& openId) {
        return Json::parse(post("server_status2.php", {{"openid", openId}}).body);
    }

    TempDir state;
    HttpClient client;
};

TEST_F(AccountServiceTest, RegistrationThenLoginKeepsOnlySaltedHashes) {
    EXPECT_EQ(reg("alice", "sea-secret"), "0");
    EXPECT_EQ(reg("bob", "sea-secret"), "0");
    const struct {
        // "alice" is refused with a password that differs from the first, so it is the name that
        // counts. An empty name, an empty password and a name of 40 characters share the code "5".
        std::string name, pass, code;
    } refused[] = {{"alice", "other", "1"}, {"", "x", "5"}, {"carol", "", "5"}, {std::string(40, 'n'), "x", "5"}};
    for (const auto& c : refused) EXPECT_EQ(reg(c.name, c.pass), c.code) << c.name;

    const Json ok = auth("alice", "sea-secret");
    EXPECT_EQ(ok["err"], 0);
    ASSERT_TRUE(ok["openid"].is_string());
    EXPECT_FALSE(ok["openid"].get<std::string>().empty());
    EXPECT_EQ(auth("alice", "wrong")["err"], 3);
    EXPECT_EQ(auth("alice", "wrong")["msg"], "密码错误");
    EXPECT_EQ(auth("nobody", "x")["err"], 2);
    // Both accounts have the same password, so an open id that depended on the password alone
    // would fail here.
    EXPECT_NE(auth("bob", "sea-secret")["openid"], ok["openid"]);

    // The state file holds no password, and the same password hashes differently per account.
    const std::string file = readFile(state / devserver::AccountStore::FILE_NAME);
    EXPECT_EQ(file.find("sea-secret"), std::string::npos);
    const Json stored = Json::parse(file)["accounts"];
    EXPECT_NE(stored["alice"]["hash"], stored["bob"]["hash"]);
    EXPECT_NE(stored["alice"]["salt"], stored["bob"]["salt"]);

    // A server started again on the same folder knows the accounts.
    server.stop();
    // The first server is stopped before the second opens the same folder. post() builds its URLs
    // from the fixture's server, so the request to the new one is written out by hand.
    devserver::DevServer again;
    ASSERT_TRUE(again.start());
    devserver::registerServices(again, {.stateDir = state.path()});
    std::optional<HttpResult> result;
    auto request = client.postForm(again.url("/account/auth.php"), {{"param1", "alice"}, {"param2", "sea-secret"}},
                                   [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(testsupport::pumpUntil(client, [&] { return result.has_value(); }));
    // The open id has to survive the restart unchanged, as the recent servers are recorded under
    // it.
    EXPECT_EQ(Json::parse(result->body)["openid"], ok["openid"]);
}

TEST_F(AccountServiceTest, PasswordChangeCodes) {
    ASSERT_EQ(reg("alice", "old-pass"), "0");
    // The order of the rows matters. The first three are refused and must leave "old-pass" in
    // force, or the fourth could not succeed; the fifth then offers "old-pass" once more and gets
    // "3", because the fourth has replaced it.
    const struct {
        std::string name, oldPass, newPass, code;
    } cases[] = {
        {"alice", "bad", "new-pass", "3"},      {"nobody", "old-pass", "new-pass", "4"}, {"alice", "old-pass", "", "5"},
        {"alice", "old-pass", "new-pass", "0"}, {"alice", "old-pass", "again", "3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            post("change_pass.php", {{"account_name", c.name}, {"old_pass", c.oldPass}, {"new_pass", c.newPass}}).body,
            c.code)
            << c.name << " " << c.oldPass;
    EXPECT_EQ(auth("alice", "new-pass")["err"], 0);
    EXPECT_EQ(auth("alice", "old-pass")["err"], 3);
}

TEST_F(AccountServiceTest, LoginReplyIsSignedForTheGameServer) {
    devserver::LoginSigner signer;
    const std::string reply = signer.signedReply("open-1").dump();
    // Only the open id is altered and the rest of the signed reply stays as it was, so the refusal
    // shows that the signature covers the id.
    Json forged = Json::parse(reply);
    forged["openid"] = "open-2";
    EXPECT_EQ(signer.take(forged.dump()), std::nullopt);
    EXPECT_EQ(signer.take("{\"err\":0,\"openid\":\"open-1\"}"), std::nullopt);
    EXPECT_EQ(signer.take("not json"), std::nullopt);
    // Another server process signs with a key of its own.
    EXPECT_EQ(devserver::LoginSigner().take(reply), std::nullopt);
    // The refused attempts above come before this one on purpose: they must not use up the genuine
    // reply, which is still good for exactly one sign-in.
    EXPECT_EQ(signer.take(reply), "open-1");
    EXPECT_EQ(signer.take(reply), std::nullopt) << "a reply signs in once";
}

// A copied login reply cannot sign in later: it is taken within its window or not at all.
TEST_F(AccountServiceTest, ALoginReplySignsInOnlyWithinItsWindow) {
    // The signer reads this variable through the lambda, so changing it moves the signer's clock
    // without waiting.
    std::int64_t now = 1700000000;
    devserver::LoginSigner signer([&now] { return now; });
    // The window includes its last second: an age of WINDOW_S signs in and one second more does
    // not. A negative age puts the clock before the moment of signing; 60 seconds of that are
    // tolerated and 61 are not.
    struct Case {
        std::int64_t age;  // seconds between the reply and its use
        bool signsIn;
    } cases[] = {{0, true},
                 {devserver::LoginSigner::WINDOW_S, true},
                 {devserver::LoginSigner::WINDOW_S + 1, false},
                 {-60, true},
                 {-61, false},
                 {86400 * 365, false}};
    for (const Case& c : cases) {
        // The age is part of the open id, which gives each case a reply of its own; a reply signs
        // in once, so a shared one would fail for the wrong reason.
        const std::string reply = signer.signedReply("open-" + std::to_string(c.age)).dump();
        now += c.age;
        EXPECT_EQ(signer.take(reply).has_value(), c.signsIn) << c.age;
        // The clock is set back so that the ages do not add up from case to case.
        now -= c.age;
    }
}

TEST_F(AccountServiceTest, ServerListShowsEveryBadgeAndTheRecentServers) {
    ASSERT_EQ(reg("alice", "pw"), "0");
    const std::string openId = auth("alice", "pw")["openid"];
    Json list = servers(openId);
    EXPECT_EQ(list["last_login"], 0);
    EXPECT_EQ(list["logined"], Json::array());
    int maintenance = 0;
    for (const char* badge : {"xinfu", "baoman", "tuijian", "weihu"}) {
        int shown = 0;
        // A server may leave a badge out; value() then counts it as not shown.
        for (const auto& [number, entry] : list["servers"].items()) shown += entry.value(badge, false) ? 1 : 0;
        EXPECT_GT(shown, 0) << badge;
        if (std::string(badge) == "weihu") maintenance = shown;
    }
    // Each badge has to appear on at least one server, but maintenance on exactly one.
    EXPECT_EQ(maintenance, 1);
    const Json& entry = list["servers"]["12"];
    // The list is keyed by the server's number while the entry carries a separate id: number 12
    // has id 1012. The recent servers below are recorded and returned by number.
    EXPECT_EQ(entry["server_id"], 1012);
    EXPECT_EQ(entry["base"], server.url("/"));
    EXPECT_EQ(entry["port"], server.port());

    // Four logins on two servers must leave two entries, with the latest login last.
    for (const char* number : {"7", "12", "7", "12"})
        EXPECT_EQ(post("recent_login.php", {{"openid", openId}, {"server_id", number}}).body, "1");
    EXPECT_EQ(post("recent_login.php", {{"openid", openId}, {"server_id", "x"}}).body, "0");
    list = servers(openId);
    EXPECT_EQ(list["last_login"], 12);
    EXPECT_EQ(list["logined"], Json::array({7, 12}));
    // Only an account's open id is recorded, and a record keeps its latest servers.
    EXPECT_EQ(post("recent_login.php", {{"openid", "made-up"}, {"server_id", "7"}}).body, "0");
    // With 7 and 12 this makes 32 different servers, more than a record keeps. The size then
    // stands at the limit, and the newest, 129, is still at the end.
    for (int number = 100; number < 130; ++number)
        EXPECT_EQ(post("recent_login.php", {{"openid", openId}, {"server_id", std::to_string(number)}}).body, "1");
    list = servers(openId);
    EXPECT_EQ(list["logined"].size(), devserver::AccountStore::MAX_RECENT_SERVERS);
    EXPECT_EQ(list["logined"].back(), 129);
}

TEST_F(AccountServiceTest, UnreadableStateFileIsSetAsideNotOverwritten) {
    TempDir other;
    // The stream is a temporary that closes at the end of this statement, so the broken text is on
    // disk before the store below opens the folder.
    std::ofstream(other / devserver::AccountStore::FILE_NAME) << "{broken";
    devserver::AccountStore store(other.path());
    EXPECT_EQ(readFile(other / (std::string(devserver::AccountStore::FILE_NAME) + ".bad")), "{broken");
    // The store must also start usable after setting the file aside, not merely keep the old
    // bytes.
    EXPECT_EQ(store.create("alice", "pw", "0", ""), devserver::AccountStore::Result::Ok);
}

// Every text the store keeps is checked: a bad byte, a control or a reordering character, or a
// text too long is refused with the failure code, and the store keeps saving what is good.
TEST_F(AccountServiceTest, HostileFieldsAreRefusedAndLaterSavesStillHold) {
    // The text with a zero byte is built with its length, 3, because a plain literal would end at
    // the zero. The last case is made of ordinary letters and is refused for its length alone.
    const std::string cases[] = {
        "a\xff",
        "a\x7f",
        "a\xe2\x80\xae",  // a byte that is no UTF-8, DEL, U+202E
        "a\xc2\x85",
        "a\xc0\xaf",
        "a\xed\xa0\x80",  // C1 control, overlong '/', a surrogate
        "a\xe2\x81\xa6",
        "a\xe2\x80\x8f",
        "a\xe4\xb8",  // U+2066, U+200F, a cut sequence
        std::string("a\0b", 3),
        "a\tb",
        std::string(80, 'm'),
    };
    int n = 0;
    for (const std::string& bad : cases) {
        // A new name for each round. The refused posts below use it too, so if one of them had
        // created the account, the good registration at the end of the round would answer "1"
        // instead of "0".
        const std::string name = "good" + std::to_string(n++);
        const struct {
            const char* field;
            engine::net::Fields form;
        } posts[] = {
            {"account_name", {{"account_name", bad}, {"account_pass", "pw"}, {"channel", "0"}, {"mobile", ""}}},
            {"channel", {{"account_name", name}, {"account_pass", "pw"}, {"channel", bad}, {"mobile", ""}}},
            {"mobile", {{"account_name", name}, {"account_pass", "pw"}, {"channel", "0"}, {"mobile", bad}}},
        };
        // Each form has one bad field and good ones around it, so the code can only come from the
        // field named in the message.
        for (const auto& p : posts) EXPECT_EQ(post("reg.php", p.form).body, "5") << p.field << " " << n;
        EXPECT_EQ(post("recent_login.php", {{"openid", bad}, {"server_id", "3"}}).body, "0") << n;
        EXPECT_EQ(reg(name, "pw"), "0") << n;
    }
    EXPECT_EQ(reg("船长小明", "pw"), "0");
    EXPECT_EQ(post("change_pass.php", {{"account_name", "good0"}, {"old_pass", "pw"}, {"new_pass", "pw2"}}).body, "0");

    // All that was acknowledged is in the file, and nothing else.
    devserver::AccountStore again(state.path());
    devserver::AccountStore::Result why{};
    // good0 had its password changed above, hence "pw2" for index 0 and "pw" for the others.
    for (int i = 0; i < n; ++i) EXPECT_TRUE(again.authenticate("good" + std::to_string(i), i ? "pw" : "pw2", why)) << i;
    EXPECT_TRUE(again.authenticate("船长小明", "pw", why));
    const Json stored = Json::parse(readFile(state / devserver::AccountStore::FILE_NAME));
    // One account per round, plus the one with the Chinese name.
    EXPECT_EQ(stored["accounts"].size(), std::size_t(n) + 1);
    EXPECT_TRUE(stored["recent"].empty());
    // A save goes through a temporary file beside the real one; none may be left behind.
    EXPECT_FALSE(std::filesystem::exists(state / (std::string(devserver::AccountStore::FILE_NAME) + ".tmp")));
}

// A save that fails takes the change back and answers the database failure; once the disk
// takes writes again, the same requests succeed.
TEST_F(AccountServiceTest, FailedSaveLeavesNoChangeBehind) {
    using Result = devserver::AccountStore::Result;
    devserver::AccountStore store(state.path());
    ASSERT_EQ(store.create("alice", "old", "0", ""), Result::Ok);
    const std::string openId = store.openIdOf("alice").value_or("");
    const auto blocker = state / (std::string(devserver::AccountStore::FILE_NAME) + ".tmp");
    std::filesystem::create_directory(blocker);  // the temporary file cannot be made
    // A file inside keeps the directory from being empty, so a plain remove cannot clear it out of
    // the way.
    std::ofstream(blocker / "in-the-way") << "x";

    EXPECT_EQ(store.create("bob", "pw", "0", ""), Result::DbError);
    EXPECT_EQ(store.changePassword("alice", "old", "new"), Result::DbError);
    EXPECT_EQ(store.recordLogin(openId, 4), Result::DbError);
    Result why{};
    // The store in memory is asked here, not the file: bob must be unknown again and alice must
    // still have her old password, although both changes had begun.
    EXPECT_FALSE(store.authenticate("bob", "pw", why));
    EXPECT_EQ(why, Result::NoAccount);
    EXPECT_TRUE(store.authenticate("alice", "old", why));
    EXPECT_EQ(store.recent(openId).logined, std::vector<int>{});

    std::filesystem::remove_all(blocker);
    EXPECT_EQ(store.create("bob", "pw", "0", ""), Result::Ok);
    EXPECT_EQ(store.changePassword("alice", "old", "new"), Result::Ok);
    EXPECT_EQ(store.recordLogin(openId, 4), Result::Ok);
    // A second store reads the folder afresh, which shows that the repeated changes reached the
    // disk and not just the first store's memory.
    devserver::AccountStore again(state.path());
    EXPECT_TRUE(again.authenticate("bob", "pw", why));
    EXPECT_TRUE(again.authenticate("alice", "new", why));
    EXPECT_EQ(again.recent(openId).logined, std::vector<int>{4});
}

TEST_F(AccountServiceTest, FailSwitchesBreakOneScriptEach) {
    devserver::failAccountScript(server, "auth.php");
    // The status is checked through post(), as auth() would try to parse the body of the failed
    // reply.
    EXPECT_EQ(post("auth.php", {{"param1", "a"}, {"param2", "b"}}).status, 500);
    EXPECT_EQ(post("reg.php", {{"account_name", "a"}, {"account_pass", "b"}}).body, "0");
}

}  // namespace
