/*
 * Starts the game once its root sprite reaches the stage, and from then on answers the back key
 * and the app's move to and from the background. The start runs in a fixed order: screen
 * constants, compose(), the hook check, then the hub's init(), so that the hub never starts with
 * an empty slot. The exit question and the channel's own exit dialog both end in exitGame(). The
 * subscriptions are members, which ties the handlers to this object.
 */
#include "client/Game.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "client/common/GameSetting.h"
#include "client/croe/GameHandle.h"
#include "client/ui/displays/pop/NoticeHooks.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/GameClient.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/platforms/IPlatform.h"
#include "client/platforms/PlatformConfig.h"
#include "client/platforms/PlatformConstants.h"
#include "client/ui/GameUI.h"
#include "client/ui/ScreenSlots.h"
#include "client/ui/displays/bottom/BottomPage.h"
#include "client/ui/components/KLProgressBar.h"
#include "client/ui/displays/title/BaseInfoView.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/utils/AppContext.h"
#include "client/utils/Constants.h"
#include "client/utils/KLAppConfig.h"
#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Trace.h"
#include "engine/display/EventType.h"
#include "engine/display/Stage.h"

namespace client {

using utils::Constants;

std::optional<std::string> Game::CID;

Game::Game() {
    CID = utils::KLAppConfig::getInstance().cid();
    // Nothing starts in the constructor, because the stage and its size are known only once the
    // sprite has been added.
    _subscriptions += addEventListener(engine::display::EventType::ADDED_TO_STAGE,
                                       [this](engine::core::Event&) { onAddedToStage(); });
}

Game::~Game() = default;

// The match is on the prefix and on these spellings: "arm64-v8a" and "aarch64" pass, "x86_64" does
// not.
bool Game::isArm(const std::string& architecture) {
    return architecture.starts_with("arm") || architecture.starts_with("ARM") || architecture.starts_with("aarch64");
}

// A window that was closed may still be referenced, so a disposed one counts as none and the
// question can be asked again.
croe::PopNoticeWindow* Game::exitWindow() const {
    croe::PopNoticeWindow* window = _exitWindow.get();
    return window && !window->disposed() ? window : nullptr;
}

void Game::compose(croe::GameHandle& hub) {
    ui::displays::pop::NoticeHooks::install(hub);
    ui::GameUI::setBottomBoardFactory([] { return std::make_unique<ui::displays::bottom::BottomPage>(); });
    ui::displays::title::TitleInfoUI::setInfoViewFactory([](const ui::displays::title::TitleInfoUI::Atlas& atlas) {
        return std::make_unique<ui::displays::title::BaseInfoView>(atlas);
    });
}

// Gathers offences from three sources: the data centre's hook lists, the slots below and the
// command client's links. A slot newly filled in compose() needs its own line here, or the
// start-up check will not notice when it is empty.
std::vector<std::string> Game::unsetHooks(croe::GameHandle& hub) {
    std::vector<std::string> offences = game::dataCenter::checkHooks(hub.data().hookLists()).offences;
    // The slots of the hub and of the screen framework that compose() fills.
    const std::pair<const char*, bool> slots[] = {
        {"the hub's createSystemNotice", bool(hub.hooks().createSystemNotice)},
        {"the bottom board factory", ui::bottomBoardFactorySet()},
        {"the notice layer's page class", ui::noticeUIClassSet()},
        {"the title bar's info view factory", ui::displays::title::infoViewFactorySet()},
    };
    for (const auto& [name, set] : slots)
        if (!set) offences.push_back(std::string(name) + " is left unset");
    // The links of the command client and its processors, as its wiring connects them.
    for (std::string& link : game::GameClient::inst().unconnectedLinks()) offences.push_back(std::move(link));
    return offences;
}

void Game::checkComposition(croe::GameHandle& hub) {
    const std::vector<std::string> offences = unsetHooks(hub);
    if (offences.empty()) return;
    // A game with a hook or link left unset would drop replies or skip calls without a word:
    // it does not start.
    for (const std::string& offence : offences) {
        engine::core::Trace::write("Game: " + offence);
        std::fprintf(stderr, "Game: %s\n", offence.c_str());
    }
    // abort() need not flush open streams, so the messages are pushed out first.
    std::fflush(stderr);
    std::abort();
}

void Game::onAddedToStage() {
    // The event comes again if the sprite is removed and added back; the flag keeps the hub from
    // being set up twice and the signals from being connected twice.
    if (_started) return;
    _started = true;
    engine::app::Application* app = utils::AppContext::app();
    // Desktop builds have no back key.
    if (app && isArm(app->device().cpuArchitecture()))
        _subscriptions += app->keyDown.connect([this](int keyCode) { onKeyDown(keyCode); });
    if (engine::display::Stage* s = stage()) {
        Constants::StageWidth = s->stageWidth();
        Constants::StageHeight = s->stageHeight();
    }
    Constants::refreshRatioScreen();
    // Without a reported density the two DPI constants keep their earlier values.
    if (app && app->device().dpi() > 0) {
        Constants::DeviceDPI = static_cast<int>(app->device().dpi());
        Constants::RatioDPI = static_cast<double>(Constants::DEFAULT_DPI) / Constants::DeviceDPI;
    }
    croe::GameHandle& hub = croe::GameHandle::getInstance();
    compose(hub);
    checkComposition(hub);
    hub.init(*this);
    if (app) _subscriptions += app->deactivate.connect([this] { onDeactivate(); });
    // Called directly because onActivate() is connected only after a first deactivation, so no
    // signal would report this first start.
    platforms::PlatformConfig::platform().onResume();
}

// The key signal carries no default action to prevent: the loop hands keys to nobody else.
void Game::onKeyDown(int keyCode) {
    // The checks run in order and the first that applies uses up the key: nothing happens while
    // loading, then one open panel is closed, then an open exit question blocks a second. Only
    // after that does the key lead to leaving the game.
    if (keyCode != engine::app::Application::BACK_KEY_CODE) return;
    if (croe::GameHandle::getInstance().isLoading()) return;
    if (croe::GameHandle::getInstance().removeOnePanel()) return;
    if (exitWindow()) return;
    if (platforms::PlatformConstants::platformFlag > 0) {
        // The channel may show its own exit dialog, which calls the exit callback on confirmation.
        auto& platform = platforms::PlatformConfig::platform();
        // Set before exit() is called, so the channel's dialog finds the callback in place.
        // Keeping the connection in a member lets it outlast this call.
        _platformExit = platform.exitCallback([this] { exitGame(); });
        // The channel may call back later, so the closure holds a NodeRef and does nothing if the
        // game is gone by then.
        engine::core::NodeRef<Game> self(this);
        platform.exit([self] {
            if (Game* game = self.get()) game->showExitConfirm();
        });
        return;
    }
    showExitConfirm();
}

// Does nothing while a question is open, and the `confirm` passed in is then dropped. An empty
// `confirm` is replaced by a call to exitGame() through a NodeRef.
void Game::showExitConfirm(std::function<void()> confirm) {
    if (exitWindow()) return;
    if (!confirm) {
        engine::core::NodeRef<Game> self(this);
        confirm = [self] {
            if (Game* game = self.get()) game->exitGame();
        };
    }
    _exitWindow = croe::GameHandle::getInstance().addPopNoticeWindow(EXIT_TITLE, EXIT_TEXT, std::move(confirm));
}

void Game::exitGame() {
    // The platform is shut down before the app is asked to quit, while the loop is still running.
    platforms::PlatformConfig::platform().destroy();
    if (engine::app::Application* app = utils::AppContext::app()) app->quit();
}

void Game::onDeactivate() {
    auto& platform = platforms::PlatformConfig::platform();
    platform.onPause();
    platform.hideUI();
    common::GameSetting::getInstance().bgm_volumn(0);
    if (engine::app::Application* app = utils::AppContext::app())
        _activate = app->activate.connect([this] { onActivate(); });
}

void Game::onActivate() {
    auto& platform = platforms::PlatformConfig::platform();
    platform.onResume();
    platform.showUI();
    // Ends the connection made by onDeactivate(), so each return from the background is handled
    // once and the next pause connects afresh.
    _activate.disconnect();
    common::GameSetting::getInstance().bgm_volumn(1);
}

}  // namespace client
