// Crew growth in the role module: training (a proposal the player keeps or drops), recruiting
// a member from souls, experience transfer and soul breakthrough. The rules read the client's
// own tables (Role, Exp, TeShu), so the costs the client shows are the ones charged here, and
// every change of the crew rides on the reply as the member and soul pushes.
#include <cstdint>
#include <algorithm>
#include <cmath>
#include <string>

#include "devserver/world/CrewGrowth.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "client/net/client/handlers/RoleProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/ItemBag.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_ROLE = ModuleCodes::MOD_ROLE;
using Act = actions::RoleProcessor;
constexpr int STAT_YUANBAO = 4;
constexpr long long TRAIN_ITEM = 25070001;
constexpr int ITEMS_PER_TRAINING = 5;
constexpr int SOUL_OFFSET = 1000000;
constexpr int DEFAULT_BREAK_NEED = 120;

Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

const Json& sheet(const char* table, const char* name) { return datSheet(table, name); }

const Json* roleRow(int roleId) { return rowOf(sheet("Role", "Role"), roleId); }

int apt(int roleId) {
    const Json* row = roleRow(roleId);
    return row ? rowInt(*row, "apt") : 0;
}

std::string letter(int aptitude) {
    return aptitude >= 1 && aptitude <= 4 ? std::string(1, char('A' + aptitude - 1)) : "";
}

double expFactor(int roleId) {
    const Json* row = roleRow(roleId);
    return row ? rowNumber(*row, "exp", 1.0) : 1.0;
}

double expAcc(int level) {
    const Json* row = rowOf(sheet("Exp", "Exp"), level);
    return row ? rowNumber(*row, "exp_acc") : 0;
}

Json& growthOf(Player& player) {
    Json& growth = player.features["crewGrowth"];
    if (!growth.is_object()) growth = {{"draws", 0}, {"proposals", Json::object()}};
    return growth;
}

}  // namespace

bool busy(GameWorld& world, Player& player, int roleId) {
    const Json& crew = crewOf(world, player);
    for (const Json& member : crew.value("members", Json::array()))
        if (member.value("role_id", 0) == roleId) return true;
    for (const Json& state : crew.value("formation", Json::object()).value("formStates", Json::array()))
        if (state.is_number() && state.get<int>() == roleId) return true;
    return false;
}

