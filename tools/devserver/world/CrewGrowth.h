#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// What crew growth shares with the other features that change the crew (fusion): whether the
// member stands in the line-up or on the bench.
bool busy(GameWorld& world, Player& player, int roleId);

}  // namespace devserver::world
