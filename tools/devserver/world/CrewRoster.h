#pragma once

#include "devserver/world/GameWorld.h"
#include "devserver/world/LineUp.h"

namespace devserver::world {

// What the world keeps of a player's crew, in Player::features["crew"], made on first use: the
// lead character as the "Role" table makes him, and whatever more the seed's "crew" member
// gives (none in the shipped seed; its "devCrew" for a tester's --dev-crew):
//   "roles":     the crew bag's members (RoleData records), the lead character first;
//   "souls":     the souls held ({id, count});
//   "members":   the line-up in order: {role_id, total_shenjia, skills, equips, spirits, combines};
//   "formation": the bench ({open, attr, formStates}).
// Other features (skills, equipment, shells) change the line-up's slots through these too.
Json& crewOf(GameWorld& world, Player& player);
// A copy of the crew as it is kept, or as a new player's would be; reading it adds nothing to
// the features.
Json crewCopy(GameWorld& world, Player& player);
// The member record of a crew bag member; null when the player does not own it.
Json* ownedRole(Json& crew, int roleId);
// The souls held of a kind in the crew; null when none are.
Json* soulOf(Json& crew, int soulId);
// Sets the souls held of a kind (0 drops the entry) and pushes the count (role module, 7).
void setSouls(GameWorld& world, Player& player, int soulId, int count);
// A new member of the crew bag at level 1 with the "Role" row's base attributes.
Json freshRole(int roleId);
// The line-up's size and one member as the team module sends it (TeamMember) are LineUp.h's
// lineUpSize and lineUpMember; the equipment a member wears is the equipment feature's.
// A crew bag member's record as the client is shown it, on every page alike: its own totals
// (level, training, breakthroughs, as the crew keeps them) and, while it stands in the line-up,
// what its position adds: the pieces worn there with their gems, and the shells it holds. The
// line-up's member record (lineUpMember) carries the same.
Json shownRole(GameWorld& world, Player& player, const Json& role);
// The member record push (role module, action 4) of a crew bag member, as shownRole shows it.
Json rolePacket(GameWorld& world, Player& player, const Json& role);
// The player's whole line-up (TeamRes), as the login load sends it.
Json teamRes(GameWorld& world, Player& player);
// A line-up (TeamData) of the player: members, titles and bench.
Json teamData(GameWorld& world, Player& player);

}  // namespace devserver::world
