#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// What crew growth shares with the other features that change the crew (fusion).
// Whether the member stands in the line-up or on the bench.
bool busy(GameWorld& world, Player& player, int roleId);
// The souls held of a kind; null when none.
Json* soulOf(Json& crew, int soulId);
// Sets the souls held of a kind (0 drops the entry) and pushes the count.
void setSouls(GameWorld& world, Player& player, int soulId, int count);
// A level-1 member with the crew table's base attributes.
Json freshRole(int roleId);

}  // namespace devserver::world
