#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// What the equipment feature keeps for a player (equips, fragments, stones), seeded from the
// world's "equip" member on first use.
Json& equipState(GameWorld& world, Player& player);
// The pieces a line-up member wears, as the member record lists them.
Json wornEquips(GameWorld& world, Player& player, int teamMember);

}  // namespace devserver::world
