#pragma once

#include <string>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// What the equipment feature keeps for a player (equips, fragments, stones), seeded from the
// world's "equip" member on first use.
Json& equipState(GameWorld& world, Player& player);
// The pieces a line-up member wears, as the member record lists them.
Json wornEquips(GameWorld& world, Player& player, int teamMember);
// What the pieces a line-up member wears add to its attributes ({hp, atk, def, mp}): each
// piece's strengthened and refined value and its reforge lines, on the attribute of its row's
// type, and each gem set in it, on the attribute of the gem's row.
Json wornAttributes(GameWorld& world, Player& player, int teamMember);
// Adds a value to the attribute of a table's code ("ATK", "def" ...) when it is one of the four
// of `attrs`; other codes (hit, dodge ...) add nothing there.
void addAttribute(Json& attrs, std::string code, int value);
// The piece of the feature's state with that uid; null when the player has none.
Json* equipByUid(Json& state, const std::string& uid);
// The piece's "ZhuangBei" row; null without one.
const Json* equipTableRow(int itemId);
// 0 weapon, 1 armour, 2 accessory: the id's ten-thousands digit less one.
int equipKind(int itemId);
// What the player's pushes so far carry, then the packet: for a reply whose effect the client
// reads together with what the pushes changed (silver left, items used).
Json pushesThen(Player& player, Json packet);

}  // namespace devserver::world
