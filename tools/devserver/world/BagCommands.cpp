// The item module: the bag, using items (gift packs, chests, keys, stamina food), opening ten
// chests at once and feeding experience cards to the crew. What an item gives comes from the
// static tables (a gift pack's spec.params, a chest's pool of prizes);
// a chest's draw comes from a per-player sequence seeded by "bag.chestSeed", so a test knows it.
// Every change of a count rides on the reply as an item push.
#include <algorithm>
#include <cstdint>
#include <string>

#include "devserver/world/Bag.h"
#include "devserver/world/DatTables.h"
#include "client/net/client/handlers/ItemProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_ITEM;
using Act = actions::ItemProcessor;
constexpr int STAT_TILI = 1;
constexpr int STAT_YUANBAO = 4;
constexpr int STAT_YINBI = 5;
constexpr int GOLD = -1;
constexpr int SILVER = -2;
// The cook's meal, as the stamina window sells it.
constexpr int STAMINA_PER_MEAL = 8;
constexpr int TEN_CHESTS = 10;
constexpr int TEN_CHESTS_VIP = 6;

int kindOf(long long id) { return static_cast<int>(id / 1000000); }

// The uid of an item's entry: the bag keeps one entry per item, so the id names it (what the
// client hands back for an entry, a stake for one).
std::string itemUid(long long id) { return "item-" + std::to_string(id); }

// The bag of the player, made from the seed on first use; every entry carries its uid (a bag
// stored before entries had one gets them here).
Json& bagOf(GameWorld& world, Player& player) {
    Json& bag = player.features["bag"];
    if (!bag.is_object()) {
        const Json seed = world.seed().value("bag", Json::object());
        bag = {{"items", seed.value("items", Json::array())}, {"draws", 0}, {"crewExp", Json::object()}};
    }
    for (Json& e : bag["items"])
        if (!e.contains("uid")) e["uid"] = itemUid(e.value("itemid", 0LL));
    return bag;
}

const Json* tableRow(GameWorld&, long long id) {
    const char* table = kindOf(id) == 23 ? "LiBao" : kindOf(id) == 24 ? "FuZhu" : kindOf(id) == 25 ? "TeShu" : nullptr;
    if (!table) return nullptr;
    return rowOf(datTable(table), id);
}

// The "params" object of an item row's "spec"; an empty object when the row has none.
const Json& specParams(GameWorld& world, long long id) {
    static const Json none = Json::object();
    const Json* row = tableRow(world, id);
    const Json* spec = row ? rowOf(*row, "spec") : nullptr;
    const Json* params = spec ? rowOf(*spec, "params") : nullptr;
    return params ? *params : none;
}

// One {"id", "count"} entry of an item row's list as a bag entry.
Json listedItem(const Json& item) {
    return {{"itemid", static_cast<long long>(rowInt(item, "id"))}, {"quantity", rowInt(item, "count")}};
}

std::string specType(GameWorld& world, long long id) {
    const Json* row = tableRow(world, id);
    const Json* spec = row ? rowOf(*row, "spec") : nullptr;
    return spec ? rowText(*spec, "type") : std::string();
}

Json* entryOf(Json& bag, long long id) {
    for (Json& e : bag["items"])
        if (e.value("itemid", 0LL) == id) return &e;
    return nullptr;
}

int countOf(Json& bag, long long id) {
    const Json* e = entryOf(bag, id);
    return e ? e->value("quantity", 0) : 0;
}

// Changes a count, drops an entry at 0, and pushes the new count.
void addItem(GameWorld& world, Player& player, long long id, int delta) {
    if (id == GOLD || id == SILVER) {
        const char* field = id == GOLD ? "yuanbao" : "yinbi";
        world.setStat(player, field, id == GOLD ? STAT_YUANBAO : STAT_YINBI, player.record.value(field, 0) + delta);
        return;
    }
    Json& bag = bagOf(world, player);
    Json& items = bag["items"];
    Json* e = entryOf(bag, id);
    const int now = (e ? e->value("quantity", 0) : 0) + delta;
    Json pushed = e ? *e : Json{{"itemid", id}, {"uid", itemUid(id)}};
    pushed["quantity"] = now;
    if (now <= 0) {
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->value("itemid", 0LL) == id) {
                items.erase(it);
                break;
            }
    } else if (e) {
        (*e)["quantity"] = now;
    } else {
        items.push_back(pushed);
    }
    world.push(player, GameWorld::packet(MOD, Act::ACTION_UPDATE, pushed));
}

