#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The player's item bag as the other features spend from it (the bag feature keeps it): the
// count held of an item, and a change of it, pushed to the client as an item update. Gold (-1)
// and silver (-2) are the player's currencies.
int itemCount(GameWorld& world, Player& player, long long itemId);
void changeItem(GameWorld& world, Player& player, long long itemId, int delta);

}  // namespace devserver::world
