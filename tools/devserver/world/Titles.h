#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The titles a player holds live in Player::features["titles"] (the seed's "titles" until one
// changes). Raises a title to `level`, adding it first when it is not held, and pushes the
// title's new record (achievement module 31, action 2) on the player's next reply; a level at
// or below the one held changes nothing.
void raiseTitle(GameWorld& world, Player& player, int id, int level);

// The level of a title whose "ChengJiu" row's `levelNeed` is a rank to reach (1 the best): the
// highest level whose need the rank meets; 0 for none.
int rankTitleLevel(int id, int rank);

}  // namespace devserver::world
