#pragma once

#include <memory>
#include <string>

namespace devserver {

class AccountStore;
class DevServer;
namespace world {
class GameWorld;
}  // namespace world

// The development payment service: what the account service's payment scripts and the
// payment server answer, checked as a real payment service would, crediting the game world.
//
// Account service (under ACCOUNT_BASE):
//   "get_money.php" (account = open id, server_id, value): opens an order for a tier price of
//     the player who logged in last with that account; the reply is the order {CooOrderSerial,
//     productPrice, productName, payDescription, roleId, roleName} with the account's
//     platform-coin balance (lehuibi), or {err, msg} without a serial for no player or no such
//     tier.
//   "charge.php" (account = account name, server_id, amount, time, md5): the direct recharge
//     from the platform-coin balance (the player record's lehuibi). The md5 must be the digest
//     of the four texts and the signing key, the time within five minutes of the server's, and
//     each signature is taken once. "OK" credits amount × 10 gold and the tier's bonus; any
//     failure answers its reason.
// Payment server (under PAY_BASE):
//   "yeepay/cardPayRequest.php": the prepaid card, for an open order of the account (extrainfo)
//     whose amount in fen matches, a card kind the server knows and one of its face values.
//     A form that does not match is refused at once ({code, msg}). A matching one is taken
//     ({code 0, msg}) and settled at once; its charge result (module 3, action 10) rides on
//     the player's next reply, the charge-result request that the client sends at once.
//     Development cards: a password "111111" is a wrong password (code 6), a card number
//     beginning "0000" an invalid card (code 2), a card number used before a used card
//     (code 3); any other card pays the order.
//   "yeepay/toMobilepay.php": the bank web payment of an open order: {code 0, data: {url}},
//     the address of "yeepay/mobilepay.html?order=SERIAL", which pays the order when opened.
// Nothing of a payment form is written anywhere: the service keeps only the orders and the
// signatures and card numbers already used.
void registerPaymentService(DevServer& server, std::shared_ptr<world::GameWorld> world,
                            std::shared_ptr<AccountStore> accounts, std::string signKey);

constexpr const char* PAY_BASE = "/pay/";

}  // namespace devserver
