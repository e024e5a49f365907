// The login screen and its server list on the page system, against the local account service.
#include "client/ui/displays/login/LoginPage.h"

#include "support/RoadFixture.h"
#include "client/GlobalVars.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/displays/login/ChannelButton.h"
#include "client/ui/displays/login/SelectetChanelPage.h"
#include "client/utils/Constants.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/Platform_UC.h"
#include "engine/display/TextField.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/LocalChannelSdk.h"

namespace {

using client::common::LocalParams;
using client::platforms::PlatformConstants;
using client::ui::components::Loading;
using client::ui::displays::login::ChannelButton;
using client::ui::displays::login::LoginPage;
using client::ui::displays::login::SelectetChanelPage;
using testsupport::Json;

class LoginPageTest : public testsupport::RoadFixture {
protected:
    LoginPage* login() { return page<LoginPage>(); }
    // The account panel, 100 ms after it was built.
    LoginPage& panel() {
        startGame();
        waitMs(LoginPage::FILL_DELAY_MS + 50);
        EXPECT_NE(login(), nullptr);
        return *login();
    }
    static bool shown(const engine::display::DisplayObject* object) { return object && object->visible(); }
    Json serverList(int count) const {
        Json servers = Json::object();
        for (int channel = 1; channel <= count; ++channel)
            servers[std::to_string(channel)] = {{"server_id", 1000 + channel},
                                                {"name", "服务器" + std::to_string(channel)},
                                                {"ip", "127.0.0.1"},
                                                {"base", server.url("/s" + std::to_string(channel) + "/")}};
        return {{"last_login", 0}, {"logined", Json::array()}, {"servers", servers}};
    }
    std::size_t commandLoginsTo(int channel) const {
        std::size_t n = 0;
        for (const auto& r : server.requestsTo("/s" + std::to_string(channel) + "/cmd.php"))
            if (r.queryValue("moduleId") == "2" && r.queryValue("actId") == "2") ++n;
        return n;
    }
};

TEST_F(LoginPageTest, TheOwnChannelShowsThePanelWhoseLoginNeverWaitsForThePlatform) {
    LoginPage& page = panel();
    ASSERT_NE(page.nameInput(), nullptr);
    EXPECT_TRUE(shown(page.loginButton()) && shown(page.registerButton()));
    EXPECT_FALSE(shown(page.submitButton()) || shown(page.returnButton()));
    EXPECT_TRUE(page.passwordInput()->displayAsPassword());
    // Nothing remembered: both prompts show.
    EXPECT_TRUE(shown(page.namePrompt()) && shown(page.passwordPrompt()));
    EXPECT_EQ(page.namePrompt()->text(), "字母开头6-23个字母或数字");
    // The default platform never reports its init: tap-to-login is never armed.
    tapOn(page.logo());
    EXPECT_FALSE(page.isTouchToLoginEnabled());
    EXPECT_TRUE(shown(page.logo()) && shown(page.versionText()));
    // The page's own background covers the stage.
    const engine::display::DisplayObject* bg = page.getChildAt(0);
    EXPECT_FLOAT_EQ(bg->x(), 0);
    EXPECT_FLOAT_EQ(bg->y(), 0);
    EXPECT_FLOAT_EQ(bg->width(), 640);
    EXPECT_FLOAT_EQ(bg->height(), 960);
}

TEST_F(LoginPageTest, AChannelOutsideTheOwnOnesShowsBackgroundVersionAndLogoOnly) {
    PlatformConstants::platformFlag = PlatformConstants::PLATFORM_MI;
    startGame();
    waitMs(200);
    ASSERT_NE(login(), nullptr);
    EXPECT_EQ(login()->nameInput(), nullptr);
    EXPECT_EQ(login()->loginButton(), nullptr);
    EXPECT_TRUE(shown(login()->logo()) && shown(login()->versionText()));
    EXPECT_FALSE(login()->isTouchToLoginEnabled());
}

TEST_F(LoginPageTest, AChannelBuildReopensItsLoginOnATapAtMostOnceIn3sUntilItsLoginIsPassedOn) {
    auto sdk = std::make_shared<engine::sdk::LocalChannelSdk>();
    PlatformConstants::platformFlag = PlatformConstants::PLATFORM_UC;
    client::platforms::Platform_UC::settings = {1234, 5678, "http://pay.example/"};
    client::platforms::PlatformConfig::setChannelServices(sdk, std::make_shared<engine::sdk::LocalAnalytics>());
    auto logins = [&] {
        const auto names = sdk->callNames();
        return std::count(names.begin(), names.end(), "login");
    };
    startGame();
    ASSERT_NE(login(), nullptr);
    // The player closes the channel's dialog: it reports nothing.
    sdk->setAnswer(engine::sdk::CALLBACK_INIT, {0, nullptr});
    sdk->setAnswer(engine::sdk::CALLBACK_LOGIN, {-10, nullptr});
    sdk->deliver();
    sdk->deliver();
    EXPECT_EQ(logins(), 1);
    EXPECT_TRUE(login()->isTouchToLoginEnabled());
    EXPECT_EQ(login()->nameInput(), nullptr);

    tapOn(login()->logo());
    EXPECT_EQ(logins(), 2);
    tapOn(login()->logo());
    waitMs(2900);
    tapOn(login()->logo());
    EXPECT_EQ(logins(), 2);
    waitMs(200);
    tapOn(login()->logo());
    EXPECT_EQ(logins(), 3);

    // The channel signs the player in: the sign-in data goes to the account service as it came,
    // and from then on taps open nothing, also once the service has refused it.
    std::string sessionId;  // as it arrived; the server keeps it masked
    server.setHandler("/account/auth.php",
                      [&sessionId, real = server.handler("/account/auth.php")](const devserver::RecordedRequest& r) {
                          sessionId = r.formValue("param2");
                          return real(r);
                      });
    sdk->setAnswer(engine::sdk::CALLBACK_LOGIN, {0, nullptr});
    sdk->setSessionIdOnLogin("uc-session-9");
    waitMs(3100);
    tapOn(login()->logo());
    sdk->deliver();
    ASSERT_TRUE(waitFor([&] { return posts("auth.php") == 1; }));
    const auto post = server.requestsTo("/account/auth.php").front();
    EXPECT_EQ(post.formValue("param1"), "");
    EXPECT_EQ(sessionId, "uc-session-9");
    EXPECT_EQ(post.formValue("param2"), "***");
    ASSERT_TRUE(settle());
    const auto before = logins();
    waitMs(3100);
    tapOn(login()->logo());
    EXPECT_EQ(logins(), before);
    EXPECT_FALSE(login()->isTouchToLoginEnabled());

    // The payment report stays with the platform once the page is gone.
    ui()->swapPage("0003");
    waitMs(300);
    EXPECT_EQ(login(), nullptr);
    EXPECT_TRUE(bool(client::platforms::PlatformConfig::platform().payCallback()));
}

TEST_F(LoginPageTest, TheFieldsFillFromTheRememberedCredentialsAndComeBackAfterRegisterMode) {
    LocalParams::getInstance().writeString(LocalParams::PARAM_ACCOUNT, "sailor01");
    LoginPage& page = panel();
    EXPECT_EQ(page.nameInput()->text(), "sailor01");
    EXPECT_FALSE(shown(page.namePrompt()));
    // A name without a password: the password prompt shows.
    EXPECT_EQ(page.passwordInput()->text(), "");
    EXPECT_TRUE(shown(page.passwordPrompt()));

    ASSERT_TRUE(tapOn(page.registerButton()));
    EXPECT_EQ(page.nameInput()->text(), "");
    EXPECT_TRUE(shown(page.namePrompt()) && shown(page.submitButton()) && shown(page.returnButton()));
    EXPECT_FALSE(shown(page.loginButton()));
    ASSERT_TRUE(typeInto(page.nameInput(), "someoneElse"));
    EXPECT_FALSE(shown(page.namePrompt()));
    ASSERT_TRUE(tapOn(page.returnButton()));
    turns(2);
    EXPECT_EQ(page.nameInput()->text(), "sailor01");
    EXPECT_TRUE(shown(page.loginButton()));
}

TEST_F(LoginPageTest, AFailedCheckShowsItsNoticeAndNothingIsSentOrRemembered) {
    LoginPage& page = panel();
    const struct {
        const char* name;
        const char* password;
        const char* notice;
    } cases[] = {{"", "", "请输入您的用户名"},
                 {"abcde", "", "用户名的长度不能小于6位"},
                 {"abcdef", "12345", "密码的长度不能小于6位"}};
    for (const auto& c : cases) {
        page.nameInput()->setText("");
        page.passwordInput()->setText("");
        if (*c.name) {
            ASSERT_TRUE(typeInto(page.nameInput(), c.name));
        }
        if (*c.password) {
            ASSERT_TRUE(typeInto(page.passwordInput(), c.password));
        }
        notices.clear();
        ASSERT_TRUE(tapOn(page.loginButton()));
        EXPECT_EQ(notices, std::vector<std::string>{c.notice});
    }
    EXPECT_EQ(posts("auth.php"), 0u);
    EXPECT_FALSE(LocalParams::getInstance().readString(LocalParams::PARAM_ACCOUNT));
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(LoginPageTest, RegisteringFromThePanelLogsInAndShowsTheServerList) {
    LoginPage& page = panel();
    ASSERT_TRUE(tapOn(page.registerButton()));
    ASSERT_TRUE(typeInto(page.nameInput(), "captain7"));
    ASSERT_TRUE(typeInto(page.passwordInput(), "seawind7"));
    ASSERT_TRUE(tapOn(page.submitButton()));
    ASSERT_TRUE(waitFor([&] { return page.channelPanel() && page.channelPanel()->atlasLoadComplete(); }));
    EXPECT_EQ(posts("reg.php"), 1u);
    EXPECT_FALSE(Loading::isLoading());
    // The panel went; the remembered password lives in the credential store, not in the file.
    EXPECT_EQ(page.nameInput(), nullptr);
    EXPECT_EQ(LocalParams::getInstance().readString(LocalParams::PARAM_PASSWORD), "seawind7");
    std::ifstream file(client::utils::Constants::storageDir() / LocalParams::FILE_NAME);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(text.find("seawind7"), std::string::npos);
}

TEST_F(LoginPageTest, AServerListTheServiceSendsGarbledShowsTheListsItCanAndLeavesThePageUsable) {
    server.setText(
        "/account/server_status2.php",
        R"({"last_login":"x","logined":{"a":1},"servers":{"3":{"name":"好岛","server_id":1003},"q":7,"5":[]}})",
        "application/json");
    LoginPage& page = panel();
    ASSERT_TRUE(tapOn(page.registerButton()));
    ASSERT_TRUE(typeInto(page.nameInput(), "garbled1"));
    ASSERT_TRUE(typeInto(page.passwordInput(), "garbled1"));
    ASSERT_TRUE(tapOn(page.submitButton()));
    ASSERT_TRUE(waitFor([&] { return page.channelPanel() && page.channelPanel()->atlasLoadComplete(); }));
    EXPECT_FALSE(Loading::isLoading());
    const auto buttons = page.channelPanel()->buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->caption()->text(), "好岛");
    EXPECT_TRUE(tapOn(buttons[0]));
}

TEST_F(LoginPageTest, ARefusedLoginKeepsThePanelAndTheRefusedPasswordRemembered) {
    LoginPage& page = panel();
    ASSERT_TRUE(typeInto(page.nameInput(), "nobody99"));
    ASSERT_TRUE(typeInto(page.passwordInput(), "wrongpass"));
    ASSERT_TRUE(tapOn(page.loginButton()));
    ASSERT_TRUE(settle());
    EXPECT_EQ(posts("auth.php"), 1u);
    EXPECT_FALSE(notices.empty());
    EXPECT_NE(page.nameInput(), nullptr);
    EXPECT_EQ(LocalParams::getInstance().readString(LocalParams::PARAM_PASSWORD), "wrongpass");
}

TEST_F(LoginPageTest, ANewerServerListReplacesTheShownOneAndAGarbledOneShowsNoServer) {
    LoginPage& page = panel();
    page.showChanelView(serverList(3));
    turns(3);
    SelectetChanelPage* first = page.channelPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->buttons().size(), 3u);
    engine::core::NodeRef<SelectetChanelPage> firstRef(first);
    page.showChanelView(serverList(2));
    turns(3);
    EXPECT_EQ(firstRef.get(), nullptr);
    ASSERT_NE(page.channelPanel(), nullptr);
    EXPECT_EQ(page.channelPanel()->buttons().size(), 2u);