namespace {

const char* const ATTRS[] = {"hp", "atk", "def", "mp"};

// A training's proposed change: a seeded sequence per player, so a test can know it. Special
// training leans upwards; normal training may take some attributes down.
Json trainDelta(Json& growth, int type, int cnt) {
    Json delta = Json::object();
    int draw = growth.value("draws", 0);
    for (const char* attr : ATTRS) {
        // Unsigned, so the step wraps as the sequence means it to instead of overflowing.
        draw = int((std::uint32_t(draw) * 1103515245u + 12345u) & 0x7fffffffu);
        const int spread = type == 1 ? 9 : 13;
        const int low = type == 1 ? -2 : -6;
        delta[attr] = (low + draw % spread) * cnt;
    }
    growth["draws"] = draw;
    return delta;
}

Json train(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // The player's features are one ordered object: adding a feature moves the others, so each
    // feature a training touches is made before any reference into them is taken.
    crewOf(world, player);
    itemCount(world, player, TRAIN_ITEM);
    growthOf(player);
    const int roleId = command.payload.intOr("role_id", 0);
    const int type = command.payload.intOr("type", 0);
    const int cnt = command.payload.intOr("cnt", 1);
    Json* role = ownedRole(crewOf(world, player), roleId);
    if (!role) return refuse("没有这名船员");
    if ((type != 0 && type != 1) || (cnt != 1 && cnt != 10)) return refuse("参数错误");
    const int items = ITEMS_PER_TRAINING * cnt;
    if (itemCount(world, player, TRAIN_ITEM) < items) return refuse("训练道具不足");
    const int gold = type * cnt;
    if (player.record.value("yuanbao", 0) < gold) return refuse("元宝不足");
    if (gold > 0) world.setStat(player, "yuanbao", STAT_YUANBAO, player.record.value("yuanbao", 0) - gold);
    changeItem(world, player, TRAIN_ITEM, -items);
    Json& growth = growthOf(player);
    const Json delta = trainDelta(growth, type, cnt);
    // Some potential turns into attributes: one point per positive change of ten.
    int gained = 0;
    for (const char* attr : ATTRS) gained += std::max(0, delta.value(attr, 0));
    const int potential = std::max(0, role->value("potential", 0) - gained / 10);
    growth["proposals"][std::to_string(roleId)] = {{"delta", delta}, {"potential", potential}};
    return Json::array({GameWorld::packet(
        MOD_ROLE, Act::ACT_ROLE_TRAIN,
        {{"potential", potential}, {"item_count", itemCount(world, player, TRAIN_ITEM)}, {"train_delta", delta}})});
}

// Keeping the last proposal: the member takes it and the new record is pushed.
Json trainConfirm(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int roleId = command.payload.intOr("role_id", 0);
    Json& proposals = growthOf(player)["proposals"];
    const std::string key = std::to_string(roleId);
    Json* role = ownedRole(crewOf(world, player), roleId);
    if (!role || !proposals.contains(key)) return refuse("没有可保留的训练结果");
    const Json proposal = proposals[key];
    proposals.erase(key);
    for (const char* attr : ATTRS) {
        const int change = proposal["delta"].value(attr, 0);
        (*role)["total_attr"][attr] = std::max(0, (*role)["total_attr"].value(attr, 0) + change);
        (*role)["train_attr"][attr] = (*role)["train_attr"].value(attr, 0) + change;
    }
    (*role)["potential"] = proposal.value("potential", 0);
    world.push(player, rolePacket(world, player, *role));
    return Json::array({GameWorld::packet(MOD_ROLE, Act::ACT_ROLE_TRAIN_CONFIRM, {{"role_id", roleId}})});
}

Json soulRecruit(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int soulId = command.payload.intOr("soul_id", 0);
    if (soulId / SOUL_OFFSET != 11) return refuse("没有这种灵魂");
    const int roleId = soulId - SOUL_OFFSET;
    Json& crew = crewOf(world, player);
    if (!roleRow(roleId)) return refuse("没有这种灵魂");
    if (ownedRole(crew, roleId)) return refuse("已经拥有该船员");
    const int need = rowInt(sheet("Role", "RoleRecruit"), letter(apt(roleId)));
    Json* soul = soulOf(crew, soulId);
    const int held = soul ? soul->value("count", 0) : 0;
    if (need <= 0 || held < need) return refuse("灵魂数量不足");
    Json role = freshRole(roleId);
    crew["roles"].push_back(role);
    setSouls(world, player, soulId, held - need);
    return Json::array({GameWorld::packet(MOD_ROLE, Act::ACT_SOUL_RECRUIT,
                                          {{"soul_id", soulId}, {"soul_count", held - need}, {"role", role}})});
}

// The level and experience of a member holding a total of experience: the first level whose
// accumulated experience is not below the total, as the client's preview counts it.
std::pair<int, int> levelOf(int roleId, double total) {
    const Json& rows = sheet("Exp", "Exp");
    const double factor = expFactor(roleId);
    int level = 1;
    while (rows.contains(std::to_string(level)) && std::trunc(expAcc(level) * factor) < total) ++level;
    const int exp = static_cast<int>(std::max(0.0, total - factor * expAcc(level - 1)));
    return {level, exp};
}

// The member's total experience, counted as the table and its factor count it.
double totalExp(int roleId, const Json& role) {
    return expFactor(roleId) * expAcc(role.value("level", 1) - 1) + role.value("exp", 0);
}

Json transfer(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int fromId = command.payload.intOr("from_id", 0);
    const int toId = command.payload.intOr("to_id", 0);
    const long long stone = command.payload.longOr("item", 0);
    Json& crew = crewOf(world, player);
    Json* donor = ownedRole(crew, fromId);
    Json* target = ownedRole(crew, toId);
    if (!donor || !target || fromId == toId) return refuse("传承船员错误");
    if (busy(world, player, fromId)) return refuse("出战中的船员不能被传承");
    if (donor->value("level", 1) <= 1) return refuse("等级大于1级的船员才能传承");
    const Json* stoneRow = rowOf(datTable("TeShu"), stone);
    const Json* spec = stoneRow ? rowOf(*stoneRow, "spec") : nullptr;
    const Json* params = spec ? rowOf(*spec, "params") : nullptr;
    const double ratio = params ? rowNumber(*params, "ratio") : 0;
    if (ratio <= 0) return refuse("这不是传承石");
    if (itemCount(world, player, stone) <= 0) return refuse("传承石不足");
    const double given = totalExp(fromId, *donor);
    const double total = totalExp(toId, *target) + std::trunc(given) * ratio / 100;
    const auto [level, exp] = levelOf(toId, std::trunc(total));
    (*target)["level"] = std::max(level, target->value("level", 1));
    (*target)["exp"] = exp;
    const Json updated = shownRole(world, player, *target);
    Json& roles = crew["roles"];
    roles.erase(
        std::remove_if(roles.begin(), roles.end(), [fromId](const Json& r) { return r.value("role_id", 0) == fromId; }),
        roles.end());
    changeItem(world, player, stone, -1);
    return Json::array(
        {GameWorld::packet(MOD_ROLE, Act::ACT_ROLE_TRANS_EXP, {{"src_role_id", fromId}, {"role", updated}})});
}

// A breakthrough spends the member's own souls; the member push goes ahead of the reply.
Json breakThrough(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int roleId = command.payload.intOr("role_id", 0);
    Json& crew = crewOf(world, player);
    Json* role = ownedRole(crew, roleId);
    if (!role) return refuse("没有这名船员");
    const int tier = role->value("cengci", 0);
    const Json& tiers = sheet("Role", "RoleBreak");
    const Json* tierRow = rowOf(tiers, tier);
    const Json row = tierRow ? *tierRow : Json::object();
    if (!tiers.contains(std::to_string(tier + 1))) return refuse("已突破到最高层次");
    const std::string l = letter(apt(roleId));
    int need = rowInt(row, l + "_break_count");
    if (need <= 0) need = DEFAULT_BREAK_NEED;
    const int soulId = roleId + SOUL_OFFSET;
    Json* soul = soulOf(crew, soulId);
    const int held = soul ? soul->value("count", 0) : 0;
    if (held < need) return refuse("灵魂数量不足");
    (*role)["cengci"] = tier + 1;
    (*role)["potential"] = role->value("potential", 0) + std::max(0, rowInt(row, l + "_potential"));
    const Json pushed = rolePacket(world, player, *role);
    setSouls(world, player, soulId, held - need);
    return Json::array({pushed, GameWorld::packet(MOD_ROLE, Act::ACT_SOUL_BREAK_THROUGH,
                                                  {{"role_id", roleId}, {"cengci", tier + 1}})});
}

}  // namespace

