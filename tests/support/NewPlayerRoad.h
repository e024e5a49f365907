#pragma once

// The road of a new player on a headless stage against the local account service and game
// world, by taps and typed text: registering on the login screen, picking a server, choosing
// the lead character and naming the crew, to the home page; and from there to the pages of the
// game. Every end-to-end road starts here (docs/architecture.md, "End-to-end roads").
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/SwitchSetting.h"
#include "client/platforms/IPlatform.h"
#include "client/ui/GameUI.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/PlayerCreateManager.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/displays/bottom/BottomView.h"
#include "client/ui/displays/bottom/BtnBottomMenuItem.h"
#include "client/ui/displays/bottom/IndexBottomView.h"
#include "client/ui/displays/create/TeamCreateWindow.h"
#include "client/ui/displays/guide/GuideManager.h"
#include "client/ui/displays/index/FirstPage.h"
#include "client/ui/displays/login/ChannelButton.h"
#include "client/ui/displays/login/LoginPage.h"
#include "client/ui/displays/login/SelectPlayerPage.h"
#include "client/ui/displays/login/SelectetChanelPage.h"
#include "client/ui/displays/qiandao/QianDaoPopWindow.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "engine/display/TextField.h"
#include "engine/net/HttpClient.h"
#include "support/RoadFixture.h"
#include "support/StageSearch.h"
// Last: its namespace client::ui::common would hide client::common in the headers above.
#include "client/ui/common/DataPersistenceServer.h"

namespace e2e {

using client::ui::components::Loading;
using client::ui::data::PlayerCreateManager;
using client::ui::displays::create::TeamCreateWindow;
using client::ui::displays::login::ChannelButton;
using client::ui::displays::login::LoginPage;
using client::ui::displays::login::SelectetChanelPage;
using client::ui::displays::login::SelectPlayerPage;
using testsupport::Json;

class NewPlayerRoad : public testsupport::RoadFixture {
protected:
    void SetUp() override {
        if (!worldSeed.is_null()) {
            std::ofstream(seedDir.path() / "world.json") << worldSeed.dump();
            services.worldSeed = seedDir.path() / "world.json";
        }
        if (worldClockFrom) {
            worldNow = *worldClockFrom;
            services.worldClock = [this] { return worldNow.load(); };
        }
        RoadFixture::SetUp();
        if (bottomBoard)
            client::ui::GameUI::setBottomBoardFactory(
                [] { return std::make_unique<client::ui::displays::bottom::BottomPage>(); });
    }
    void TearDown() override {
        if (bottomBoard) client::ui::GameUI::setBottomBoardFactory({});
        RoadFixture::TearDown();
    }

    // ---- The world, before SetUp (in the test's constructor or its SetUp before this one's).

    // The fields of the new player's record the world hands out: "level", "vip", "yuanbao"
    // (gold), "yinbi" (silver), "tili" (stamina)... Later calls add to earlier ones.
    void seedPlayer(const Json& fields) { seedWorld({{"newPlayer", {{"player", fields}}}}); }
    // The world's seed (assets/devworld/world.json) with a JSON merge patch over it, such as
    // {{"newPlayer", {{"setting", {{"openBaoShi", true}}}}}}.
    void seedWorld(const Json& patch) {
        changeSeed([&](Json& world) { world.merge_patch(patch); });
    }
    // The world's seed as the test changes it.
    void changeSeed(const std::function<void(Json&)>& change) {
        if (worldSeed.is_null()) {
            std::ifstream in(devserver::ServiceOptions::defaultWorldSeed());
            worldSeed = Json::parse(in);
        }
        change(worldSeed);
    }
    // The world's wall clock starts at this time (milliseconds since 1970) and moves only by
    // stepWorldClock, so a road can come back the next day.
    void startWorldClockAt(std::int64_t ms) { worldClockFrom = ms; }
    void stepWorldClock(std::int64_t ms) { worldNow += ms; }

    // ---- The road to the home page.

