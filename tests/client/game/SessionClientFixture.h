#pragma once

// A headless stage with the page system up, the session client, and a development server of
// its own (account service and game world) on 127.0.0.1, for the session client's tests.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../ui/UiFixture.h"
#include "client/Game.h"
#include "client/GlobalVars.h"
#include "client/game/GameClient.h"
#include "client/common/LocalParams.h"
#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/game/IChannelListView.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/AccountProcessor.h"
#include "client/net/client/handlers/MessageProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/data/fight/FightReport.h"
#include "client/net/data/player/PlayerData.h"
#include "client/ui/kit/PageSpec.h"
#include "client/ui/kit/TakesKey.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/utils/RequestConfig.h"
#include "devserver/CmdService.h"
#include "devserver/DevServer.h"
#include "devserver/Services.h"
#include "engine/codec/Json.h"
#include "engine/core/Trace.h"
#include "engine/net/HttpClient.h"

namespace sessiontest {

using client::GlobalVars;
using client::game::GameClient;
using client::ui::components::Loading;
using client::utils::Constants;
using devserver::CmdService;
using devserver::Fault;
using devserver::Reply;
using Json = engine::codec::Json;

struct LoginView : uitest::Probe, client::game::IChannelListView {
    LoginView() : Probe({"ui_page"}) {}
    std::vector<Json> lists;
    void showChanelView(const Json& serverList) override { lists.push_back(serverList); }
};
struct SettingsView : uitest::Probe {
    SettingsView() : Probe({"ui_page"}) {}
};
struct WindowProbe : client::ui::components::VJBaseControl {};
// The home page, which takes the player record pushed under "playerData".
struct HomeView : uitest::Probe, client::ui::kit::TakesKey<client::game::dataCenter::ClientDataType::PLAYER_DATA> {
    HomeView() : Probe({"ui_page"}) {}
    std::vector<std::shared_ptr<client::net::data::player::PlayerData>> players;
    void setData(client::ui::kit::From<client::game::dataCenter::ClientDataType::PLAYER_DATA>,
                 const std::shared_ptr<client::net::data::player::PlayerData>& p) override {
        players.push_back(p);
    }
};
struct FightView : uitest::Probe, client::ui::kit::Takes<client::net::data::fight::FightReport> {
    FightView() : Probe({"ui_page"}) {}
    int reports = 0;
    void setData(const std::string&, const client::net::data::fight::FightReport&) override { ++reports; }
};

class SessionClientFixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Only the pages this test registers: the game's own would come up at start.
        client::ui::GameUI::setPageTable(std::span<const client::ui::kit::PageSpec>{});
        server.recordRequests();
        // The tests check the very values the client sends: tokens, signatures, order serials.
        server.setRecordMasking(devserver::DevServer::Masking::PasswordsOnly);
        ASSERT_TRUE(server.start());
        devserver::registerServices(server, {.stateDir = state.path(), .tester = {.devCrew = true}});
        client::utils::RequestConfig::instance().channel = server.url("/account/");
        writeSharedAtlases();
        writeAtlas("ui_page");
        auto& hub = client::croe::GameHandle::getInstance();
        client::croe::GameHandle::Hooks hooks;
        hooks.createSystemNotice = [this](const std::string& text) {
            notices.push_back(text);
            return std::unique_ptr<engine::display::DisplayObject>();
        };
        hub.setHooks(std::move(hooks));
        root = &stage->addChild(std::make_unique<engine::display::Sprite>());
        logined = root->addEventListener("eventGameLogined", [this](engine::core::Event&) { ++loginEvents; });
        hub.init(*root);
        hub.setTimerSource([this](int ms, std::function<void()> fire) { return timers.after(ms, std::move(fire)); });
        hub.registerUiWithData("playerData", client::ui::data::PageClass::of<HomeView>("HomeView"));
        turns(int(client::ui::GameUI::sharedAtlases().size()) + 1);
        const std::vector<client::ui::kit::PageSpec> table = {
            client::ui::kit::PageSpec::of<LoginView>("00"),
            client::ui::kit::PageSpec::of<SettingsView>("0108"),
            client::ui::kit::PageSpec::of<HomeView>("01"),
            client::ui::kit::PageSpec::of<FightView>("07"),
        };
        ui()->registerPages(table);
        ui()->swapPage("00");
        turns(3);
        previousSink = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        engine::core::Trace::setSink(previousSink);
        server.stop();
        UiFixture::TearDown();
    }

    static client::ui::GameUI* ui() { return client::croe::GameHandle::getInstance().ui(); }
    static GameClient& gameClient() { return GameClient::inst(); }
    LoginView* loginView() const {
        return dynamic_cast<LoginView*>(ui()->getUiFromStage(client::ui::data::PageClass::of<LoginView>("")));
    }
    // Runs the loop (HTTP and frames) until the condition holds; the wait is real network time.
    bool waitFor(const std::function<bool()>& done, int maxMs = 8000) {
        auto& http = client::croe::loading::URLLoaderManage::instance().httpClient();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            http.waitAndPump(5);
            turn();
        }
        return true;
    }
    // Time on the manual clock: the hub's delayed pushes fall due.
    void after(int ms) {
        clock.advance(ms);
        timers.fireDue();
    }
    std::size_t posts(const std::string& script) const { return server.requestsTo("/account/" + script).size(); }
    bool traced(const std::string& text) const {
        for (const auto& line : traces)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Registers and signs in through the real service; the server list has reached the page.
    void signIn(const std::string& name, const std::string& pass) {
        const std::size_t before = loginView()->lists.size();
        Loading::showLoading();
        gameClient().requestCreateAccount(name, pass, "");
        ASSERT_TRUE(waitFor([&] { return loginView()->lists.size() > before; }));
    }
    // Signs in to an existing account; the server list has reached the page.
    void logIn(const std::string& name, const std::string& pass) {
        const std::size_t before = loginView()->lists.size();
        gameClient().requestLogin({name, pass, "0"});
        ASSERT_TRUE(waitFor([&] { return loginView()->lists.size() > before; }));
    }
    // The commands of one module and action received so far.
    std::vector<devserver::RecordedRequest> commands(int module, int action) const {
        std::vector<devserver::RecordedRequest> out;
        for (const auto& r : server.requestsTo("/cmd.php"))
            if (r.queryValue("moduleId") == std::to_string(module) && r.queryValue("actId") == std::to_string(action))
                out.push_back(r);
        return out;
    }
    std::vector<Json> commandLogins() const {
        std::vector<Json> out;
        for (const auto& r : commands(2, 2)) out.push_back(Json::parse(r.formValue("data")));
        return out;
    }
    // Picks a server of the list the page shows and enters it; the command login's reply has
    // been handled.
    void enter(const std::string& number = "1") {
        Json entry = loginView()->lists.back()["servers"][number];
        entry["channel"] = std::stoi(number);
        Constants::setServer(entry);
        const std::size_t before = commands(2, 2).size();
        gameClient().requestEnterGame();
        ASSERT_TRUE(waitFor([&] { return commands(2, 2).size() > before && !Loading::isLoading(); }));
        turns(3);
    }

    TempDir state;
    devserver::DevServer server;
    engine::display::Sprite* root = nullptr;
    std::vector<std::string> notices;
    std::vector<std::string> traces;
    engine::core::Trace::Sink previousSink;
    int loginEvents = 0;
    engine::core::Connection logined;
};

}  // namespace sessiontest
