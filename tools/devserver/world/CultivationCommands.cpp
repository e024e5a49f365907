// Closed-door cultivation (module 3, actions 20 to 22), on the world's clock. Per player, in
// features["cultivation"]: {roleId, endMs}: the member in retreat (0 none) and when the retreat
// ends. A start takes a member of level 40 and above below cultivation level 9, costs the
// "Biguan" table's tokens for the level it leads to and lasts the table's time; the end, once
// the time is over, raises the member's cultivation level by one and pushes the member.
#include <algorithm>
#include <string>
#include <string_view>

#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_PLAYER;
using Act = actions::PlayerProcessor;
constexpr int MIN_LEVEL = 40;
constexpr int MAX_CULTIVATION = 9;

const Json& biguan() { return datSheet("Biguan", "biguan"); }
const Json& biguanRow(std::string_view key) {
    static const Json none = Json::object();
    const Json* row = rowOf(biguan(), key);
    return row ? *row : none;
}
int tokenItem() { return rowInt(biguanRow("info"), "reqItemId"); }
int retreatSeconds() { return rowInt(biguanRow("info"), "time", 7200); }
int tokenCost(int level) { return rowInt(biguanRow("cost"), std::to_string(level), 1); }

Json& cultivationOf(Player& player) {
    Json& state = player.features["cultivation"];
    if (!state.is_object()) state = {{"roleId", 0}, {"endMs", 0}};
    return state;
}

int delayOf(const GameWorld& world, const Json& state) {
    if (state.value("roleId", 0) == 0) return 0;
    const std::int64_t leftMs = state.value("endMs", std::int64_t(0)) - world.nowMs();
    return leftMs <= 0 ? 0 : int((leftMs + 999) / 1000);
}

Json statePacket(int action, int roleId, int delay) {
    return GameWorld::packet(MOD, action, {{"roleId", roleId}, {"delay", delay}});
}

Json hint(const char* text) { return Json::array({GameWorld::hint(text)}); }

Json query(GameWorld& world, Command& command) {
    const Json& state = cultivationOf(*command.player);
    return Json::array({statePacket(Act::ACT_OPEN_BIGUAN, state.value("roleId", 0), delayOf(world, state))});
}

Json start(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = cultivationOf(player);
    if (state.value("roleId", 0) != 0) return hint("已有船员在闭关中");
    const int roleId = command.payload.intOr("roleId", 0);
    Json* role = ownedRole(crewOf(world, player), roleId);
    if (!role) return hint("没有这个船员");
    if (role->value("level", 0) < MIN_LEVEL) return hint("船员等级不足40级");
    const int next = role->value("biguan_level", 0) + 1;
    if (next > MAX_CULTIVATION) return hint("该船员闭关等级已满");
    const int cost = tokenCost(next);
    if (itemCount(world, player, tokenItem()) < cost) return hint("闭关所需道具不足");
    changeItem(world, player, tokenItem(), -cost);
    state = {{"roleId", roleId}, {"endMs", world.nowMs() + std::int64_t(retreatSeconds()) * 1000}};
    return Json::array();
}

Json finish(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json& state = cultivationOf(player);
    const int roleId = state.value("roleId", 0);
    if (roleId == 0) return hint("没有船员在闭关");
    if (delayOf(world, state) > 0) return hint("闭关尚未完成");
    if (Json* role = ownedRole(crewOf(world, player), roleId)) {
        (*role)["biguan_level"] = std::min(MAX_CULTIVATION, role->value("biguan_level", 0) + 1);
        world.push(player, rolePacket(world, player, *role));
    }
    state = {{"roleId", 0}, {"endMs", 0}};
    return Json::array({statePacket(Act::ACT_CHUGUAN, roleId, 0)});
}

}  // namespace

void registerCultivationCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_OPEN_BIGUAN, &query);
    world.on(MOD, Act::ACT_START_BIGUAN, &start);
    world.on(MOD, Act::ACT_CHUGUAN, &finish);
}

}  // namespace devserver::world