    // A new captain of the first server, registered, named and past the tutorial, on the home
    // page with nothing in flight.
    void reachHomePastTutorial(const std::string& account, const std::string& password = "roadpass1") {
        startGame();
        registerOnPanel(account, password);
        enter("启航港");
        ASSERT_FALSE(createPlayer(0).empty());
        ASSERT_EQ(ui()->nowPageIndex(), "01");
        ASSERT_NO_FATAL_FAILURE(skipTutorial());
    }
    // The tutorial's first `steps` steps (all unless given) done as for a captain who played
    // them: stored on the world and read back from it, so a later user-data reply keeps them;
    // the guide's overlay hidden.
    void skipTutorial(int steps = client::ui::displays::guide::GuideManager::STEP_COUNT) {
        using client::ui::displays::guide::GuideManager;
        std::string flags;
        for (int step = 0; step < GuideManager::STEP_COUNT; ++step)
            flags += std::string(step ? "," : "") + (step < steps ? "1" : "0");
        auto& guide = GuideManager::getInstance();
        // The tutorial saves its own progress as it starts: ask again until ours comes back.
        for (int attempt = 0; attempt < 5 && guide.guideInfoText() != flags; ++attempt) {
            client::ui::common::DataPersistenceServer::setKeyValue(GuideManager::KEY, flags);
            client::ui::common::DataPersistenceServer::sendToServer();
            client::game::GameClient::inst().client()->modPlayer().requestUserDataQuery();
            waitFor([&] { return guide.guideInfoText() == flags; }, 4000);
        }
        ASSERT_EQ(guide.guideInfoText(), flags);
        guide.hideGuide();
        ASSERT_TRUE(settle());
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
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
    std::string createPlayer(int slot, const std::string& code = "", const std::string& refusedName = "",
                             const std::string& refusal = "名字长度不合适") {
        EXPECT_TRUE(waitFor([] { return ui()->nowPageIndex() == "08" && page<SelectPlayerPage>(); }));
        SelectPlayerPage* choice = page<SelectPlayerPage>();
        if (!choice) return {};
        const int roleId = choice->roleIds()[std::size_t(slot)];
        EXPECT_TRUE(tapOn(choice->slots()[std::size_t(slot)].portrait.get()));
        EXPECT_TRUE(tapOn(choice->slots()[std::size_t(slot)].ok.get()));
        waitMs(2200);
        PlayerCreateManager* flow = PlayerCreateManager::current();
        EXPECT_EQ(flow->selectedPlayer, roleId);
        EXPECT_EQ(ui()->nowPageIndex(), "01");
        TeamCreateWindow* window = dynamic_cast<TeamCreateWindow*>(flow->nameWindow());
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
            EXPECT_TRUE(noticed(refusal));
            EXPECT_EQ(flow->nameWindow(), window);
            EXPECT_TRUE(retype(window->nameInput(), name));
        }
        EXPECT_TRUE(tapOn(window->okButton()));
        EXPECT_TRUE(waitFor([&] { return data().player != nullptr && flow->nameWindow() == nullptr; }));
        EXPECT_TRUE(settle());
        if (closeSignIn) {
            EXPECT_TRUE(closeWeekSignIn());
        }
        return name;
    }
    // A captain's first day in the game brings the seven-day sign-in window with day one to
    // claim: closed by its close button, as a player who claims it later would. True when no
    // window came or it closed.
    bool closeWeekSignIn() {
        using client::ui::components::KLPopUpManager;
        using client::ui::displays::qiandao::QianDaoPopWindow;
        const auto open = [] { return KLPopUpManager::getPopUpByClassName<QianDaoPopWindow>(); };
        if (!waitFor([&] { return open() != nullptr && open()->closeButton() != nullptr; }, 3000)) return true;
        return tapOn(open()->closeButton()) && waitFor([&] { return open() == nullptr; }, 3000) && settle();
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

    // ---- Pages, from the game's own bottom board.

    client::ui::displays::bottom::BottomPage* board() {
        return dynamic_cast<client::ui::displays::bottom::BottomPage*>(ui()->bottomBoard.get());
    }
    // The home page by the bar's home button, with nothing in flight; false when it never
    // comes.
    bool goHome() {
        if (ui()->nowPageIndex() == "01") return settle();
        return tapWhenUp([this]() -> engine::display::DisplayObject* {
                   auto* bar = board() ? board()->bottomView() : nullptr;
                   return bar ? bar->homeButton() : nullptr;
               }) &&
               framesUntil([] { return ui()->nowPageIndex() == "01"; }) && settle();
    }
    // A page by the home menu's button, from the home page (the bar's home button leads there
    // first): true once it is the current page. The menu is opened only when it is closed.
    bool openFromHomeMenu(const std::string& pageId) {
        if (!goHome()) return false;
        const auto menu = [this] { return board() ? board()->indexBottomView() : nullptr; };
        if (!framesUntil([&] { return menu() && menu()->menuButton(); })) return false;
        if (!menu()->menuOpen() &&
            !tapWhenUp([&]() -> engine::display::DisplayObject* { return menu() ? menu()->menuButton() : nullptr; }))
            return false;
        return tapWhenUp(
                   [&]() -> engine::display::DisplayObject* { return menu() ? menu()->buttonOf(pageId) : nullptr; }) &&
               pageIsUp(pageId);
    }
    // A page by its button on the bottom bar ("02" the line-up, "03" the missions, "05" the
    // arena, "06" the shop; "01" home): true once it is the current page.
    bool openFromBottomBar(const std::string& pageId) {
        const bool tapped = tapWhenUp([&]() -> engine::display::DisplayObject* {
            auto* bar = board() ? board()->bottomView() : nullptr;
            for (auto* button : bar ? testsupport::allOn<client::ui::displays::bottom::BtnBottomMenuItem>(*bar)
                                    : std::vector<client::ui::displays::bottom::BtnBottomMenuItem*>{})
                if (button->index() == pageId) return button;
            return nullptr;
        });
        return tapped && pageIsUp(pageId);
    }
    // Taps a button of the home page's tool bar by its name ("btnReward", "btnCorvasse"...),
    // from the home page.
    bool tapHomeTool(const std::string& name) {
        return goHome() && tapWhenUp([&]() -> engine::display::DisplayObject* {
                   auto* home = page<client::ui::displays::index::FirstPage>();
                   return home ? home->toolButton(name) : nullptr;
               });
    }
    // Until the page is the current one and nothing is in flight.
    bool pageIsUp(const std::string& pageId) {
        return framesUntil([&] { return ui()->nowPageIndex() == pageId; }) && settle();
    }

    // ---- Rows of the screen kit's lists.

    // The cell of a list's row, scrolled into view and laid out; null past the rows.
    template <class Row>
    client::ui::kit::Cell* cellOf(client::ui::kit::List<Row>& list, std::size_t row) {
        if (row >= list.size()) return nullptr;
        list.scrollToDisplayIndex(int(row));
        engine::testing::validateAll(*stage);
        turn();
        return list.cellAt(int(row));
    }
    // The first row whose record passes, scrolled into view; null when none does.
    template <class Row, class Pred>
    client::ui::kit::Cell* rowWhere(client::ui::kit::List<Row>& list, Pred is) {
        const auto& rows = list.rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (is(rows[i])) return cellOf(list, i);
        return nullptr;
    }
    // The first row that shows a text (or a text containing it), scrolled into view; null when
    // none does.
    template <class Row>
    client::ui::kit::Cell* rowWithText(client::ui::kit::List<Row>& list, std::string_view text) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (auto* cell = cellOf(list, i); cell && testsupport::showsText(*cell, text)) return cell;
        return nullptr;
    }

    // Set before SetUp: the pages stand over the game's own bottom board (home menu and bar).
    bool bottomBoard = true;
    // Cleared by a road that claims the first day's sign-in: createPlayer then leaves its
    // window open.
    bool closeSignIn = true;
    TempDir seedDir;

private:
    Json worldSeed;
    std::optional<std::int64_t> worldClockFrom;
    std::atomic<std::int64_t> worldNow{0};
};

}  // namespace e2e
