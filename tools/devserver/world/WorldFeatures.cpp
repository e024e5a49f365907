#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

void registerWorldFeatures(GameWorld& world) {
    registerAccountCommands(world);
    registerPlayerCommands(world);
    registerChatCommands(world);
    registerMailCommands(world);
    registerHomeWindowCommands(world);
}

}  // namespace devserver::world