LevelChange gainCrewExp(GameWorld& world, Player& player, int roleId, int exp) {
    Json* role = ownedRole(crewOf(world, player), roleId);
    if (!role) return {};
    const int before = role->value("level", 1);
    if (exp <= 0) return {before, before};
    const auto [reached, left] = levelOf(roleId, std::trunc(totalExp(roleId, *role) + exp));
    // Beyond the table's top the member stays at its last level with a full bar.
    const int top = static_cast<int>(sheet("Exp", "Exp").size());
    const int after = std::max(before, std::min(reached, top));
    (*role)["level"] = after;
    (*role)["exp"] =
        reached > top ? static_cast<int>(expFactor(roleId) * expAcc(top) - expFactor(roleId) * expAcc(top - 1)) : left;
    if (after > before)
        if (const Json* row = roleRow(roleId))
            for (const char* attr : ATTRS) {
                const double inc = rowNumber(*row, std::string(attr) + "_inc");
                const int grown = static_cast<int>(std::lround(inc * after) - std::lround(inc * before));
                (*role)["total_attr"][attr] = (*role)["total_attr"].value(attr, 0) + grown;
            }
    world.push(player, rolePacket(world, player, *role));
    return {before, after};
}

void registerCrewGrowthCommands(GameWorld& world) {
    world.on(MOD_ROLE, Act::ACT_ROLE_TRAIN, train);
    world.on(MOD_ROLE, Act::ACT_ROLE_TRAIN_CONFIRM, trainConfirm);
    world.on(MOD_ROLE, Act::ACT_SOUL_RECRUIT, soulRecruit);
    world.on(MOD_ROLE, Act::ACT_ROLE_TRANS_EXP, transfer);
    world.on(MOD_ROLE, Act::ACT_SOUL_BREAK_THROUGH, breakThrough);
}

}  // namespace devserver::world
