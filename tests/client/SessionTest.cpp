// The session holds one run's and one login's state: two sessions share none of it, and logout
// drops the login's part while the run's part stays.
#include "client/Session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/GlobalVars.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/net/data/SwitchSetting.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/GameUI.h"
#include "client/ui/UICacheManager2.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/UIAtlasManager.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/utils/AppContext.h"
#include "engine/core/Connection.h"
#include "engine/display/TextureAtlas.h"
#include "engine/net/HttpClient.h"
#include "support/ScopedSession.h"

namespace {

using client::GlobalVars;
using client::Session;
using client::croe::loading::URLLoaderManage;
using client::ui::GameUI;
using client::ui::UICacheManager2;
using client::ui::components::KLPopUpManager;
using client::ui::components::UIAtlasManager;
using client::ui::components::VJBaseControl;

// Nothing listens on the discard port: the post stays in flight while the test looks.
constexpr const char* NOWHERE = "http://127.0.0.1:9/cmd.php";

// What one login leaves in its session, in every part a test can see.
struct Filled {
    URLLoaderManage* queue;
    UIAtlasManager* atlases;
    KLPopUpManager* popUps;
    std::unique_ptr<VJBaseControl> atlasUser = std::make_unique<VJBaseControl>();
    engine::core::Connection post;  // held, so the post stays queued until the session drops it
};

Filled fill() {
    Filled f{&URLLoaderManage::instance(),
             &UIAtlasManager::getInstance(),
             &KLPopUpManager::getInstance(),
             std::make_unique<VJBaseControl>(),
             {}};
    GlobalVars::token() = "tk";
    GlobalVars::openId() = "oid";
    GlobalVars::serverId() = "12";
    GlobalVars::serverName() = "Tortuga";
    GlobalVars::cooOrderSerial() = "ord-1";
    GlobalVars::verison() = "3";
    GlobalVars::setting() = std::make_shared<client::net::data::SwitchSetting>();
    GlobalVars::playerData() = std::make_shared<client::net::data::player::PlayerData>();
    f.post = URLLoaderManage::instance().addLoad(NOWHERE, std::nullopt);
    UIAtlasManager::getInstance().add(*f.atlasUser, "ui_index");
    KLPopUpManager::addDelayPop(std::make_unique<VJBaseControl>());
    GameUI::atlas_index() = std::make_shared<const engine::display::TextureAtlas>();
    UICacheManager2::getInstance();
    return f;
}

// No login values, no command post, no waiting window, no cached page.
void expectNoLogin() {
    EXPECT_EQ(GlobalVars::token(), "");
    EXPECT_EQ(GlobalVars::openId(), "");
    EXPECT_EQ(GlobalVars::serverId(), "");
    EXPECT_EQ(GlobalVars::serverName(), "");
    EXPECT_EQ(GlobalVars::cooOrderSerial(), "");
    EXPECT_EQ(GlobalVars::verison(), "");
    EXPECT_FALSE(GlobalVars::setting());
    EXPECT_FALSE(GlobalVars::playerData());
    EXPECT_TRUE(URLLoaderManage::instance().loaders().empty());
    EXPECT_EQ(KLPopUpManager::delayCount(), 0u);
    EXPECT_FALSE(UICacheManager2::hasInstance());
}

void expectFresh() {
    expectNoLogin();
    EXPECT_TRUE(UIAtlasManager::getInstance().items().empty());
    for (const auto& shared : GameUI::sharedAtlases()) EXPECT_FALSE(shared.field()) << shared.name;
}

TEST(SessionTest, ASessionMadeAfterAnotherSharesNothingWithIt) {
    testsupport::ScopedSession first;
    Filled one = fill();
    {
        Session second;
        EXPECT_EQ(&Session::current(), &second);
        expectFresh();
        EXPECT_NE(&URLLoaderManage::instance(), one.queue);
        EXPECT_NE(&URLLoaderManage::instance().httpClient(), &one.queue->httpClient());
        EXPECT_NE(&UIAtlasManager::getInstance(), one.atlases);
        EXPECT_NE(&KLPopUpManager::getInstance(), one.popUps);
        fill();
    }
    // The first is current again, with what it held; the second's state went with it.
    EXPECT_EQ(&Session::current(), &*first);
    EXPECT_EQ(GlobalVars::token(), "tk");
    EXPECT_EQ(&URLLoaderManage::instance(), one.queue);
    EXPECT_EQ(URLLoaderManage::instance().loaders().size(), 1u);
    EXPECT_EQ(UIAtlasManager::getInstance().items().size(), 1u);
    EXPECT_EQ(KLPopUpManager::delayCount(), 1u);
    EXPECT_TRUE(GameUI::atlas_index());
}

TEST(SessionTest, ASessionAfterAnEndedOneStartsEmpty) {
    {
        testsupport::ScopedSession used;
        fill();
    }
    testsupport::ScopedSession next;
    expectFresh();
}

TEST(SessionTest, LogoutDropsTheLoginAndKeepsTheRun) {
    engine::net::HttpClient http;
    testsupport::ScopedSession session;
    Filled f = fill();
    client::utils::AppContext::setHttp(&http);
    session->logout();

    expectNoLogin();
    // The same queue and managers go on serving the next login, with the atlases they loaded.
    EXPECT_EQ(&URLLoaderManage::instance(), f.queue);
    EXPECT_EQ(&UIAtlasManager::getInstance(), f.atlases);
    EXPECT_EQ(UIAtlasManager::getInstance().items().size(), 1u);
    EXPECT_EQ(&KLPopUpManager::getInstance(), f.popUps);
    EXPECT_TRUE(GameUI::atlas_index());
    EXPECT_EQ(client::utils::AppContext::http(), &http);
}

using SessionDeathTest = ::testing::Test;

TEST_F(SessionDeathTest, ReachingTheSessionWithoutOneStopsWithAMessage) {
    ASSERT_EQ(Session::find(), nullptr);
    EXPECT_DEATH(Session::current(), "no current session");
    EXPECT_DEATH(GlobalVars::token(), "no current session");
    EXPECT_DEATH(URLLoaderManage::instance(), "no current session");
}

}  // namespace
