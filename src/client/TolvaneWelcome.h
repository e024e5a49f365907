#pragma once

namespace engine::app {
class ClassRegistry;
}  // namespace engine::app

namespace client {

// The welcome module: linked into the executable, its classes enter the class registry when
// the module is loaded. Its root is "vj.welcome::Welcome", a display-list container (every
// root class is registered as engine::display::DisplayObjectContainer).
class TolvaneWelcome {
public:
    static constexpr const char* NAME = "TolvaneWelcome";
    static constexpr const char* WELCOME_CLASS = "vj.welcome::Welcome";

    TolvaneWelcome() = delete;

    // Makes the module known to the registry, so loading it registers its classes.
    static void define(engine::app::ClassRegistry& registry);
    static void registerClasses(engine::app::ClassRegistry& registry);
};

}  // namespace client
