#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../client/ui/UiFixture.h"
#include "client/common/LocalParams.h"
#include "client/common/image/ResTexturePool.h"
#include "client/croe/GameHandle.h"
#include "client/croe/loading/URLLoaderManage.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/game/GameClient.h"
#include "client/net/data/ArrivalClock.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/data/PageClass.h"
#include "client/ui/data/PageTable.h"
#include "client/ui/fonts/FontManager.h"
#include "client/utils/RequestConfig.h"
#include "devserver/DevServer.h"
#include "devserver/Services.h"
#include "engine/app/Folders.h"
#include "engine/net/HttpClient.h"
#include "support/CommandQueue.h"
#include "support/StageSearch.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/TextInput.h"
#include "engine/codec/Json.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/MemoryCredentialBackend.h"

namespace testsupport {

namespace fs = std::filesystem;
using Json = engine::codec::Json;

// Stands in for the home page where a test registers none: the road only has to reach it.
struct HomeProbe : uitest::Probe {
    HomeProbe() : Probe({"ui_page"}) {}
};

// The game on a headless stage with the page system up, against the local account service and
// game server over real HTTP, with the development pack's atlases and tables, driven as a
// player drives it: taps, typed text and the waits between them.
//
// Two kinds of wait: `waitMs` lets stage time pass on the manual clock (animations, timers)
// without the network; `waitFor` pumps the network until a condition holds, running frames
// but not the timers; `framesUntil` does both at the pace of a real frame loop. Wait for a
// condition, not for a time: on a loaded machine a reply can take seconds.
class RoadFixture : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        copyPack();
        // Faces, item icons and the fight's atlases are read from the app folder as the game
        // reads them, so every screen shows its pictures.
        client::common::image::ResTexturePool::resetInstance();
        if (iconPictures) client::common::image::ResTexturePool::setFileReader(reader);
        client::fight::asset::AssetsManage::setFileReader(reader);
        client::net::data::ArrivalClock::setSource([this] { return int(clock.nowMs()); });
        client::common::LocalParams::setCredentialStore(std::make_shared<engine::store::CredentialStore>(
            std::make_unique<engine::store::MemoryCredentialBackend>()));
        server.recordRequests();
        ASSERT_TRUE(server.start());
        services.stateDir = state.path();
        devserver::registerServices(server, services);
        client::utils::RequestConfig::instance().channel = server.url("/account/");
        if (!packArt) {
            writeSharedAtlases();
            writeAtlas("ui_page");
            // The backdrop of the pages with the top bar (the settings page among them).
            writeAtlas("ui_bg_1");
        }
        auto& hub = client::croe::GameHandle::getInstance();
        client::croe::GameHandle::Hooks hooks;
        hooks.createSystemNotice = [this](const std::string& text) {
            notices.push_back(text);
            return std::unique_ptr<engine::display::DisplayObject>();
        };
        hub.setHooks(std::move(hooks));
    }
    void TearDown() override {
        client::net::data::ArrivalClock::setSource({});
        client::platforms::PlatformConstants::platformFlag = 0;
        client::common::image::ResTexturePool::resetInstance();
        client::common::image::ResTexturePool::setFileReader({});
        server.stop();
        UiFixture::TearDown();
    }

    // Starts the game root: the page system loads its atlases and switches to the login page.
    void startGame() {
        client::ui::GameUI::setPageTable(client::ui::data::PageTable::rows());
        root = &stage->addChild(std::make_unique<engine::display::Sprite>());
        client::croe::GameHandle::getInstance().init(*root);
        turns(int(client::ui::GameUI::sharedAtlases().size()) + 4);
        if (!ui()->entriesOf("01"))
            ui()->registerUiType("01", {client::ui::data::PageClass::of<HomeProbe>("HomeProbe")});
    }

    static client::ui::GameUI* ui() { return client::croe::GameHandle::getInstance().ui(); }
    template <class T>
    static T* page() {
        return dynamic_cast<T*>(ui()->getUiFromStage(client::ui::data::PageClass::of<T>("")));
    }

    bool tapOn(engine::display::DisplayObject* object) {
        if (!object) return false;
        engine::testing::validateAll(*stage);
        const bool hit = engine::testing::tap(*stage, *object);
        turn();
        return hit;
    }
    // A tap into the input, then the text typed as a player does, a moment later (a form
    // clears its placeholder 100 ms after the tap).
    bool typeInto(engine::ui::TextInput* input, const std::string& text) {
        if (!tapOn(input) || !input->hasFocus()) return false;
        waitMs(150);
        input->typeText(text);
        return true;
    }
    // A tap into the input, its text erased key by key, and the new text typed.
    bool retype(engine::ui::TextInput* input, const std::string& text) {
        if (!typeInto(input, "")) return false;
        input->pressKey(engine::ui::TextEditor::Key::End);
        while (!input->text().empty()) input->pressKey(engine::ui::TextEditor::Key::Backspace);
        input->typeText(text);
        return true;
    }
    // Frames of the stage's clock, with the manual clock going along.
    void waitMs(int ms) {
        for (double passed = 0; passed < ms; passed += 1000.0 / 60) {
            clock.advance(1000.0 / 60);
            timers.fireDue();
            turn();
        }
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
    // Until the busy overlay is down and no command is on its way back.
    bool settle() {
        return waitFor([] { return !client::ui::components::Loading::isLoading() && testsupport::commandsSettled(); });
    }
    // Runs frames on the manual clock, a frame's time apart, while the replies come in, until
    // the condition holds: the loop of the running game. The limit is real time.
    bool framesUntil(const std::function<bool()>& done, int maxMs = 8000) {
        auto& http = client::croe::loading::URLLoaderManage::instance().httpClient();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // A frame's time at most, so the stage's clock does not run ahead of the network.
            http.waitAndPump(16);
            clock.advance(1000.0 / 60);
            timers.fireDue();
            turn();
        }
        return true;
    }
    // Taps a control once it is up: frames pass (see framesUntil) until `control` gives one and
    // a tap on its centre reaches it, past a window still building or the busy cover over it.
    // False when it never does.
    bool tapWhenUp(const std::function<engine::display::DisplayObject*()>& control, int maxMs = 8000) {
        const bool hit = framesUntil(
            [&] {
                engine::display::DisplayObject* target = control();
                if (!target) return false;
                engine::testing::validateAll(*stage);
                return engine::testing::tap(*stage, *target);
            },
            maxMs);
        turn();
        return hit;
    }
    // The open pop-up window of a class, if any.
    template <class W>
    static W* popUp() {
        return client::ui::components::KLPopUpManager::getPopUpByClassName<W>();
    }
    std::size_t posts(const std::string& script) const { return server.requestsTo("/account/" + script).size(); }
    std::vector<Json> commands(int module, int action) const {
        std::vector<Json> out;
        for (const auto& r : server.requestsTo("/cmd.php"))
            if (r.queryValue("moduleId") == std::to_string(module) && r.queryValue("actId") == std::to_string(action))
                out.push_back(Json::parse(r.formValue("data")));
        return out;
    }
    bool noticed(const std::string& text) const {
        return std::find(notices.begin(), notices.end(), text) != notices.end();
    }

    // Set before SetUp: the development pack's own pictures instead of small stand-ins.
    bool packArt = false;
    // The icon pools load the pack's pictures (set false before SetUp for pools that load nothing).
    bool iconPictures = true;
    // Set before SetUp: the game world's seed (its state folder is the fixture's own).
    // The roads play with the seed's development crew (a full roster and line-up); a road of a
    // new player's own start leaves it out.
    devserver::ServiceOptions services{.tester = {.devCrew = true}};
    TempDir state;
    devserver::DevServer server;
    engine::display::Sprite* root = nullptr;
    std::vector<std::string> notices;

