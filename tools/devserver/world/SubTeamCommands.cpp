// The bench beside the line-up (team module): activating its slots one after another, each for
// the slot's count of bench items from the bag and with the slot's chance, and placing a crew
// member on an activated slot. Whether an activation holds comes from a per-player sequence
// seeded by "subTeam.chanceSeed", so a test knows it. Every change of the bench rides on the
// reply as the bench push (action 11), with the bonus totals of the members on it.
#include <cctype>
#include <cstdint>
#include <string>

#include "devserver/world/Bag.h"
#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD = ModuleCodes::MOD_TEAM;
constexpr int ACT_ACTIVATE = actions::TeamProcessor::ACT_ACTIVITY_FROMATION;
constexpr int ACT_PLACE = actions::TeamProcessor::ACT_CHANGE_FROMATION;
constexpr int ACT_BENCH = actions::TeamProcessor::ACT_UPDATE_FORMATION;
constexpr int SLOTS = 8;
constexpr long long BENCH_ITEM = 24000067;

Json& formationOf(GameWorld& world, Player& player) {
    Json& formation = crewOf(world, player)["formation"];
    Json& states = formation["formStates"];
    if (!states.is_array()) states = Json::array();
    while (states.size() < SLOTS) states.push_back(0);
    return formation;
}

int stateOf(const Json& formation, int slot) {
    const Json& state = formation["formStates"][std::size_t(slot)];
    return state.is_number() ? state.get<int>() : 0;
}

const Json* slotRow(int slot) {
    const Json& table = datTable("Formation");
    if (!table.contains("formationAdds") || slot < 0 || std::size_t(slot) >= table["formationAdds"].size())
        return nullptr;
    return &table["formationAdds"][std::size_t(slot)];
}

long long benchItem() {
    const long long id = rowInt(datTable("Formation"), "itemId");
    return id < 1000 ? BENCH_ITEM : id;
}

// Percent chance of the slot holding, from the seed (the first slot always holds).
int chanceOf(GameWorld& world, int slot) {
    const Json chances = world.seed().value("subTeam", Json::object()).value("chances", Json::array());
    if (slot < static_cast<int>(chances.size()) && chances[std::size_t(slot)].is_number())
        return chances[std::size_t(slot)].get<int>();
    return slot == 0 ? 100 : 60;
}

// The next roll of the player's sequence, 0 to 99.
int nextRoll(GameWorld& world, Player& player) {
    Json& crew = crewOf(world, player);
    const std::uint64_t n = crew.value("benchRolls", 0ULL);
    crew["benchRolls"] = n + 1;
    const std::uint64_t seed = world.seed().value("subTeam", Json::object()).value("chanceSeed", 1ULL);
    return static_cast<int>(seededDraw(seed, player.playerId, n) % 100);
}

// The bonus totals: each member on the bench gives its slot's share of its own attribute.
void sumBonus(GameWorld& world, Player& player, Json& formation) {
    Json attr = {{"hp", 0}, {"atk", 0}, {"def", 0}, {"mp", 0}};
    Json& crew = crewOf(world, player);
    for (int slot = 0; slot < SLOTS; ++slot) {
        const int roleId = stateOf(formation, slot);
        const Json* row = slotRow(slot);
        const Json* role = roleId > 1 ? ownedRole(crew, roleId) : nullptr;
        if (!row || !role) continue;
        std::string key = rowText(*row, "attType");
        for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!attr.contains(key)) continue;
        const int own = role->value("total_attr", Json::object()).value(key, 0);
        attr[key] = attr[key].get<int>() + static_cast<int>(own * rowNumber(*row, "value"));
    }
    formation["attr"] = attr;
}

Json benchPush(const Json& formation) { return GameWorld::packet(MOD, ACT_BENCH, formation); }

Json activate(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int slot = command.payload.intOr("formationIndex", -1);
    Json& formation = formationOf(world, player);
    if (slot < 0 || slot >= SLOTS || !slotRow(slot)) return Json::array({GameWorld::hint("位置不存在")});
    if (stateOf(formation, slot) != 0) return Json::array({GameWorld::hint("该位置已激活")});
    for (int earlier = 0; earlier < slot; ++earlier)
        if (stateOf(formation, earlier) == 0) return Json::array({GameWorld::hint("请先激活上一个位置")});
    const int cost = rowInt(*slotRow(slot), "costItem", 1);
    // The bag is another feature of the player: using it can move the crew's record, so the
    // bench is read again afterwards.
    if (bagCount(world, player, benchItem()) < cost) return Json::array({GameWorld::hint("守护之泪不足")});
    changeBagItem(world, player, benchItem(), -cost);
    const bool held = nextRoll(world, player) < chanceOf(world, slot);
    if (!held) return Json::array({GameWorld::packet(MOD, ACT_ACTIVATE, {{"succ", 0}})});
    Json& activated = formationOf(world, player);
    activated["formStates"][std::size_t(slot)] = 1;
    return Json::array({GameWorld::packet(MOD, ACT_ACTIVATE, {{"succ", 1}}), benchPush(activated)});
}

// A member goes onto an activated slot, in place of whoever sat there; it leaves any other
// bench slot it held. A member of the fighting line-up stays there.
Json place(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const int slot = command.payload.intOr("formationIndex", -1);
    const int roleId = command.payload.intOr("roleId", -1);
    Json& crew = crewOf(world, player);
    Json& formation = formationOf(world, player);
    if (slot < 0 || slot >= SLOTS || stateOf(formation, slot) == 0)
        return Json::array({GameWorld::hint("该位置未激活")});
    if (roleId <= 1 || !ownedRole(crew, roleId)) return Json::array({GameWorld::hint("没有这名船员")});
    for (const Json& member : crew["members"])
        if (member.value("role_id", 0) == roleId) return Json::array({GameWorld::hint("该船员已在阵容中")});
    for (int other = 0; other < SLOTS; ++other)
        if (stateOf(formation, other) == roleId) formation["formStates"][std::size_t(other)] = 1;
    formation["formStates"][std::size_t(slot)] = roleId;
    sumBonus(world, player, formation);
    return Json::array({benchPush(formation)});
}

}  // namespace

void registerSubTeamCommands(GameWorld& world) {
    world.on(MOD, ACT_ACTIVATE, activate);
    world.on(MOD, ACT_PLACE, place);
}

}  // namespace devserver::world
