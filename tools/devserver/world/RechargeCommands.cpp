// The player's recharges: crediting paid gold and the VIP level, the first-recharge claims
// (module 3, actions 12 and 13), the payment orders, and the charge result a channel build
// asks for after its SDK paid (action 10).
#include "devserver/Secrets.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/Recharge.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_PLAYER;
using Act = actions::PlayerProcessor;
// The stat ids of the player record's push (the client's PlayerStat).
constexpr int STAT_YUANBAO = 4;
constexpr int STAT_YINBI = 5;
constexpr int STAT_VIP = 8;
constexpr int STAT_YUANBAO_CHARGE = 10;
constexpr int STAT_VIP_LEVEL_UP = 14;
// The first-recharge gifts' silver (the gift's other items go to the bag with its feature).
constexpr int FIRST_GIFT_SILVER = 1000000;
// The charge result of an order not paid yet: the client's "系统忙,稍后再试".
constexpr int PENDING = 5;
constexpr std::int64_t MS_A_DAY = 86400000;

Json& recharge(Player& player) {
    Json& state = player.features["recharge"];
    if (!state.is_object())
        state = {{"first", 0}, {"yuanbaoFetched", 0}, {"libaoFetched", 0}, {"orders", Json::object()}};
    return state;
}

// The world clock's local month as a number, year * 100 + month.
int monthOf(const GameWorld& world) {
    const std::tm local = localNow(world);
    return (local.tm_year + 1900) * 100 + local.tm_mon + 1;
}

Json claimGold(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = recharge(player);
    const int first = state.value("first", 0);
    if (first <= 0 || state.value("yuanbaoFetched", 0) != 0)
        return Json::array({GameWorld::hint("没有可领取的首充元宝")});
    state["yuanbaoFetched"] = 1;
    world.setStat(player, "yuanbao", STAT_YUANBAO, rowInt(player.record, "yuanbao") + first);
    world.push(player, firstChargePacket(player));
    return Json::array({GameWorld::packet(MOD, Act::ACT_FIRST_CHARGE_YUANBAO, {{"charge", first}})});
}

Json claimGifts(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = recharge(player);
    if (state.value("yuanbaoFetched", 0) == 0 || state.value("libaoFetched", 0) != 0)
        return Json::array({GameWorld::hint("没有可领取的首充礼包")});
    state["libaoFetched"] = 1;
    world.setStat(player, "yinbi", STAT_YINBI, rowInt(player.record, "yinbi") + FIRST_GIFT_SILVER);
    world.push(player, firstChargePacket(player));
    return Json::array();
}

// A channel build's SDK has paid, or the own channel's payment service has taken a payment:
// the result of that order as the world knows it. Only the payment's own notice (the payment
// service's) pays an order; asking does not. A result already pushed answers the first ask.
Json chargeResult(GameWorld&, Command& command) {
    Player& player = *command.player;
    const std::string serial = command.payload.text("cooOrderSerial");
    const Json* order = orderOf(player, serial);
    if (!order) return Json::array({chargeResultPacket(player, 0, 0, serial)});
    if (order->value("told", false)) {
        recharge(player)["orders"][serial].erase("told");
        return Json::array();
    }
    if (!order->value("paid", false)) return Json::array({chargeResultPacket(player, PENDING, 0, serial)});
    return Json::array({chargeResultPacket(player, 1, order->value("gained", 0), serial)});
}

}  // namespace

std::optional<int> vipCharge(int level) {
    if (level <= 0) return 0;
    const Json* row = rowOf(datSheet("Vip", "vip"), level);
    if (!row) return std::nullopt;
    return rowInt(*row, "charge");
}

std::pair<int, int> vipOf(int charged) {
    int level = 0;
    for (int n = 1;; ++n) {
        const std::optional<int> threshold = vipCharge(n);
        if (!threshold) return {level, 0};
        if (charged < *threshold) return {level, *threshold - charged};
        level = n;
    }
}

std::optional<std::pair<int, int>> rechargeTier(int price) {
    if (price <= 0 || price > 1000000) return std::nullopt;
    const Json& sheet = datSheet("CzHuodong", "cz");
    const std::string gold = std::to_string(price * 10);
    const auto tier = sheet.find(gold);
    // A tier is a bonus, as a number or a text; anything else is no tier.
    if (tier == sheet.end() || !(tier->is_number() || tier->is_string())) return std::nullopt;
    return std::pair{price * 10, rowInt(sheet, gold)};
}

