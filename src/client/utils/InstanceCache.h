#pragma once

#include <functional>
#include <memory>

#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObjectContainer;
}  // namespace engine::display

namespace client {
class GameContainer;
}  // namespace client

namespace client::utils {

// The static link through which the welcome module hands the game root to the launcher.
class InstanceCache {
public:
    using GameClass = std::function<std::unique_ptr<engine::display::DisplayObjectContainer>()>;

    InstanceCache() = delete;

    // Set when the launcher's container reaches the stage.
    static engine::core::NodeRef<GameContainer> gameContainer;

    // Forwards to the held container; nothing happens while none is held.
    static void showGame(const GameClass& gameClass);
};

}  // namespace client::utils