private:
    // The development pack's tables, page atlases and icon sheets, as the app folder holds them.
    void copyPack() {
        const fs::path pack = fs::path(TOLVANE_DEVPACK_DIR) / "static" / "andResources";
        const fs::path into = dir / "app" / "andResources";
        fs::create_directories(into);
        fs::copy(pack / "dat", into / "dat", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::copy(pack / "resources", into / "resources", fs::copy_options::recursive | fs::copy_options::skip_existing);
        // The item, skill and face pictures the icon pools load: only read, so linked.
        if (fs::exists(pack / "texture") && !fs::exists(into / "texture"))
            fs::create_directory_symlink(pack / "texture", into / "texture");
        // The bitmap fonts (the label font's numbers among them) lie in the app folder the
        // pack tool draws them into, not in the pack; the fonts drawn before are forgotten, so
        // this road's screens draw with the ones found here.
        const fs::path fonts = engine::app::Folders::defaultAppFolder() / "resources" / "fonts";
        if (fs::is_directory(fonts)) {
            fs::create_directories(dir / "app" / "resources");
            fs::copy(fonts, dir / "app" / "resources" / "fonts",
                     fs::copy_options::recursive | fs::copy_options::skip_existing);
        }
        client::ui::fonts::FontManager::reset();
    }
};

}  // namespace testsupport