void creditRecharge(GameWorld& world, Player& player, int gold, int bonus) {
    Json& state = recharge(player);
    const int charged = rowInt(player.record, "yuanbao_charge") + gold;
    world.setStat(player, "yuanbao", STAT_YUANBAO, rowInt(player.record, "yuanbao") + gold + bonus);
    world.setStat(player, "yuanbao_charge", STAT_YUANBAO_CHARGE, charged);
    const auto [vip, need] = vipOf(charged);
    if (vip != rowInt(player.record, "vip")) world.setStat(player, "vip", STAT_VIP, vip);
    world.setStat(player, "vip_levelup_need", STAT_VIP_LEVEL_UP, need);
    // The month's total starts again in a new local month.
    const int month = monthOf(world);
    state["monthGold"] = (state.value("month", 0) == month ? state.value("monthGold", 0) : 0) + gold;
    state["month"] = month;
    if (state.value("first", 0) == 0) {
        state["first"] = gold;
        world.push(player, firstChargePacket(player));
    }
}

int monthRecharged(const GameWorld& world, const Player& player) {
    const Json& state = featureObject(player, "recharge");
    return state.value("month", 0) == monthOf(world) ? state.value("monthGold", 0) : 0;
}

Json firstChargePacket(const Player& player) {
    const Json& state = featureObject(player, "recharge");
    return GameWorld::packet(MOD, Act::ACT_FIRST_CHARGE_QUERY,
                             {{"charge", state.value("first", 0)},
                              {"yuanbaoFetched", state.value("yuanbaoFetched", 0)},
                              {"libaoFetched", state.value("libaoFetched", 0)}});
}

std::optional<std::string> openOrder(GameWorld& world, Player& player, int price) {
    const auto tier = rechargeTier(price);
    if (!tier) return std::nullopt;
    Json& orders = recharge(player)["orders"];
    if (!orders.is_object()) orders = Json::object();
    // Unpaid orders past their days go; then the oldest while the player holds too many.
    const std::int64_t now = world.nowMs();
    Json kept = Json::object();
    for (auto& [serial, order] : orders.items())
        if (order.value("paid", false) || now - order.value("openedAt", now) <= ORDER_DAYS * MS_A_DAY)
            kept[serial] = std::move(order);
    while (kept.size() >= MAX_ORDERS) kept.erase(kept.begin());
    std::string serial = "DEV" + Secrets::randomHex(12);
    kept[serial] = {
        {"price", price}, {"gold", tier->first}, {"bonus", tier->second}, {"paid", false}, {"openedAt", now}};
    orders = std::move(kept);
    return serial;
}

const Json* orderOf(const Player& player, const std::string& serial) {
    if (serial.empty()) return nullptr;
    const auto orders = featureObject(player, "recharge").find("orders");
    if (orders == featureObject(player, "recharge").end() || !orders->is_object()) return nullptr;
    const auto it = orders->find(serial);
    return it == orders->end() || !it->is_object() ? nullptr : &*it;
}

namespace {

bool credit(GameWorld& world, Player& player, const std::string& serial, int gold, int bonus) {
    if (!orderOf(player, serial) || orderOf(player, serial)->value("paid", false)) return false;
    Json& order = recharge(player)["orders"][serial];
    order["paid"] = true;
    order["gained"] = gold + bonus;
    creditRecharge(world, player, gold, bonus);
    tellChargeResult(world, player, 1, gold + bonus, serial);
    return true;
}

}  // namespace

bool payOrder(GameWorld& world, Player& player, const std::string& serial) {
    const Json* order = orderOf(player, serial);
    return order && credit(world, player, serial, order->value("gold", 0), order->value("bonus", 0));
}

bool payOrderWith(GameWorld& world, Player& player, const std::string& serial, int faceYuan) {
    const auto tier = rechargeTier(faceYuan);
    return credit(world, player, serial, faceYuan * 10, tier ? tier->second : 0);
}

Json chargeResultPacket(const Player& player, int suc, int gain, const std::string& serial) {
    return GameWorld::packet(
        MOD, Act::ACT_USER_CHARGE_RESULT,
        {{"suc", suc}, {"gain", gain}, {"remain", rowInt(player.record, "yuanbao")}, {"order_id", serial}});
}

void tellChargeResult(GameWorld& world, Player& player, int suc, int gain, const std::string& serial) {
    if (orderOf(player, serial)) recharge(player)["orders"][serial]["told"] = true;
    world.push(player, chargeResultPacket(player, suc, gain, serial));
}

void registerRechargeCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_USER_CHARGE_RESULT, chargeResult);
    world.on(MOD, Act::ACT_FIRST_CHARGE_YUANBAO, claimGold);
    world.on(MOD, Act::ACT_FIRST_CHARGE_LIBAO, claimGifts);
}

}  // namespace devserver::world
