#pragma once

#include <functional>
#include <memory>

#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Sprite.h"

namespace client {

// The root of the display list. When it reaches the stage it loads the welcome module and
// shows the start-up screen; the game root goes above it. The start-up screen is hidden once a
// page of the game covers the whole stage (it would only be drawn under it), and disposed of
// once the game has logged in.
class GameContainer : public engine::display::Sprite {
public:
    static constexpr const char* EVENT_GAME_LOGINED = "eventGameLogined";
    // Bubbles up from the game's page system when its first full-screen page is shown.
    static constexpr const char* EVENT_STAGE_COVERED = "eventStageCovered";
    using GameClass = std::function<std::unique_ptr<engine::display::DisplayObjectContainer>()>;

    GameContainer();

    // Adds a new instance of the class as the topmost child and waits for its login.
    void showGame(const GameClass& gameClass);

    engine::display::DisplayObjectContainer* welcomeSprite() const { return _welcome.get(); }
    engine::display::DisplayObjectContainer* gameSprite() const { return _game.get(); }

private:
    void onAddedToStage();
    void loadWelcome();
    void showWelcome();
    void onGameLogined();

    bool _started = false;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _welcome;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _game;
    engine::core::Connection _loginListener;
    engine::core::Connection _coverListener;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client
