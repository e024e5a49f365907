// The session client and its reply listeners against the development server's game world,
// with nothing scripted: a new account creates its player and enters the game; the next login
// finds him; the user data survives with members this client does not know; and a command
// the world refuses (no token) reaches the player as a notice and ends the wait.
#include "SessionClientFixture.h"
#include "client/game/IPlayerCreateFlow.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "client/net/data/team/TeamData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/ui/common/DataPersistenceServer.h"

namespace {

using namespace sessiontest;
using client::ui::common::DataPersistenceServer;

// Stands in for the new-player screens only in what they send: the crew name, then the player.
struct NamingFlow : client::game::IPlayerCreateFlow {
    std::vector<std::string>& calls;
    explicit NamingFlow(std::vector<std::string>& c) : calls(c) {}
    void showCreatePlayerView() override {
        calls.push_back("show");
        GameClient::inst().client()->modAccount().requestRandomName();
    }
    void onRandomName(const std::string& name) override {
        calls.push_back("name");
        GameClient::inst().client()->modAccount().requestCreatePlayer(10000002, name);
    }
    void onCreatePlayerSuccess() override { calls.push_back("created"); }
    void onPlayerRename(const client::net::data::account::ErrorCode&) override {}
    void reset() override { calls.push_back("reset"); }
};

class WorldFlowTest : public SessionClientFixture {
protected:
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    std::vector<std::string> flow;
};

TEST_F(WorldFlowTest, NewAccountCreatesItsPlayerAndComesBackToHim) {
    data().playerCreateData = std::make_unique<NamingFlow>(flow);
    signIn("alice", "pw");
    enter("1");
    ASSERT_TRUE(waitFor([&] { return data().player != nullptr && !Loading::isLoading(); }));
    EXPECT_EQ(flow, (std::vector<std::string>{"show", "name", "created"}));
    EXPECT_FALSE(GlobalVars::token().empty());
    const std::string name = data().player->name.value_or("");
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(data().player->yinbi, 5000);
    const auto team = data().getDataByType<client::net::data::team::TeamRes>("teamRes");
    ASSERT_TRUE(team);
    // The lead character and the seeded crew member.
    ASSERT_EQ(team->team.members.size(), 2u);
    EXPECT_EQ(team->team.members.value()[1].role.role_id, 10000005);
    EXPECT_EQ(*data().getDataByType<int>("mailNewMessege"), 8) << "every mail of the seeded box is new";
    EXPECT_TRUE(commands(3, 6).empty());
    // The tutorial would save its progress now, with a member another device left.
    DataPersistenceServer::setKeyValue("guideInfo", "1,0,0");
    DataPersistenceServer::setKeyValue("fromTablet", "keep me");
    DataPersistenceServer::sendToServer();
    ASSERT_TRUE(waitFor([&] { return commands(3, 7).size() == 1 && !Loading::isLoading(); }));

    client::platforms::PlatformConfig::platform().logoutCallback()();
    turns(3);
    logIn("alice", "pw");
    enter("1");
    ASSERT_TRUE(waitFor([&] { return DataPersistenceServer::getValueForKey("guideInfo").has_value(); }));
    turns(3);
    EXPECT_EQ(ui()->nowPageIndex(), "01");
    ASSERT_TRUE(waitFor([&] { return data().player != nullptr; }));
    EXPECT_EQ(data().player->name, name);
    EXPECT_EQ(DataPersistenceServer::getValueForKey("fromTablet"), "keep me");
    DataPersistenceServer::setKeyValue("guideInfo", "1,1,0");
    DataPersistenceServer::sendToServer();
    ASSERT_TRUE(waitFor([&] { return commands(3, 7).size() == 2 && !Loading::isLoading(); }));
    EXPECT_EQ(Json::parse(commands(3, 7).back().formValue("data")),
              (Json{{"guideInfo", "1,1,0"}, {"fromTablet", "keep me"}}));
}

TEST_F(WorldFlowTest, CommandWithoutATokenIsRefusedAndTheWaitEnds) {
    signIn("alice", "pw");
    enter("1");
    client::platforms::PlatformConfig::platform().logoutCallback()();
    notices.clear();
    GameClient::inst().client()->modMail().requestQueryMails();
    ASSERT_TRUE(waitFor([&] { return !notices.empty(); }));
    EXPECT_EQ(commands(15, 1).back().queryValue("token"), "");
    EXPECT_EQ(notices, std::vector<std::string>{"登录已失效，请重新登录"});
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(WorldFlowTest, MaintenanceServerRefusesTheLoginWithItsText) {
    signIn("alice", "pw");
    enter("9");
    EXPECT_EQ(notices, std::vector<std::string>{"服务器维护中，请稍后再来"});
    EXPECT_TRUE(GlobalVars::token().empty());
    EXPECT_EQ(ui()->nowPageIndex(), "00");
}

}  // namespace
