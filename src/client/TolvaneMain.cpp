#include "client/TolvaneMain.h"

#include "engine/app/ClassRegistry.h"

namespace client {

void TolvaneMain::define(engine::app::ClassRegistry& registry) { registry.defineModule(NAME, &registerClasses); }

// The game root's classes are listed here as they are built.
void TolvaneMain::registerClasses(engine::app::ClassRegistry&) {}

}  // namespace client