// A gift pack's contents: its own list for a pack made per player, else its table row.
Json packContents(GameWorld& world, const Json& entry) {
    Json out = Json::array();
    const Json extra = entry.value("extra", Json::object());
    if (extra.is_object() && !extra.value("name", "").empty()) {
        for (const Json& i : extra.value("items", Json::array())) out.push_back(i);
        return out;
    }
    const Json& params = specParams(world, entry.value("itemid", 0LL));
    const auto items = params.find("items");
    if (items != params.end() && items->is_array())
        for (const Json& i : *items) out.push_back(listedItem(i));
    const Json* money = rowOf(params, "money");
    const int silver = money ? rowInt(*money, "point") : 0, gold = money ? rowInt(*money, "cash") : 0;
    if (silver > 0) out.push_back({{"itemid", SILVER}, {"quantity", silver}});
    if (gold > 0) out.push_back({{"itemid", GOLD}, {"quantity", gold}});
    return out;
}

// One prize of a chest's pool, the next of the player's seeded sequence.
Json drawChest(GameWorld& world, Player& player, long long chest) {
    const Json& params = specParams(world, chest);
    const auto items = params.find("items");
    const Json pool = items != params.end() && items->is_array() ? *items : Json::array();
    if (pool.empty()) return nullptr;
    Json& bag = bagOf(world, player);
    const std::uint64_t n = bag.value("draws", 0ULL);
    bag["draws"] = n + 1;
    const std::uint64_t x =
        seededDraw(world.seed().value("bag", Json::object()).value("chestSeed", 1ULL), player.playerId, n);
    return listedItem(pool[static_cast<std::size_t>(x % pool.size())]);
}

// Adds the prizes of a list to the player, merging equal ids of the reply into one entry.
Json give(GameWorld& world, Player& player, const Json& prizes) {
    Json merged = Json::array();
    for (const Json& p : prizes) {
        if (p.is_null()) continue;
        bool found = false;
        for (Json& m : merged)
            if (m["itemid"] == p["itemid"]) {
                m["quantity"] = m.value("quantity", 0) + p.value("quantity", 0);
                found = true;
            }
        if (!found) merged.push_back(p);
    }
    for (const Json& m : merged) addItem(world, player, m.value("itemid", 0LL), m.value("quantity", 0));
    return merged;
}

Json openBag(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACTION_OPEN, {{"items", bagOf(world, *command.player)["items"]}})});
}

Json useItem(GameWorld& world, Command& command) {
    const Payload& p = command.payload;
    Player& player = *command.player;
    const long long id = p.longOr("itemid", 0);
    Json& bag = bagOf(world, player);
    Json* entry = entryOf(bag, id);
    if (!entry || entry->value("quantity", 0) <= 0) return Json::array({GameWorld::hint("物品数量不足")});
    const Json owned = *entry;
    const std::string type = specType(world, id);
    if (kindOf(id) == 23) {
        addItem(world, player, id, -1);
        const Json gains = give(world, player, packContents(world, owned));
        return Json::array({GameWorld::packet(MOD, Act::ACTION_OPEN_LIBAO, {{"itemid", id}, {"items", gains}})});
    }
    if (type == "baoxiang" || type == "yaoshi") {
        // A key opens the first chest in the bag, and is spent with it.
        long long chest = id;
        if (type == "yaoshi") {
            chest = 0;
            for (const Json& e : bag["items"])
                if (specType(world, e.value("itemid", 0LL)) == "baoxiang") {
                    chest = e.value("itemid", 0LL);
                    break;
                }
            if (!chest) return Json::array({GameWorld::hint("没有可以开启的宝箱")});
            addItem(world, player, id, -1);
        }
        addItem(world, player, chest, -1);
        const Json gains = give(world, player, Json::array({drawChest(world, player, chest)}));
        return Json::array({GameWorld::packet(MOD, Act::ACTION_OPEN_LIBAO, {{"itemid", chest}, {"items", gains}})});
    }
    if (type == "xiaohao") {
        addItem(world, player, id, -1);
        world.setStat(player, "tili", STAT_TILI, player.record.value("tili", 0) + STAMINA_PER_MEAL);
        return Json::array({GameWorld::hint("体力增加" + std::to_string(STAMINA_PER_MEAL))});
    }
    return Json::array({GameWorld::hint("该物品不能直接使用")});
}

