#pragma once

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// What crew growth shares with the other features that change the crew (fusion): whether the
// member stands in the line-up or on the bench.
bool busy(GameWorld& world, Player& player, int roleId);

// A member's levels around an experience gain.
struct LevelChange {
    int before = 0;
    int after = 0;
};
// Fight experience for an owned member: it lifts the level by the "Exp" table (times the
// member's "Role" factor) as far as it reaches, up to the table's top, raises the attributes by
// the Role row's growth per level and pushes the member's record. An unknown member changes nothing.
LevelChange gainCrewExp(GameWorld& world, Player& player, int roleId, int exp);

}  // namespace devserver::world
