#pragma once

#include <optional>
#include <string>
#include <utility>

#include "devserver/world/GameWorld.h"

namespace devserver::world {

// A player's recharges as the world keeps them (Player::features["recharge"]): the gold
// recharged, the VIP level it gives (the "Vip" table's `charge` thresholds), and the
// first-recharge state with its two claims.

// The gold recharged that a VIP level takes (the "Vip" table's `charge`; 0 for level 0); none
// for a level the table does not have.
std::optional<int> vipCharge(int level);
// The VIP level of a recharged total and the gold still to recharge for the next one (0 at the
// top level).
std::pair<int, int> vipOf(int charged);

// The gold of a price tier of the "CzHuodong" table and its bonus; none for a price that is
// not a tier.
std::optional<std::pair<int, int>> rechargeTier(int price);
// Credits paid gold to the player: the gold and the bonus, the recharged total and the VIP
// level; the first recharge opens the first-recharge claims. Everything rides on the
// player's next reply.
void creditRecharge(GameWorld& world, Player& player, int gold, int bonus);
// The gold the player recharged in the world clock's current local month (the month card's
// threshold); 0 in a month with no recharge.
int monthRecharged(const GameWorld& world, const Player& player);
// The first-recharge state push (module 3, action 11).
Json firstChargePacket(const Player& player);

// The player's payment orders, kept with his recharges: {price, gold, bonus, paid, openedAt}.
// An order that is not paid within ORDER_DAYS goes, and a player keeps at most MAX_ORDERS (the
// oldest go first), as a payment server would.
constexpr int MAX_ORDERS = 50;
constexpr int ORDER_DAYS = 7;
// Opens an order for a tier price and gives its serial; none for a price that is not a tier.
std::optional<std::string> openOrder(GameWorld& world, Player& player, int price);
// The player's order of that serial; null when he has none. Reads only.
const Json* orderOf(const Player& player, const std::string& serial);
// Pays an open order with its tier's gold and bonus and pushes the charge result (module 3,
// action 10) with code 1. False for an order already paid or unknown.
bool payOrder(GameWorld& world, Player& player, const std::string& serial);
// Pays an open order with what a prepaid card of that face value (yuan) is worth: ten gold a
// yuan, and the bonus of the tier of that price when there is one.
bool payOrderWith(GameWorld& world, Player& player, const std::string& serial, int faceYuan);
// The charge result packet (module 3, action 10).
Json chargeResultPacket(const Player& player, int suc, int gain, const std::string& serial);
// Pushes an order's charge result to the player. A charge-result request for that order that
// the push answers (the client asks once the payment is taken) adds no second result.
void tellChargeResult(GameWorld& world, Player& player, int suc, int gain, const std::string& serial);

}  // namespace devserver::world