Json useExpCard(GameWorld& world, Command& command) {
    const Payload& p = command.payload;
    Player& player = *command.player;
    const long long id = p.longOr("itemid", 0);
    const int roleId = p.intOr("roleid", 0);
    Json& bag = bagOf(world, player);
    const int exp = rowInt(specParams(world, id), "exp");
    if (exp <= 0) return Json::array({GameWorld::hint("这不是经验卡")});
    if (countOf(bag, id) <= 0) return Json::array({GameWorld::hint("物品数量不足")});
    if (roleId <= 0) return Json::array({GameWorld::hint("请选择船员")});
    const int perLevel = std::max(1, world.seed().value("bag", Json::object()).value("expPerLevel", 1000));
    Json& crew = bag["crewExp"];
    const std::string key = std::to_string(roleId);
    const int before = crew.value(key, 0);
    crew[key] = before + exp;
    addItem(world, player, id, -1);
    return Json::array({GameWorld::packet(MOD, Act::ACTION_USE_EXPCARD,
                                          {{"roleId", roleId},
                                           {"expAdd", exp},
                                           {"oldLevel", 1 + before / perLevel},
                                           {"curLevel", 1 + (before + exp) / perLevel}})});
}

Json openBoxes(GameWorld& world, Command& command) {
    const Payload& p = command.payload;
    Player& player = *command.player;
    const long long id = p.longOr("itemid", 0);
    const int count = p.intOr("count", 0);
    if (count != TEN_CHESTS) return Json::array({GameWorld::hint("参数错误")});
    if (player.record.value("vip", 0) < TEN_CHESTS_VIP) return Json::array({GameWorld::hint("VIP6才能一次开启10个")});
    if (specType(world, id) != "baoxiang") return Json::array({GameWorld::hint("只有宝箱可以连开")});
    Json& bag = bagOf(world, player);
    if (countOf(bag, id) < count) return Json::array({GameWorld::hint("宝箱数量不足")});
    addItem(world, player, id, -count);
    Json draws = Json::array();
    for (int i = 0; i < count; ++i) draws.push_back(drawChest(world, player, id));
    const Json gains = give(world, player, draws);
    return Json::array({GameWorld::packet(MOD, Act::ACTION_OPEN_BOXES, {{"itemid", id}, {"items", gains}})});
}

}  // namespace

void prepareBag(GameWorld& world, Player& player) { bagOf(world, player); }

int bagCount(GameWorld& world, Player& player, long long itemId) { return countOf(bagOf(world, player), itemId); }

void changeBagItem(GameWorld& world, Player& player, long long itemId, int delta) {
    addItem(world, player, itemId, delta);
}
int itemCount(GameWorld& world, Player& player, long long itemId) {
    if (itemId == GOLD || itemId == SILVER) return player.record.value(itemId == GOLD ? "yuanbao" : "yinbi", 0);
    return countOf(bagOf(world, player), itemId);
}

void changeItem(GameWorld& world, Player& player, long long itemId, int delta) {
    addItem(world, player, itemId, delta);
}

void registerBagCommands(GameWorld& world) {
    world.on(MOD, Act::ACTION_OPEN, openBag);
    world.on(MOD, Act::ACTION_USE, useItem);
    world.on(MOD, Act::ACTION_USE_EXPCARD, useExpCard);
    world.on(MOD, Act::ACTION_OPEN_BOXES, openBoxes);
}

}  // namespace devserver::world
