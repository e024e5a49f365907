// The cash shop (module 17: recruiting, the recruit cool-downs, buying articles) and the VIP gift
// boxes of the level-prize module (19: acts 3 and 4). Articles and boxes are the client's own
// "CashItems" rows, bought at their discount price when they have one; a box needs the player's
// VIP level and is bought once. Recruiting draws from the seed's pool of each tier
// ("shop.recruit"), seeded per player; each tier has its free recruits a day with a cool-down
// after each, and is paid in gold otherwise. A member already owned comes as souls.
#include <algorithm>
#include <string>

#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "client/net/client/handlers/CashshopProcessor.h"
#include "client/net/client/handlers/LevelPrizeProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_CASHSHOP;
using Act = actions::CashshopProcessor;
constexpr int MOD_LEVEL_PRIZE = ModuleCodes::MOD_LEVELPRIZE;
using BoxAct = actions::LevelPrizeProcessor;
constexpr int GOLD = -1;
constexpr int SOUL_OFFSET = 1000000;
constexpr int SECONDS_A_DAY = 86400;
constexpr int TIERS = 3;

std::int64_t now(const GameWorld& world) { return world.nowMs() / 1000; }

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

const Json& shopSeed(const GameWorld& world) { return seedObject(world, "shop"); }

// What the shop keeps of a player: per tier the day of his free recruits, how many he used that
// day, when the next is free and whether he paid one; the bought boxes; the draws made.
Json& shopOf(Player& player) {
    Json& shop = player.features["shop"];
    if (!shop.is_object()) shop = {{"recruit", Json::object()}, {"boxes", Json::array()}, {"draws", 0}};
    return shop;
}

// A sheet of "CashItems" as rows in key order (the table keeps each sheet as a list).
Json sheetRows(const char* kind) {
    const Json& table = datTable("CashItems");
    const auto it = table.find(kind);
    return it != table.end() && it->is_array() ? *it : Json::array();
}

long long itemIdOf(const Json& row) { return rowInt(row, "itemid"); }

int priceOf(const Json& row) {
    const int discount = rowInt(row, "discountPrice");
    return discount > 0 ? discount : rowInt(row, "origPrice");
}

// The on-sale row of that serial in either sheet; null when there is none.
Json onSaleRow(int sn) {
    for (const char* kind : {"daoju", "libao"})
        for (const Json& row : sheetRows(kind))
            if (row.is_object() && rowInt(row, "sn") == sn && rowInt(row, "onsale") == 1) return row;
    return nullptr;
}

// A gift box's VIP level, from its "LiBao" row.
int boxLevel(long long itemId) {
    const Json* pack = rowOf(datTable("LiBao"), itemId);
    const Json* info = pack ? rowOf(*pack, "info") : nullptr;
    return info ? rowInt(*info, "reqVip") : 0;
}

Json buyItem(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int sn = command.payload.intOr("sn", 0);
    const int count = command.payload.intOr("count", 0);
    const Json row = onSaleRow(sn);
    if (row.is_null() || count <= 0 || count > 999) return refuse("该商品暂不出售");
    const long long itemId = itemIdOf(row);
    if (boxLevel(itemId) > 0) return refuse("VIP礼包请在礼包页购买");
    const int cost = priceOf(row) * count;
    if (itemCount(world, player, GOLD) < cost) return refuse("元宝不足！");
    changeItem(world, player, GOLD, -cost);
    changeItem(world, player, itemId, count);
    return Json::array({GameWorld::packet(MOD, Act::ACT_BUY_ITEM, {{"sn", sn}, {"count", count}, {"itemid", itemId}})});
}

Json boxesBought(GameWorld&, Command& command) {
    return Json::array({GameWorld::packet(MOD_LEVEL_PRIZE, BoxAct::ACT_VIP_LIBAO_QUERY,
                                          {{"levels", shopOf(*command.player)["boxes"]}})});
}

Json buyBox(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int level = command.payload.intOr("level", 0);
    Json& boxes = shopOf(player)["boxes"];
    auto failed = [level] {
        return Json::array(
            {GameWorld::packet(MOD_LEVEL_PRIZE, BoxAct::ACT_BUY_VIP_LIBAO, {{"level", level}, {"suc", false}})});
    };
    if (level <= 0 || player.record.value("vip", 0) < level ||
        std::find(boxes.begin(), boxes.end(), Json(level)) != boxes.end())
        return failed();
    for (const Json& row : sheetRows("libao")) {
        if (!row.is_object() || rowInt(row, "onsale") != 1 || boxLevel(itemIdOf(row)) != level) continue;
        if (itemCount(world, player, GOLD) < priceOf(row)) return failed();
        changeItem(world, player, GOLD, -priceOf(row));
        changeItem(world, player, itemIdOf(row), 1);
        boxes.push_back(level);
        return Json::array(
            {GameWorld::packet(MOD_LEVEL_PRIZE, BoxAct::ACT_BUY_VIP_LIBAO, {{"level", level}, {"suc", true}})});
    }
    return failed();
}