    page.showChanelView(Json::parse(R"({"servers":[1,2],"logined":"x","last_login":{}})"));
    turns(3);
    ASSERT_NE(page.channelPanel(), nullptr);
    EXPECT_TRUE(page.channelPanel()->buttons().empty());
}

TEST_F(LoginPageTest, ATapEntersTheServerOncePerTwoSecondsOfItsButtonAndASlideEntersNone) {
    LoginPage& page = panel();
    Json list = serverList(2);
    list["servers"]["2"]["port"] = 8443;
    list["servers"]["2"]["baoman"] = 1;
    list["servers"]["2"]["weihu"] = true;
    page.showChanelView(list);
    turns(3);
    ASSERT_NE(page.channelPanel(), nullptr);
    // The all-servers section, highest channel first: 2, then 1.
    const auto buttons = page.channelPanel()->buttons();
    ASSERT_EQ(buttons.size(), 2u);
    ChannelButton& two = *buttons[0];
    ChannelButton& one = *buttons[1];
    EXPECT_EQ(two.caption()->text(), "服务器2");
    EXPECT_EQ(two.badge(), "baoman");

    // A slide of more than 10 pixels sideways starts nothing.
    const auto centre = engine::testing::stageCentre(two);
    engine::testing::drag(*stage, centre, {centre.x + 11, centre.y}, 2);
    turn();
    EXPECT_EQ(commandLoginsTo(2), 0u);

    ASSERT_TRUE(tapOn(&two));
    EXPECT_EQ(client::GlobalVars::serverId(), "1002");
    EXPECT_EQ(client::GlobalVars::serverName(), "服务器2");
    EXPECT_EQ(client::utils::Constants::Config_ServerID, 1002);
    EXPECT_EQ(client::utils::Constants::Config_ServerPort, 8443);
    EXPECT_EQ(client::utils::Constants::Config_Channel, 2);
    EXPECT_EQ(client::utils::Constants::Config_CmdURL, server.url("/s2/cmd.php"));
    EXPECT_FALSE(client::game::GameClient::inst().isAutoConnected);
    // While that login waits, another tap starts none.
    tapOn(&one);
    ASSERT_TRUE(waitFor([&] { return commandLoginsTo(2) == 1; }));
    EXPECT_EQ(commandLoginsTo(1), 0u);

    // The answer left the list up: the same button waits out its 2000 ms, another one does not.
    Loading::hideLoading();
    waitMs(1900);
    ASSERT_TRUE(tapOn(&two));
    ASSERT_TRUE(tapOn(&one));
    ASSERT_TRUE(waitFor([&] { return commandLoginsTo(1) == 1; }));
    EXPECT_EQ(client::GlobalVars::serverId(), "1001");
    Loading::hideLoading();
    waitMs(200);
    ASSERT_TRUE(tapOn(&two));
    ASSERT_TRUE(waitFor([&] { return commandLoginsTo(2) == 2; }));
    // The recent-login posts carry the channel number, not the server id. A login's post
    // replaces the one before it while that is still on its way, so only the last login's
    // post is sure to arrive.
    const auto lastRecent = [&] {
        const auto posted = server.requestsTo("/account/recent_login.php");
        return posted.empty() ? std::string() : posted.back().formValue("server_id");
    };
    ASSERT_TRUE(waitFor([&] { return lastRecent() == "2"; }));
    for (const auto& post : server.requestsTo("/account/recent_login.php"))
        EXPECT_TRUE(post.formValue("server_id") == "1" || post.formValue("server_id") == "2");
}

}  // namespace
