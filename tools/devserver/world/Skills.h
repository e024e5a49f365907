#pragma once

#include <string>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// What the skill feature keeps for a player, in Player::features["skill"], made on first use
// from the seed's "skill" member and the skills the seeded line-up holds:
//   "skills":  every skill copy, held or free ({uid, itemid, level, quantity, shenjia,
//              teamMember, memberPos, tuoBen});
//   "tuobens": the engravings ({uid, itemid, quantity, skillPos, skillUid});
//   "suiPians": the engraving fragments ({itemid, quantity});
//   "canjuan": the skill fragments ({skill_id, skill_count, canjuan: [{id, count}]}).
// The line-up's skill slots are the copies whose teamMember names the member.
Json& skillState(GameWorld& world, Player& player);
// The copies a line-up member holds, as the member record lists them.
Json heldSkills(GameWorld& world, Player& player, int teamMember);
// The entry of a list (skills, engravings) with that uid; null when none has it.
Json* findUid(Json& list, const std::string& uid);
// A free copy of a skill at a level, or a free engraving, with the next uid of the state.
Json newSkill(Json& state, int itemId, int level);
Json newTaben(Json& state, int itemId);

}  // namespace devserver::world