// --- recruiting ---

const Json& tierSeed(const GameWorld& world, int tier) {
    static const Json none = Json::object();
    const Json& tiers =
        shopSeed(world).value("recruit", Json::object()).is_object() ? shopSeed(world)["recruit"] : none;
    const auto it = tiers.find(std::to_string(tier));
    return it != tiers.end() && it->is_object() ? *it : none;
}

Json& tierState(const GameWorld& world, Player& player, int tier) {
    Json& state = shopOf(player)["recruit"][std::to_string(tier)];
    if (!state.is_object()) state = {{"day", 0}, {"used", 0}, {"next", 0}, {"paid", false}};
    // A new day gives the day's free recruits again.
    if (state.value("day", 0LL) != now(world) / SECONDS_A_DAY) {
        state["day"] = now(world) / SECONDS_A_DAY;
        state["used"] = 0;
    }
    return state;
}

Json recruitInfo(GameWorld& world, Player& player, int tier) {
    const Json& seed = tierSeed(world, tier);
    Json& state = tierState(world, player, tier);
    const int limit = seed.value("freeLimit", 0);
    return {{"cooldown_sec", std::max<std::int64_t>(0, state.value("next", 0LL) - now(world))},
            {"free_count", std::max(0, limit - state.value("used", 0))},
            {"free_limit", limit},
            {"yuanbao", seed.value("price", 0)},
            {"first_cash", tier > 1 && !state.value("paid", false) ? 1 : 0}};
}

Json cooldowns(GameWorld& world, Command& command) {
    Json data = Json::object();
    for (int tier = 1; tier <= TIERS; ++tier)
        data["t" + std::to_string(tier)] = recruitInfo(world, *command.player, tier);
    return Json::array({GameWorld::packet(MOD, Act::ACT_RECRUIT_COOLDOWN, data)});
}

Json recruit(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int tier = command.payload.intOr("type", 0);
    const Json& seed = tierSeed(world, tier);
    const Json pool = seed.value("pool", Json::array());
    if (pool.empty()) return refuse("没有这种招募");
    const Json info = recruitInfo(world, player, tier);
    Json& state = tierState(world, player, tier);
    if (info.value("free_count", 0) > 0 && info.value("cooldown_sec", 0) == 0) {
        state["used"] = state.value("used", 0) + 1;
        state["next"] = now(world) + seed.value("cooldownSec", 0);
    } else {
        const int price = seed.value("price", 0);
        if (itemCount(world, player, GOLD) < price) return refuse("元宝不足！");
        changeItem(world, player, GOLD, -price);
        state["paid"] = true;
    }
    Json& shop = shopOf(player);
    const std::uint64_t draw = shop.value("draws", 0ULL);
    shop["draws"] = draw + 1;
    const int roleId =
        pool[seededDraw(shopSeed(world).value("seed", 0ULL), player.playerId, draw) % pool.size()].get<int>();
    Json& crew = crewOf(world, player);
    Json reply = {
        {"item_id", roleId}, {"is_soul", 0}, {"item_count", 0}, {"bonus", {{"pos", 0}, {"items", Json::array()}}}};
    if (ownedRole(crew, roleId)) {
        // A member already in the crew comes as souls.
        const int souls = seed.value("souls", 10);
        const Json* held = soulOf(crew, roleId + SOUL_OFFSET);
        setSouls(world, player, roleId + SOUL_OFFSET, (held ? held->value("count", 0) : 0) + souls);
        reply["is_soul"] = 1;
        reply["item_count"] = souls;
    } else {
        Json role = freshRole(roleId);
        crew["roles"].push_back(role);
        world.push(player, rolePacket(world, player, role));
        reply["role"] = role;
    }
    return Json::array({GameWorld::packet(MOD, Act::ACT_ROLE_RECRUIT, reply)});
}

}  // namespace

void registerShopCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_ROLE_RECRUIT, recruit);
    world.on(MOD, Act::ACT_BUY_ITEM, buyItem);
    world.on(MOD, Act::ACT_RECRUIT_COOLDOWN, cooldowns);
    world.on(MOD_LEVEL_PRIZE, BoxAct::ACT_VIP_LIBAO_QUERY, boxesBought);
    world.on(MOD_LEVEL_PRIZE, BoxAct::ACT_BUY_VIP_LIBAO, buyBox);
}

}  // namespace devserver::world
