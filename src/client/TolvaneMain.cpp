/*
 * Gives the registry a callback under the module's name; when run, the callback registers a
 * factory that makes a new Game on each call.
 */
#include "client/TolvaneMain.h"

#include "client/Game.h"
#include "engine/app/ClassRegistry.h"

namespace client {

void TolvaneMain::define(engine::app::ClassRegistry& registry) { registry.defineModule(NAME, &registerClasses); }

void TolvaneMain::registerClasses(engine::app::ClassRegistry& registry) {
    registry.registerClass<engine::display::DisplayObjectContainer>(GAME_CLASS,
                                                                    [] { return std::make_unique<Game>(); });
}

}  // namespace client
