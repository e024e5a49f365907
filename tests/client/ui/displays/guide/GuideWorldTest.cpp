// The tutorial's progress against the development server's game world: saved in the
// server-kept user data as a step is finished, and found again after a logout and a login,
// with a member of the map this client does not know sent back unchanged.
#include "client/game/IPlayerCreateFlow.h"
#include "client/game/SessionClientFixture.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/croe/loading/URLLoaderExtend.h"
#include "support/CommandQueue.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"
#include "client/ui/displays/guide/GameGuide.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using namespace sessiontest;
using client::ui::common::DataPersistenceServer;
using client::ui::displays::guide::GuideManager;

// The new-player screens, in what they send and in starting the tutorial on creation.
struct CreatingFlow : client::game::IPlayerCreateFlow {
    void showCreatePlayerView() override { GameClient::inst().client()->modAccount().requestRandomName(); }
    void onRandomName(const std::string& name) override {
        GameClient::inst().client()->modAccount().requestCreatePlayer(10000002, name);
    }
    void onCreatePlayerSuccess() override { GuideManager::getInstance().onCreatePlayerSuccess(); }
    void onPlayerRename(const client::net::data::account::ErrorCode&) override {}
    void reset() override {}
};

class GuideWorldTest : public SessionClientFixture {
protected:
    void SetUp() override {
        SessionClientFixture::SetUp();
        writeAtlas("ui_guide2", {"npc", "text_skin", "circle", "arrow"});
    }
    GuideManager& guide() { return GuideManager::getInstance(); }
    Json lastSave() const { return Json::parse(commands(3, 7).back().formValue("data")); }
    // Every command sent so far has had its reply handled: saves in flight together may reach
    // the server in either order, and the test wants them one after the other.
    // Offers the step on a control at the stage centre, as its screen would, and taps the circle.
    void tapStep(int step) {
        ASSERT_TRUE(guide().isNeedGuide(step));
        // The first day's sign-in window comes up on entering; a player closes it first.
        client::ui::components::KLPopUpManager::removePopUpByClassName<
            client::ui::displays::qiandao::QianDaoPopWindow>();
        int finished = 0;
        guide().showGuide(step, step, 320, 480, [&] { ++finished; });
        turns(2);
        const std::size_t saves = commands(3, 7).size();
        engine::testing::tapAt(*stage, {320, 480});
        EXPECT_EQ(finished, 1);
        ASSERT_TRUE(waitFor([&] { return commands(3, 7).size() == saves + 1 && testsupport::commandsSettled(); }));
    }
};

TEST_F(GuideWorldTest, ProgressIsSavedAndFoundAgainAfterLogoutAndLogin) {
    auto& data = client::croe::GameHandle::getInstance().data();
    data.playerCreateData = std::make_unique<CreatingFlow>();
    signIn("guided", "pw");
    enter("1");
    ASSERT_TRUE(
        waitFor([&] { return guide().isInit() && commands(3, 7).size() == 1 && testsupport::commandsSettled(); }));
    EXPECT_EQ(lastSave(), (Json{{"guideInfo", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}}));
    tapStep(0);
    EXPECT_EQ(lastSave()["guideInfo"], "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Another device keeps a member of its own in the same map.
    DataPersistenceServer::setKeyValue("fromTablet", "keep me");
    DataPersistenceServer::sendToServer();
    ASSERT_TRUE(waitFor([&] { return commands(3, 7).size() == 3 && testsupport::commandsSettled(); }));

    client::platforms::PlatformConfig::platform().logoutCallback()();
    turns(3);
    EXPECT_FALSE(DataPersistenceServer::getValueForKey("guideInfo"));
    logIn("guided", "pw");
    enter("1");
    ASSERT_TRUE(waitFor([&] {
        return DataPersistenceServer::getValueForKey("fromTablet").has_value() && testsupport::commandsSettled();
    }));
    turns(3);
    EXPECT_FALSE(guide().isNeedGuide(0));
    EXPECT_TRUE(guide().isNeedGuide(1));
    tapStep(1);
    EXPECT_EQ(lastSave(),
              (Json{{"guideInfo", "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}, {"fromTablet", "keep me"}}));
}

}  // namespace
