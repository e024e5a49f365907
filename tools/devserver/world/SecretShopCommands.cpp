// The secret shop (module 17, acts 5 to 7, and its push 8): each player's offer of goods drawn
// from the seed's pool ("secretShop.pool"), seeded per player, each exchanged at most once. The
// offer renews by itself every period; the player may renew it at once for a refresh token or,
// while the day's gold refreshes last, for gold. Every change of the offer is pushed whole.
#include <algorithm>
#include <string>

#include "devserver/world/DatTables.h"
#include "client/net/client/handlers/CashshopProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_CASHSHOP;
using Act = actions::CashshopProcessor;
constexpr int GOLD = -1;
constexpr long long TOKEN = 24000091;
constexpr std::int64_t MS_A_DAY = 86400000;

const Json& shopSeed(const GameWorld& world) { return seedObject(world, "secretShop"); }

std::int64_t periodMs(const GameWorld& world) { return shopSeed(world).value("periodSec", 10800LL) * 1000; }

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

// A new offer: the seed's count of goods drawn from its pool, each with its own id.
void drawGoods(GameWorld& world, Player& player, Json& shop) {
    const Json pool = shopSeed(world).value("pool", Json::array());
    const int count = std::min<int>(shopSeed(world).value("count", 6), static_cast<int>(pool.size()));
    std::vector<int> left(pool.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    Json goods = Json::array();
    std::uint64_t draw = shop.value("draws", 0ULL);
    for (int n = 0; n < count; ++n) {
        const std::size_t pick = seededDraw(shopSeed(world).value("seed", 0ULL), player.playerId, draw++) % left.size();
        Json good = pool[static_cast<std::size_t>(left[pick])];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        good["id"] = shop.value("nextId", 1) + n;
        good["state"] = 0;
        goods.push_back(std::move(good));
    }
    shop["nextId"] = shop.value("nextId", 1) + count;
    shop["draws"] = draw;
    shop["goods"] = std::move(goods);
}

// The player's offer, renewed when its period has run out.
Json& shopOf(GameWorld& world, Player& player) {
    Json& shop = player.features["secretShop"];
    if (!shop.is_object()) shop = {{"draws", 0}, {"nextId", 1}, {"day", 0}, {"goldUsed", 0}};
    const std::int64_t now = world.nowMs();
    if (now >= shop.value("nextAt", 0LL)) {
        drawGoods(world, player, shop);
        shop["nextAt"] = now + periodMs(world);
    }
    if (shop.value("day", 0LL) != now / MS_A_DAY) {
        shop["day"] = now / MS_A_DAY;
        shop["goldUsed"] = 0;
    }
    return shop;
}

int goldRefreshes(const GameWorld& world, const Player& player) {
    return shopSeed(world).value("goldRefreshes", 5) + player.record.value("vip", 0);
}

Json offer(GameWorld& world, Player& player, int action) {
    Json& shop = shopOf(world, player);
    return GameWorld::packet(MOD, action,
                             {{"freeNum", 0},
                              {"yuanBaoNum", std::max(0, goldRefreshes(world, player) - shop.value("goldUsed", 0))},
                              {"nextFreeTime", std::max<std::int64_t>(0, shop.value("nextAt", 0LL) - world.nowMs())},
                              {"constYuanbao", shopSeed(world).value("price", 50)},
                              {"goods", shop["goods"]}});
}

Json open(GameWorld& world, Command& command) {
    return Json::array({offer(world, *command.player, Act::ACT_OPEN_MYSTERY)});
}

Json refresh(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& shop = shopOf(world, player);
    const int price = shopSeed(world).value("price", 50);
    if (itemCount(world, player, TOKEN) > 0) {
        changeItem(world, player, TOKEN, -1);
    } else if (shop.value("goldUsed", 0) >= goldRefreshes(world, player)) {
        return refuse("今日元宝刷新次数已用完");
    } else if (itemCount(world, player, GOLD) < price) {
        return refuse("元宝不足！");
    } else {
        changeItem(world, player, GOLD, -price);
        shop["goldUsed"] = shop.value("goldUsed", 0) + 1;
    }
    drawGoods(world, player, shop);
    return Json::array({offer(world, player, Act::UPDATE_MYSTERY)});
}

Json exchange(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int id = command.payload.intOr("id", 0);
    for (Json& good : shopOf(world, player)["goods"]) {
        if (good.value("id", 0) != id) continue;
        if (good.value("state", 0) != 0) return refuse("该物品已经兑换过了");
        const long long costId = good.value("costId", 0LL);
        const int costNum = good.value("costNum", 0);
        if (itemCount(world, player, costId) < costNum) return refuse("兑换所需不足");
        // Exchanged before anything moves: whatever follows, the good cannot be had twice.
        good["state"] = 1;
        const long long itemId = good.value("itemId", 0LL);
        const int num = good.value("num", 0);
        changeItem(world, player, costId, -costNum);
        changeItem(world, player, itemId, num);
        return Json::array({offer(world, player, Act::UPDATE_MYSTERY)});
    }
    return refuse("没有这件物品");
}

}  // namespace

void registerSecretShopCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_OPEN_MYSTERY, open);
    world.on(MOD, Act::ACT_REFRESH_MYSTERY, refresh);
    world.on(MOD, Act::ACT_GAIN_MYSTERY, exchange);
}

}  // namespace devserver::world
