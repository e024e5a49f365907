#pragma once

namespace engine::app {
class ClassRegistry;
}  // namespace engine::app

namespace client {

// The main module: linked into the executable, its classes enter the class registry when
// the module is loaded. Its root is "Game", the game root, registered as
// engine::display::DisplayObjectContainer.
class TolvaneMain {
public:
    static constexpr const char* NAME = "TolvaneMain";
    static constexpr const char* GAME_CLASS = "Game";

    TolvaneMain() = delete;

    static void define(engine::app::ClassRegistry& registry);
    static void registerClasses(engine::app::ClassRegistry& registry);
};

}  // namespace client
