#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The player's line-up as the player module sends it: its size and one member's record
// (module 9, action 1), with what the member wears.
int lineUpSize(GameWorld& world, Player& player);
Json lineUpMember(GameWorld& world, Player& player, int index);
// After what a line-up position wears has changed: its member's record (role module, action 4)
// and the position's record (team module, action 1), so the crew bag and the line-up show the
// new totals alike. Empty for a position the line-up does not have.
Json wearChanged(GameWorld& world, Player& player, int index);

}  // namespace devserver::world
