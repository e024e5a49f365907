// The session client against the local account service and game server, over real HTTP on
// 127.0.0.1: account login, the server list, registration, password change and entering a
// server, on a headless stage with the page system up.
#include "SessionClientFixture.h"
#include "client/ui/displays/pop/DisconnectPop.h"
#include "client/net/client/handlers/BanghuiProcessor.h"
#include "client/net/client/handlers/EquipProcessor.h"
#include "client/net/client/handlers/FightProcessor.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "client/net/client/handlers/RoleProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "client/net/client/handlers/SkillProcessor.h"
#include "client/net/client/handlers/SpiritProcessor.h"

namespace {

using namespace sessiontest;
using GameClientTest = SessionClientFixture;

// Each row is one reply to the account login. A missing err counts as success just like 0, a
// nonzero err shows the server's own message, and a reply that is no JSON object or has status 500
// gives the general notice. Success goes straight on to the server list.
TEST_F(GameClientTest, AccountLoginOutcomes) {
    const struct {
        const char* name;
        std::string body;
        int status;
        // Tells whether the login is expected to go on and ask for the server list.
        bool listed;
        std::string notice;
    } cases[] = {
        {"err 0", R"({"err":0,"msg":"","openid":"o-1"})", 200, true, ""},
        {"no err", R"({"openid":"o-2"})", 200, true, ""},
        {"err 3", R"({"err":3,"msg":"密码错误啦"})", 200, false, "密码错误啦"},
        {"not json", "<html>busy</html>", 200, false, GameClient::LOGIN_FAILED_NOTICE},
        {"json, no object", "[1,2]", 200, false, GameClient::LOGIN_FAILED_NOTICE},
        {"http 500", "", 500, false, GameClient::LOGIN_FAILED_NOTICE},
    };
    // The handler sees the form as it was sent, while the copy the server records has the password
    // masked. The true values therefore have to be taken here.
    devserver::Pairs arrived;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setHandler("/account/auth.php", [&c, &arrived](const devserver::RecordedRequest& r) {
            arrived = r.form;
            return Reply{c.status, c.body, "text/html", {}};
        });
        notices.clear();
        // Lists and posts add up over the rows, so each row compares with the numbers it started
        // from.
        const std::size_t lists = loginView()->lists.size();
        const std::size_t listPosts = posts("server_status2.php");
        gameClient().requestLogin({"alice", "pw", "0"});
        // Checked before any waiting, so the overlay must go up within the request call itself.
        EXPECT_TRUE(Loading::isLoading());
        ASSERT_TRUE(waitFor([&] { return !Loading::isLoading(); }));
        if (c.listed) {
            ASSERT_TRUE(waitFor([&] { return loginView()->lists.size() > lists; }));
            const auto sent = server.requestsTo("/account/server_status2.php").back();
            // The list is asked for with the openid the login reply has just delivered, "o-1" in
            // the first row.
            EXPECT_EQ(sent.formValue("openid"), GlobalVars::openId());
            EXPECT_TRUE(notices.empty());
        } else {
            EXPECT_EQ(posts("server_status2.php"), listPosts);
            EXPECT_EQ(notices, std::vector<std::string>{c.notice});
        }
    }
    EXPECT_EQ(arrived, (devserver::Pairs{{"param1", "alice"}, {"param2", "pw"}, {"param3", "0"}}));
    // What the server keeps for the test holds no password.
    const auto kept = server.requestsTo("/account/auth.php").back();
    // Masking replaces the value and keeps the field and its place, in the parsed form and in the
    // raw body alike.
    EXPECT_EQ(kept.form, (devserver::Pairs{{"param1", "alice"}, {"param2", "***"}, {"param3", "0"}}));
    EXPECT_EQ(kept.body, "param1=alice&param2=***&param3=0");
}

// Account login succeeds each time and the list request is what fails. The page counts as usable
// because further logins on it work, the last one with a proper list.
TEST_F(GameClientTest, ServerListThatIsNotJsonLeavesThePageUsable) {
    server.setText("/account/auth.php", R"({"openid":"o-1"})");
    // Broken JSON with status 200 and an empty body with status 500 must end in the same notice.
    for (const Reply& reply : {Reply{200, "oops{", "text/html", {}}, Reply{500, "", "text/html", {}}}) {
        server.setHandler("/account/server_status2.php", [reply](const devserver::RecordedRequest&) { return reply; });
        notices.clear();
        gameClient().requestLogin({"alice", "pw"});
        ASSERT_TRUE(waitFor([&] { return !notices.empty(); }));
        EXPECT_EQ(notices, std::vector<std::string>{GameClient::SERVER_LIST_FAILED_NOTICE});
        EXPECT_FALSE(Loading::isLoading());
        EXPECT_TRUE(loginView()->lists.empty());
    }
    // A tester account is remembered for the next start's version check.
    server.setText("/account/server_status2.php", R"({"debuger":1,"servers":{}})");
    gameClient().requestLogin({"alice", "pw"});
    // A list without any servers still reaches the page, so the number of lists is a fit signal
    // that the reply was handled.
    ASSERT_TRUE(waitFor([&] { return !loginView()->lists.empty(); }));
    EXPECT_EQ(client::common::LocalParams::getInstance().readInt("debuger"), 1);
}

