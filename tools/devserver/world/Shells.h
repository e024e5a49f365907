#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// The shells a line-up member holds, as the member record lists them (SpiritData with its
// teamMember and memberPos): the member's slots name each shell by uid, and the shells feature
// keeps the shells themselves. A slot whose shell the feature does not keep is listed as the
// line-up keeps it (a seeded line-up before its first shell command).
Json heldShells(GameWorld& world, Player& player, const Json& slots, int teamMember);
// What held shells (as heldShells lists them) add to their member's attributes ({hp, atk, def,
// mp}): each shell's value at its level, (level - 1) * add + base of its "Spirit" row, on the
// attribute of each of its kinds.
Json heldShellAttributes(const Json& held);

}  // namespace devserver::world
