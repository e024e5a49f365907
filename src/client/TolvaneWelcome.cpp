#include "client/TolvaneWelcome.h"

#include "engine/app/ClassRegistry.h"

namespace client {

void TolvaneWelcome::define(engine::app::ClassRegistry& registry) { registry.defineModule(NAME, &registerClasses); }

// The start-up screen's classes are listed here as they are built; until then the module
// holds none and the launcher shows nothing beyond the stage.
void TolvaneWelcome::registerClasses(engine::app::ClassRegistry&) {}

}  // namespace client