TEST_F(GameClientTest, RegistrationThenLoginListsTheServersAndNoSecretIsTraced) {
    signIn("alice", "sea-secret-7");
    EXPECT_EQ(client::common::LocalParams::getInstance().readString("account"), "alice");
    const Json& list = loginView()->lists.back();
    // The list's key and the server's id are different numbers: the entry under "12" has the id
    // 1012.
    EXPECT_EQ(list["servers"]["12"]["server_id"], 1012);
    EXPECT_FALSE(GlobalVars::openId().empty());
    EXPECT_FALSE(Loading::isLoading());
    // Shows that the exchange was traced at all, without which the missing password below would
    // prove nothing.
    EXPECT_TRUE(traced("result = 0"));
    EXPECT_FALSE(traced("sea-secret-7"));
    // The login reply is the command login's credential.
    for (const auto& line : traces) EXPECT_EQ(line.find("\"sign\""), std::string::npos) << line;
}

// All rows are failures. "0abc" and " 0" contain the success code but are not wholly a number, and
// a clean "0" fails as well when the status is 500. Codes with no text of their own, such as 7,
// get the general notice.
TEST_F(GameClientTest, RegistrationCodesCountOnlyAsWholeDecimalNumbers) {
    const struct {
        std::string body;
        int status;
        std::string notice;
    } cases[] = {
        {"1", 200, "账号已经存在"}, {"2", 200, "db 错误"},          {"5", 200, "参数错误"},
        {"7", 200, "注册失败~"},    {"0abc", 200, "注册失败~"},     {"", 200, "注册失败~"},
        {" 0", 200, "注册失败~"},   {"<b>0</b>", 200, "注册失败~"}, {"0", 500, "注册失败~"},
    };
    devserver::Pairs arrived;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        server.setHandler("/account/reg.php", [&c, &arrived](const devserver::RecordedRequest& r) {
            arrived = r.form;
            return Reply{c.status, c.body, "text/html", {}};
        });
        notices.clear();
        // The test raises the overlay itself, so the check below shows that a failed registration
        // takes it down.
        Loading::showLoading();
        gameClient().requestCreateAccount("alice", "pw", "13800000000");
        ASSERT_TRUE(waitFor([&] { return !notices.empty(); }));
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
        EXPECT_FALSE(Loading::isLoading());
    }
    // Registration is followed by a login when it succeeds, so no login post at all means that
    // none of the failures was taken for a success.
    EXPECT_EQ(posts("auth.php"), 0u);
    // The account name may be remembered after a successful registration but not after these. An
    // absent value is expected here, not an empty string.
    EXPECT_EQ(client::common::LocalParams::getInstance().readString("account"), std::nullopt);
    // Taken from the handler, so the password is the one really sent. The channel falls back to an
    // empty string when none is set.
    EXPECT_EQ(arrived, (devserver::Pairs{{"account_name", "alice"},
                                         {"account_pass", "pw"},
                                         {"channel", client::Game::CID.value_or("")},
                                         {"mobile", "13800000000"}}));
}

// Known codes have their own text, while an unreadable code, a dropped connection and status 500
// share one. Success shows no notice and moves to page "0108"; its row stands last because the
// others expect to be on page "00".
TEST_F(GameClientTest, PasswordChangeCodesAndFailures) {
    const struct {
        Reply reply;
        std::string page;
        std::vector<std::string> notices;
    } cases[] = {
        {{200, "3", "text/html", {}}, "00", {"密码错误"}},
        {{200, "4", "text/html", {}}, "00", {"账号不存在"}},
        {{200, "abc", "text/html", {}}, "00", {"修改失败~"}},
        {{200, "", "text/html", {Fault::Kind::Drop, 0}}, "00", {"修改失败~"}},
        {{500, "", "text/html", {}}, "00", {"修改失败~"}},
        {{200, "0", "text/html", {}}, "0108", {}},
    };
    devserver::Pairs arrived;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.body);
        server.setHandler("/account/change_pass.php", [&c, &arrived](const devserver::RecordedRequest& r) {
            arrived = r.form;
            return c.reply;
        });
        notices.clear();
        const std::size_t before = posts("change_pass.php");
        Loading::showLoading();
        gameClient().requestChangePass("alice", "old", "new");
        // Both conditions are needed. The post is counted before its reply has been handled, and
        // waiting for a notice would never end in the success row, which shows none.
        ASSERT_TRUE(waitFor([&] { return posts("change_pass.php") > before && !Loading::isLoading(); }));
        // The page index is read a few turns later, so that a page change under way can finish.
        turns(3);
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(ui()->nowPageIndex(), c.page);
    }
    EXPECT_EQ(arrived, (devserver::Pairs{{"account_name", "alice"}, {"old_pass", "old"}, {"new_pass", "new"}}));
    EXPECT_EQ(server.requestsTo("/account/change_pass.php").back().form,
              (devserver::Pairs{{"account_name", "alice"}, {"old_pass", "***"}, {"new_pass", "***"}}));
}

