#pragma once

// The road of a new player on a headless stage against the local account service and game
// world, by taps and typed text: registering on the login screen, picking a server, choosing
// the lead character and naming the crew, to the home page.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/SwitchSetting.h"
#include "client/platforms/IPlatform.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/Loading.h"
#include "client/ui/common/DataPersistenceServer.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/GameUI.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/displays/create/TeamCreateWindow.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/login/ChannelButton.h"
#include "client/ui/displays/login/LoginPage.h"
#include "client/ui/displays/login/SelectPlayerPage.h"
#include "client/ui/displays/login/SelectetChanelPage.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "engine/display/TextField.h"
#include "engine/net/HttpClient.h"
#include "ui/displays/login/LoginFixture.h"

namespace e2e {

using client::ui::components::Loading;
using client::ui::data::PlayerCreateManager;
using client::ui::displays::create::TeamCreateWindow;
using client::ui::displays::login::ChannelButton;
using client::ui::displays::login::LoginPage;
using client::ui::displays::login::SelectetChanelPage;
using client::ui::displays::login::SelectPlayerPage;

class NewPlayerRoad : public logintest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        if (bottomBoard)
            client::ui::GameUI::setBottomBoardFactory(
                [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
    }
    void TearDown() override {
        if (bottomBoard) client::ui::GameUI::setBottomBoardFactory({});
        LoginFixture::TearDown();
    }
    client::ui::displays::bottom::BottomPage* board() {
        return dynamic_cast<client::ui::displays::bottom::BottomPage*>(ui()->bottomBoard.get());
    }
    // A page by the home menu's button, from the home page (the bar's home button leads there
    // first); false when a tap misses. The menu stays open as it was left: it is opened only
    // when closed.
    bool openFromHomeMenu(const std::string& pageId) {
        if (ui()->nowPageIndex() != "01") {
            auto* bar = board() ? board()->bottomView() : nullptr;
            if (!bar || !tapOn(bar->homeButton())) return false;
            if (!waitFor([&] { return ui()->nowPageIndex() == "01"; }) || !settle()) return false;
            waitMs(500);
        }
        auto* menu = board() ? board()->indexBottomView() : nullptr;
        if (!menu || (!menu->menuOpen() && !tapOn(menu->menuButton()))) return false;
        waitMs(500);
        return tapOn(menu->buttonOf(pageId));
    }
    client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    LoginPage* login() { return page<LoginPage>(); }
    SelectetChanelPage* servers() {
        LoginPage* page = login();
        SelectetChanelPage* list = page ? page->channelPanel() : nullptr;
        return list && list->atlasLoadComplete() ? list : nullptr;
    }
    ChannelButton* serverNamed(const std::string& name) {
        for (ChannelButton* button : servers()->buttons())
            if (button->caption()->text() == name) return button;
        return nullptr;
    }
    // Taps a server and waits for what its command login leads to.
    void enter(const std::string& name) {
        ASSERT_NE(servers(), nullptr);
        ChannelButton* button = serverNamed(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(tapOn(button));
        ASSERT_TRUE(settle());
    }
    // The choice page and the crew-name window, to the home page with the player loaded. With a
    // code, the invitation row is open and the code is typed; with a refused name, that name is
    // tried first.
    std::string createPlayer(int slot, const std::string& code = "", const std::string& refusedName = "") {
        EXPECT_TRUE(waitFor([this] { return ui()->nowPageIndex() == "08" && page<SelectPlayerPage>(); }));
        SelectPlayerPage* choice = page<SelectPlayerPage>();
        if (!choice) return {};
        const int roleId = choice->roleIds()[std::size_t(slot)];
        EXPECT_TRUE(tapOn(choice->slots()[std::size_t(slot)].portrait.get()));
        EXPECT_TRUE(tapOn(choice->slots()[std::size_t(slot)].ok.get()));
        waitMs(2200);
        PlayerCreateManager* flow = PlayerCreateManager::current();
        EXPECT_EQ(flow->selectedPlayer, roleId);
        EXPECT_EQ(ui()->nowPageIndex(), "01");
        TeamCreateWindow* window = flow->nameWindow();
        EXPECT_NE(window, nullptr);
        if (!window) return {};
        // The window asked for a proposal at once, and the server's name filled it in.
        EXPECT_TRUE(waitFor([&] { return !window->nameInput()->text().empty(); }));
        const std::string name = window->nameInput()->text();
        if (!code.empty()) {
            EXPECT_TRUE(typeInto(window->codeInput(), code));
        }
        if (!refusedName.empty()) {
            // The server refuses the name: its message shows and the window stays for another try.
            EXPECT_TRUE(retype(window->nameInput(), refusedName));
            EXPECT_TRUE(tapOn(window->okButton()));
            EXPECT_TRUE(settle());
            EXPECT_TRUE(noticed("名字长度不合适"));
            EXPECT_EQ(flow->nameWindow(), window);
            EXPECT_TRUE(retype(window->nameInput(), name));
        }
        EXPECT_TRUE(tapOn(window->okButton()));
        EXPECT_TRUE(waitFor([&] { return data().player != nullptr && flow->nameWindow() == nullptr; }));
        EXPECT_TRUE(settle());
        return name;
    }
    // Before SetUp: the game world seeded from its own seed as the test changes it.
    void changeSeed(const std::function<void(engine::codec::Json&)>& change) {
        std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
        engine::codec::Json seed = engine::codec::Json::parse(in);
        change(seed);
        std::ofstream(seedDir.path() / "world.json") << seed.dump();
        services.worldSeed = seedDir.path() / "world.json";
    }
    // The tutorial's steps stored as done and its guide hidden, as for a captain who played it.
    static void skipTutorial() {
        using client::ui::displays::guide::GuideManager;
        std::string done = "1";
        for (int i = 1; i < GuideManager::STEP_COUNT; ++i) done += ",1";
        client::ui::common::DataPersistenceServer::setKeyValue(GuideManager::KEY, done);
        GuideManager::getInstance().onUserData();
        GuideManager::getInstance().hideGuide();
    }
    // A new captain of the first server, registered, named and past the tutorial, on the home page.
    void reachHomePastTutorial(const std::string& account, const std::string& password) {
        startGame();
        registerOnPanel(account, password);
        enter("启航港");
        ASSERT_FALSE(createPlayer(0).empty());
        ASSERT_EQ(ui()->nowPageIndex(), "01");
        skipTutorial();
        waitMs(100);
    }
    // Registers through the login screen's own panel; the server list comes up.
    void registerOnPanel(const std::string& name, const std::string& password) {
        submitRegistration(name, password);
        ASSERT_TRUE(waitFor([this] { return servers() != nullptr; }));
    }
    // Fills the login screen's registration panel and submits it; the reply is on its way.
    void submitRegistration(const std::string& name, const std::string& password) {
        waitMs(200);
        ASSERT_NE(login(), nullptr);
        ASSERT_TRUE(tapOn(login()->registerButton()));
        ASSERT_TRUE(typeInto(login()->nameInput(), name));
        ASSERT_TRUE(typeInto(login()->passwordInput(), password));
        ASSERT_TRUE(tapOn(login()->submitButton()));
    }

    // Set before SetUp: the pages stand over the game's own bottom board (home menu and bar).
    bool bottomBoard = false;
    TempDir seedDir;
};

}  // namespace e2e
