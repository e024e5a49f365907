// The login road end to end on a headless stage, against the local account service and game
// world over real HTTP, driven by taps and typed text: a new account registers, picks a server,
// chooses its lead character and names its crew to reach the home page; after a logout another
// account signs in on the same run and makes its own player. A command login whose reply was
// lost is signed in again by another tap.
#include <atomic>

#include "support/NewPlayerRoad.h"

namespace {

using namespace e2e;

class LoginRoadTest : public e2e::NewPlayerRoad {};

TEST_F(LoginRoadTest, TwoAccountsOnOneRunEachRegisterOrSignInAndReachTheHomePageWithTheirOwnPlayer) {
    // The second account exists already; the first is made on the login screen.
    std::optional<engine::net::HttpResult> made;
    auto& http = client::croe::loading::URLLoaderManage::instance().httpClient();
    auto request =
        http.postForm(server.url("/account/reg.php"),
                      {{"account_name", "second01"}, {"account_pass", "secondpw"}, {"channel", ""}, {"mobile", ""}},
                      [&](const engine::net::HttpResult& result) { made = result; });
    ASSERT_TRUE(waitFor([&] { return made.has_value(); }));
    ASSERT_EQ(made->body, "0");
    startGame();
    registerOnPanel("first001", "firstpw1");

    // The new account has no recent server; every server follows, highest channel first.
    std::vector<std::string> names;
    std::vector<std::string> badges;
    for (ChannelButton* button : servers()->buttons()) {
        names.push_back(button->caption()->text());
        badges.push_back(button->badge());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"黑潮海", "迷雾岛", "珊瑚礁", "风暴湾", "启航港"}));
    EXPECT_EQ(badges, (std::vector<std::string>{"xin", "weihu", "tuijian", "baoman", "xin"}));

    // The server in maintenance refuses the login; the list stays for another pick.
    enter("迷雾岛");
    EXPECT_TRUE(noticed("服务器维护中，请稍后再来"));
    ASSERT_NE(servers(), nullptr);
    enter("启航港");
    EXPECT_EQ(commands(2, 2).size(), 2u);
    const std::string firstCrew = createPlayer(1);
    ASSERT_FALSE(firstCrew.empty());
    EXPECT_EQ(data().player->name, firstCrew);
    EXPECT_EQ(commands(2, 4).back()["role_id"], PlayerCreateManager::current()->selectedPlayer);
    EXPECT_EQ(commands(2, 4).back()["invid"], "");
    const std::string firstToken = client::GlobalVars::token();

    // The bag's rename item opens the window over the current page with the crew's name; the
    // server takes a new name and the window closes, leaving the local record as it was.
    PlayerCreateManager::current()->openRandNameWindow(true);
    waitMs(200);
    TeamCreateWindow* rename = dynamic_cast<TeamCreateWindow*>(PlayerCreateManager::current()->nameWindow());
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->nameInput()->text(), firstCrew);
    ASSERT_TRUE(retype(rename->nameInput(), "新船名"));
    ASSERT_TRUE(tapOn(rename->okButton()));
    ASSERT_TRUE(waitFor([] { return PlayerCreateManager::current()->nameWindow() == nullptr; }));
    EXPECT_EQ(commands(3, 5).back()["name"], "新船名");
    EXPECT_EQ(data().player->name, firstCrew);

    // The channel's logout: back to the login screen, nothing of the first login kept.
    client::platforms::PlatformConfig::platform().logoutCallback()();
    ASSERT_TRUE(waitFor([this] { return login() && login()->nameInput(); }));
    waitMs(200);
    EXPECT_EQ(data().player, nullptr);
    EXPECT_EQ(login()->nameInput()->text(), "first001");
    EXPECT_EQ(login()->passwordInput()->text(), "firstpw1");

    ASSERT_TRUE(retype(login()->nameInput(), "second01"));
    ASSERT_TRUE(retype(login()->passwordInput(), "secondpw"));
    ASSERT_TRUE(tapOn(login()->loginButton()));
    ASSERT_TRUE(waitFor([this] { return servers() != nullptr; }));
    enter("珊瑚礁");
    // This server lets friends' invitation codes go with a new crew.
    ASSERT_NE(client::GlobalVars::setting(), nullptr);
    client::GlobalVars::setting()->openInv = true;
    // The name box takes no more characters than the server does; a name with an invisible
    // character is the server's to refuse.
    const std::string secondCrew = createPlayer(0, "FRIEND7", "船队\u200b名称", "名字含有不可用的字符");
    ASSERT_FALSE(secondCrew.empty());
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    EXPECT_EQ(data().player->name, secondCrew);
    EXPECT_EQ(commands(2, 4).back()["invid"], "FRIEND7");
    EXPECT_EQ(commands(2, 4).back()["name"], secondCrew);
    EXPECT_NE(client::GlobalVars::token(), firstToken);
    EXPECT_EQ(client::common::LocalParams::getInstance().readString("account"), "second01");
    EXPECT_FALSE(Loading::isLoading());
}

// The world takes the command login, and its reply is lost on the way back: the client's resend
// of that very request is refused, as every second use of a login reply is, so the resend hands
// over no session; the player sees the login's failure, taps the server again and signs in
// with a new login reply.
TEST_F(LoginRoadTest, ALostCommandLoginReplyIsRefusedOnItsResendAndTappingAgainSignsInAnew) {
    server.setRecordMasking(devserver::DevServer::Masking::PasswordsOnly);
    startGame();
    registerOnPanel("lost0001", "lostpw01");
    const devserver::Handler world = server.handler("/cmd.php");
    std::atomic<int> logins{0};
    server.setHandler("/cmd.php", [world, &logins](const devserver::RecordedRequest& r) {
        devserver::Reply reply = world(r);
        const bool login = r.queryValue("moduleId") == "2" && r.queryValue("actId") == "2";
        if (login && logins++ == 0) reply.fault = {devserver::Fault::Kind::Drop, 0};
        return reply;
    });
    enter("启航港");
    std::vector<std::string> stamps;
    for (const auto& r : server.requestsTo("/cmd.php"))
        if (r.queryValue("actId") == "2") stamps.push_back(r.queryValue("ts"));
    const std::vector<Json> tries = commands(2, 2);
    ASSERT_EQ(tries.size(), 2u) << "the first try and its resend";
    EXPECT_EQ(stamps[0], stamps[1]);
    EXPECT_EQ(tries[0], tries[1]);
    EXPECT_TRUE(noticed("登录验证失败，请重新登录"));
    EXPECT_TRUE(client::GlobalVars::token().empty()) << "no session came with the resend";
    ASSERT_NE(servers(), nullptr) << "the list stays for another tap";

    waitMs(int(ChannelButton::TAP_GUARD_MS) + 100);  // past the button's guard against a double tap
    enter("启航港");
    EXPECT_EQ(posts("auth.php"), 2u) << "a new login reply for the new try";
    ASSERT_EQ(commands(2, 2).size(), 3u);
    EXPECT_NE(commands(2, 2).back()["signature"], tries[0]["signature"]);
    ASSERT_FALSE(createPlayer(0).empty());
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    EXPECT_FALSE(client::GlobalVars::token().empty());
}

}  // namespace
