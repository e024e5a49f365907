#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The player's line-up as the player module sends it: its size and one member's record
// (module 9, action 1), with what the member wears.
int lineUpSize(GameWorld& world, Player& player);
Json lineUpMember(GameWorld& world, Player& player, int index);

}  // namespace devserver::world
