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

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class AccountServiceTest : public devserver::DevServerFixture {
protected:
    void SetUp() override {
        DevServerFixture::SetUp();
        devserver::registerServices(server, {.stateDir = state.path()});
    }

    HttpResult post(const std::string& script, const engine::net::Fields& form) {
        std::optional<HttpResult> result;
        auto request = client.postForm(url(std::string(devserver::ACCOUNT_BASE) + script), form,
                                       [&](const HttpResult& r) { result = r; });
        EXPECT_TRUE(testsupport::pumpUntil(client, [&] { return result.has_value(); }));
        return result.value_or(HttpResult{});
    }
    std::string reg(const std::string& name, const std::string& pass) {
        return post("reg.php", {{"account_name", name}, {"account_pass", pass}, {"channel", "0"}, {"mobile", ""}}).body;
    }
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
    EXPECT_NE(auth("bob", "sea-secret")["openid"], ok["openid"]);

    // The state file holds no password, and the same password hashes differently per account.
    const std::string file = readFile(state / devserver::AccountStore::FILE_NAME);
    EXPECT_EQ(file.find("sea-secret"), std::string::npos);
    const Json stored = Json::parse(file)["accounts"];
    EXPECT_NE(stored["alice"]["hash"], stored["bob"]["hash"]);
    EXPECT_NE(stored["alice"]["salt"], stored["bob"]["salt"]);

    // A server started again on the same folder knows the accounts.
    server.stop();
    devserver::DevServer again;
    ASSERT_TRUE(again.start());
    devserver::registerServices(again, {.stateDir = state.path()});
    std::optional<HttpResult> result;
    auto request = client.postForm(again.url("/account/auth.php"), {{"param1", "alice"}, {"param2", "sea-secret"}},
                                   [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(testsupport::pumpUntil(client, [&] { return result.has_value(); }));
    EXPECT_EQ(Json::parse(result->body)["openid"], ok["openid"]);
}

TEST_F(AccountServiceTest, PasswordChangeCodes) {
    ASSERT_EQ(reg("alice", "old-pass"), "0");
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
    EXPECT_EQ(signer.verify(reply), "open-1");
    Json forged = Json::parse(reply);
    forged["openid"] = "open-2";
    EXPECT_EQ(signer.verify(forged.dump()), std::nullopt);
    EXPECT_EQ(signer.verify("{\"err\":0,\"openid\":\"open-1\"}"), std::nullopt);
    EXPECT_EQ(signer.verify("not json"), std::nullopt);
    // Another server process signs with a key of its own.
    EXPECT_EQ(devserver::LoginSigner().verify(reply), std::nullopt);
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
        for (const auto& [number, entry] : list["servers"].items()) shown += entry.value(badge, false) ? 1 : 0;
        EXPECT_GT(shown, 0) << badge;
        if (std::string(badge) == "weihu") maintenance = shown;
    }
    EXPECT_EQ(maintenance, 1);
    const Json& entry = list["servers"]["12"];
    EXPECT_EQ(entry["server_id"], 1012);
    EXPECT_EQ(entry["base"], server.url("/"));
    EXPECT_EQ(entry["port"], server.port());

    for (const char* number : {"7", "12", "7", "12"})
        EXPECT_EQ(post("recent_login.php", {{"openid", openId}, {"server_id", number}}).body, "1");
    EXPECT_EQ(post("recent_login.php", {{"openid", openId}, {"server_id", "x"}}).body, "0");
    list = servers(openId);
    EXPECT_EQ(list["last_login"], 12);
    EXPECT_EQ(list["logined"], Json::array({7, 12}));
}

TEST_F(AccountServiceTest, UnreadableStateFileIsSetAsideNotOverwritten) {
    TempDir other;
    std::ofstream(other / devserver::AccountStore::FILE_NAME) << "{broken";
    devserver::AccountStore store(other.path());
    EXPECT_EQ(readFile(other / (std::string(devserver::AccountStore::FILE_NAME) + ".bad")), "{broken");
    EXPECT_EQ(store.create("alice", "pw", "0", ""), devserver::AccountStore::Result::Ok);
}

TEST_F(AccountServiceTest, FailSwitchesBreakOneScriptEach) {
    devserver::failAccountScript(server, "auth.php");
    EXPECT_EQ(post("auth.php", {{"param1", "a"}, {"param2", "b"}}).status, 500);
    EXPECT_EQ(post("reg.php", {{"account_name", "a"}, {"account_pass", "b"}}).body, "0");
}

}  // namespace
