/*
 * Brings up the start-up screen and later clears it away for the game. The first arrival on the
 * stage registers or loads the welcome module, and an instance of its class becomes a child.
 * showGame then puts the game above it and listens on the game itself: the covering event hides
 * the start-up screen, the login event removes it.
 */
#include "client/GameContainer.h"

#include "client/TolvaneWelcome.h"
#include "client/sorvell/utils/ObjectUtil.h"
#include "client/utils/AppConfig.h"
#include "client/utils/InstanceCache.h"
#include "client/utils/ModuleLoader.h"
#include "engine/app/ClassRegistry.h"
#include "engine/core/Trace.h"
#include "engine/display/EventType.h"

namespace client {

using engine::display::DisplayObjectContainer;

GameContainer::GameContainer() {
    _subscriptions += addEventListener(engine::display::EventType::ADDED_TO_STAGE,
                                       [this](engine::core::Event&) { onAddedToStage(); });
}

void GameContainer::onAddedToStage() {
    // Being added to the stage again must not start a second welcome screen.
    if (_started) return;
    _started = true;
    utils::InstanceCache::gameContainer = this;
    if (utils::AppConfig::isDebug) {
        // The debug build takes the start-up screen from its own classes, reading no file.
        engine::app::ClassRegistry::instance().loadModule(TolvaneWelcome::NAME);
        showWelcome();
        return;
    }
    loadWelcome();
}

void GameContainer::loadWelcome() {
    utils::ModuleLoader::Result result = utils::ModuleLoader::load(TolvaneWelcome::NAME, true);
    if (!result.ok) {
        // Nothing further is shown; the trace tells the operator why.
        engine::core::Trace::write("the welcome module was not loaded: " + result.error);
        return;
    }
    showWelcome();
}

void GameContainer::showWelcome() {
    auto welcomeClass = sorvell::utils::ObjectUtil::getClass<DisplayObjectContainer>(TolvaneWelcome::WELCOME_CLASS);
    if (!welcomeClass) return;
    std::unique_ptr<DisplayObjectContainer> welcome = welcomeClass();
    if (!welcome) return;
    _welcome = &addChild(std::move(welcome));
}

void GameContainer::showGame(const GameClass& gameClass) {
    if (!gameClass) return;
    std::unique_ptr<DisplayObjectContainer> game = gameClass();
    if (!game) return;
    // Both listeners are in place before the game joins the display list, so an event it sends
    // while being added is not missed.
    _loginListener = game->addEventListener(EVENT_GAME_LOGINED, [this](engine::core::Event&) { onGameLogined(); });
    _coverListener = game->addEventListener(EVENT_STAGE_COVERED, [this](engine::core::Event&) {
        // Only the first covering counts. The screen is hidden rather than removed, because the
        // login handler still has to dispose of it.
        _coverListener.disconnect();
        if (DisplayObjectContainer* welcome = _welcome.get()) welcome->setVisible(false);
    });
    _game = &addChild(std::move(game));
}

// The first login ends the start-up screen; later logins (after a sign-out) change nothing.
void GameContainer::onGameLogined() {
    _loginListener.disconnect();
    // The reference is empty when the welcome module failed to load.
    if (DisplayObjectContainer* welcome = _welcome.get()) welcome->removeFromParent(true);
    _welcome.reset();
}

}  // namespace client
