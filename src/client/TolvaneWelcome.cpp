/*
 * Gives the registry a callback under the module's name, which registers a factory making a new
 * welcome::Welcome on each call.
 */
#include "client/TolvaneWelcome.h"

#include "client/welcome/Welcome.h"
#include "engine/app/ClassRegistry.h"

namespace client {

void TolvaneWelcome::define(engine::app::ClassRegistry& registry) { registry.defineModule(NAME, &registerClasses); }

void TolvaneWelcome::registerClasses(engine::app::ClassRegistry& registry) {
    registry.registerClass<engine::display::DisplayObjectContainer>(
        WELCOME_CLASS, [] { return std::make_unique<welcome::Welcome>(); });
}

}  // namespace client
