#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The player's item bag as other features spend and give from it: the count held of an item,
// and a change of a count (gold -1 and silver -2 are the player's stats), which rides on the
// player's next reply as an item push.
int bagCount(GameWorld& world, Player& player, long long itemId);
void changeBagItem(GameWorld& world, Player& player, long long itemId, int delta);
// The bag is made on first use, which adds a feature to the player and may move the others: a
// handler makes it (prepareBag) before it holds a reference into another feature.
void prepareBag(GameWorld& world, Player& player);

}  // namespace devserver::world