// Follows one command client through two accounts. The first login must carry the chosen server's
// id and the account's signature, and after logout the same client object must send a login for
// the second account.
TEST_F(GameClientTest, EnteringAServerSendsTheCommandLoginWithTheServersIdAndOneClient) {
    CmdService cmd{server};
    signIn("alice", "pw");
    // This is a copy, so adding the channel below leaves the list held by the page as it was.
    Json entry = loginView()->lists.back()["servers"]["12"];
    // The entry now has two numbers with separate uses: the command login sends the server_id
    // 1012, while the recent-server request sends the channel 12.
    entry["channel"] = 12;
    Constants::setServer(entry);
    gameClient().requestEnterGame();
    EXPECT_EQ(loginEvents, 1);  // right after the login command is queued, before its reply
    gameClient().requestWriteRecentChannel(std::to_string(Constants::Config_Channel), GlobalVars::openId());
    // The command login and the recent-server post are separate requests, so the wait covers both,
    // in whichever order they arrive.
    ASSERT_TRUE(waitFor([&] { return commandLogins().size() == 1 && posts("recent_login.php") == 1; }));
    const Json login = commandLogins().front();
    EXPECT_EQ(login["server_id"], 1012);
    EXPECT_EQ(login["account"], "alice");
    EXPECT_EQ(login["promotion"], "alice");
    EXPECT_EQ(login["extra"], Json::object());
    // The signature is itself a JSON text inside the login's JSON, so it needs a second parse
    // before its openid can be read.
    EXPECT_EQ(Json::parse(login["signature"].get<std::string>())["openid"], GlobalVars::openId());
    EXPECT_EQ(client::croe::GameHandle::getInstance().data().serverId, 1012);
    const auto recent = server.requestsTo("/account/recent_login.php").back();
    EXPECT_EQ(recent.form, (devserver::Pairs{{"openid", GlobalVars::openId()}, {"server_id", "12"}}));
    EXPECT_FALSE(traced(login["signature"].get<std::string>()));

    // The core listeners are wired.
    auto* first = gameClient().client();
    // Every module named here must have its listener as soon as the client exists, because replies
    // reach the game through them.
    EXPECT_TRUE(first->modAccount().listener && first->modPlayer().listener && first->modFight().listener &&
                first->modMessage().listener && first->modMail().listener && first->modRole().listener &&
                first->modTeam().listener && first->modEquip().listener && first->modSkill().listener &&
                first->modItem().listener && first->modSpirit().listener && first->modBanghui().listener);

    // After logout the same command client sends a fresh login, without the last token.
    GlobalVars::token() = "T-OLD";
    // The token was planted by hand just before, so that one surviving the logout would show up in
    // the second login's query.
    gameClient().logout();
    EXPECT_TRUE(GlobalVars::token().empty());
    signIn("bob", "pw2");
    gameClient().requestEnterGame();
    // Comparing pointers shows that the client was reused and not built again.
    EXPECT_EQ(gameClient().client(), first);
    ASSERT_TRUE(waitFor([&] { return commandLogins().size() == 2; }));
    EXPECT_EQ(commandLogins().back()["account"], "bob");
    for (const auto& r : server.requestsTo("/cmd.php")) EXPECT_EQ(r.queryValue("token"), "");
}

// The login is made without a registration first, so no account name is remembered. Both account
// and promotion must then be JSON null, not an empty string and not the user name given to the
// login.
TEST_F(GameClientTest, CommandLoginWithoutARememberedAccountSendsNull) {
    server.setText("/account/auth.php", R"({"openid":"sdk-1"})");
    gameClient().requestLogin({"sdk-user", "sdk-session"});
    ASSERT_TRUE(waitFor([&] { return !loginView()->lists.empty(); }));
    CmdService cmd{server};
    // The entry is written by hand, with the base address pointing at the test's own server so
    // that the command login arrives there.
    Constants::setServer(Json{{"server_id", 1001}, {"base", server.url("/")}});
    gameClient().requestEnterGame();
    ASSERT_TRUE(waitFor([&] { return commandLogins().size() == 1; }));
    EXPECT_TRUE(commandLogins()[0]["account"].is_null());
    EXPECT_TRUE(commandLogins()[0]["promotion"].is_null());
}

// Calls the handler directly instead of breaking a connection. The overlay raised first stands for
// a request still waiting, which must not stay on top of the window that reports the loss.
TEST_F(GameClientTest, ConnectionLossHidesTheOverlayAndOpensTheDisconnectWindow) {
    Loading::showLoading();
    gameClient().onConnectionLost();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_NE(client::ui::components::KLPopUpManager::getPopUpByClassName<client::ui::displays::pop::DisconnectPop>(),
              nullptr);
    EXPECT_TRUE(traced("onConnectionLost"));
}

}  // namespace
