// The prayer for souls (module 25), on the world's clock. Per player, in features["prayer"]:
// {day, freeCount, vipCount, soulId, prayers}: the prayers used on the local day (the free one,
// then those the "XuYuan" table's "vip" row of the player's VIP level allows, each using one
// of the table's prayer item) and the member prayed with (0 none). A prayer gives souls of the
// role the table's "soul" sheet maps the member to: 1, 5 or 10 of them (seededDraw by player
// and prayer).
#include <algorithm>
#include <string>

#include "client/net/client/handlers/XuyuanProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_XUYUAN;
using Act = actions::XuyuanProcessor;
constexpr std::uint64_t SOUL_SEED = 0x50A1D7ULL;
constexpr int SOUL_BASE = 1000000;
constexpr int SOUL_COUNTS[] = {1, 1, 1, 5, 5, 10};

int prayerItem() { return rowInt(datSheet("XuYuan", "info"), "itemid"); }

// The prayers a day at a VIP level: one, and from VIP 3 the level's further ones.
int allowance(int vip) {
    if (vip <= 2) return 1;
    return 1 + rowInt(datSheet("XuYuan", "vip"), std::to_string(vip));
}

// The role whose souls a prayer with this member brings; 0 for none.
int targetOf(int roleId) {
    const Json& table = datTable("XuYuan");
    const auto souls = table.find("soul");
    if (souls == table.end() || !souls->is_array()) return 0;
    for (const Json& row : *souls)
        if (rowInt(row, "source") == roleId) return rowInt(row, "gain");
    return 0;
}

Json& prayerOf(GameWorld& world, Player& player) {
    Json& state = player.features["prayer"];
    if (!state.is_object()) state = {{"soulId", 0}, {"prayers", 0}};
    const long long today = localDay(world);
    if (state.value("day", 0LL) != today) {
        state["day"] = today;
        state["freeCount"] = 0;
        state["vipCount"] = 0;
    }
    return state;
}

Json counts(const Json& state) {
    return {{"freeCount", state["freeCount"]}, {"vipCount", state["vipCount"]}, {"soulId", state["soulId"]}};
}

Json hint(const char* text) { return Json::array({GameWorld::hint(text)}); }

Json query(GameWorld& world, Command& command) {
    return Json::array({GameWorld::packet(MOD, Act::ACT_QUERY, counts(prayerOf(world, *command.player)))});
}

Json change(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = prayerOf(world, player);
    const int roleId = command.payload.intOr("role", 0);
    if (ownedRole(crewOf(world, player), roleId)) state["soulId"] = roleId;
    return Json::array();
}

Json pray(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = prayerOf(world, player);
    const int freeCount = state["freeCount"].get<int>();
    const int vipCount = state["vipCount"].get<int>();
    if (freeCount + vipCount >= allowance(player.record.value("vip", 0)))
        return hint("船长，你的祈祷次数已经用完，请明天继续吧");
    const int target = targetOf(state["soulId"].get<int>());
    if (target == 0) return hint("不能对该船员祈祷哦~");
    if (freeCount < 1) {
        state["freeCount"] = 1;
    } else {
        if (itemCount(world, player, prayerItem()) < 1) return hint("船精灵不足");
        changeItem(world, player, prayerItem(), -1);
        state["vipCount"] = vipCount + 1;
    }
    const int prayers = state.value("prayers", 0);
    state["prayers"] = prayers + 1;
    const int count =
        SOUL_COUNTS[seededDraw(SOUL_SEED, player.playerId, std::uint64_t(prayers)) % std::size(SOUL_COUNTS)];
    const int soulId = target + SOUL_BASE;
    const Json* held = soulOf(crewOf(world, player), soulId);
    setSouls(world, player, soulId, (held ? held->value("count", 0) : 0) + count);
    Json res = counts(state);
    res["souleGet"] = target;
    res["count"] = count;
    return Json::array({GameWorld::packet(MOD, Act::ACT_XUYUAN, res)});
}

}  // namespace

void registerPrayerCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_QUERY, &query);
    world.on(MOD, Act::ACT_CHANGE, &change);
    world.on(MOD, Act::ACT_XUYUAN, &pray);
}

}  // namespace devserver::world
