#include "devserver/world/CrewRoster.h"
#include "devserver/world/WorldFeatures.h"

#include <algorithm>

#include "client/net/client/handlers/RoleProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/Equipment.h"
#include "devserver/world/Shells.h"
#include "devserver/world/Skills.h"

namespace devserver::world {

namespace {

Json emptyFormation() {
    return {{"open", 0}, {"attr", {{"hp", 0}, {"atk", 0}, {"def", 0}, {"mp", 0}}}, {"formStates", Json::array()}};
}

}  // namespace

namespace {

// The crew a player starts with: his lead character as the "Role" table makes a new member,
// alone in the line-up, unless the seed's "crew" gives more (a roster, a line-up, souls, a
// bench; a tester's development crew).
Json freshCrew(GameWorld& world, const Player& player) {
    const Json seed = world.seed().value("crew", Json::object());
    Json crew = {{"roles", Json::array()},
                 {"souls", seed.value("souls", Json::array())},
                 {"members", Json::array()},
                 {"formation", seed.value("formation", emptyFormation())}};
    if (player.roleId > 0) {
        // The seed's "newPlayer.role" (a test's lead of a given level or experience) goes over
        // the table's new member.
        Json lead = freshRole(player.roleId);
        lead.update(world.seed().value("newPlayer", Json::object()).value("role", Json::object()));
        lead["role_id"] = player.roleId;
        crew["roles"].push_back(std::move(lead));
    }
    for (const Json& role : seed.value("roster", Json::array()))
        if (role.value("role_id", 0) != player.roleId) crew["roles"].push_back(role);
    // A line-up entry of role 0 is the lead character; without a seeded line-up he stands alone.
    for (Json member : seed.value("lineUp", Json::array({Json{{"role_id", 0}}}))) {
        if (member.value("role_id", 0) == 0) member["role_id"] = player.roleId;
        if (!ownedRole(crew, member.value("role_id", 0))) continue;
        for (const char* list : {"skills", "equips", "spirits", "combines"})
            if (!member.contains(list)) member[list] = Json::array();
        crew["members"].push_back(member);
    }
    return crew;
}

// The player's crew for reading: the kept one, or a fresh one in scratch. Reading never adds
// the crew to the features, so it never moves another feature's member that a caller holds.
Json& crewView(GameWorld& world, Player& player, Json& scratch) {
    if (const auto it = player.features.find("crew"); it != player.features.end() && it->second.is_object())
        return it->second;
    scratch = freshCrew(world, player);
    return scratch;
}

}  // namespace

Json& crewOf(GameWorld& world, Player& player) {
    Json& crew = player.features["crew"];
    if (!crew.is_object()) crew = freshCrew(world, player);
    return crew;
}

Json crewCopy(GameWorld& world, Player& player) {
    Json scratch;
    return crewView(world, player, scratch);
}

Json* ownedRole(Json& crew, int roleId) {
    for (Json& role : crew["roles"])
        if (role.value("role_id", 0) == roleId) return &role;
    return nullptr;
}

int lineUpSize(GameWorld& world, Player& player) {
    Json scratch;
    return static_cast<int>(crewView(world, player, scratch)["members"].size());
}

namespace {

// The role with what a line-up position adds to its totals: the pieces worn there with their
// gems, and the shells its member holds (listed as heldShells lists them).
Json withWear(GameWorld& world, Player& player, Json role, int index, const Json& shells) {
    const Json worn = wornAttributes(world, player, index);
    const Json held = heldShellAttributes(shells);
    for (const Json* bonus : {&worn, &held})
        for (const auto& [attr, value] : bonus->items())
            role["total_attr"][attr] = role["total_attr"].value(attr, 0) + value.get<int>();
    return role;
}

// The line-up position of a crew member; -1 when it stands in none.
int positionOf(const Json& crew, int roleId) {
    const Json& members = crew["members"];
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].value("role_id", 0) == roleId) return static_cast<int>(i);
    return -1;
}

}  // namespace

Json shownRole(GameWorld& world, Player& player, const Json& role) {
    const Json crew = crewCopy(world, player);
    const int index = positionOf(crew, role.value("role_id", 0));
    if (index < 0) return role;
    const Json slots = crew["members"][static_cast<std::size_t>(index)].value("spirits", Json::array());
    return withWear(world, player, role, index, heldShells(world, player, slots, index));
}

Json rolePacket(GameWorld& world, Player& player, const Json& role) {
    return GameWorld::packet(ModuleCodes::MOD_ROLE, actions::RoleProcessor::ACT_QUERY_ROLE_INFO,
                             shownRole(world, player, role));
}

Json wearChanged(GameWorld& world, Player& player, int index) {
    Json packets = Json::array();
    const Json member = lineUpMember(world, player, index);
    if (member.empty()) return packets;
    packets.push_back(
        GameWorld::packet(ModuleCodes::MOD_ROLE, actions::RoleProcessor::ACT_QUERY_ROLE_INFO, member["role"]));
    packets.push_back(GameWorld::packet(ModuleCodes::MOD_TEAM, actions::TeamProcessor::ACT_UPDATE_MEMBER, member));
    return packets;
}

Json lineUpMember(GameWorld& world, Player& player, int index) {
    // The worn pieces first: the equipment feature may add its own member to the features.
    Json equips = wornEquips(world, player, index);
    Json skills = heldSkills(world, player, index);
    Json scratch;
    Json& crew = crewView(world, player, scratch);
    const std::size_t position = static_cast<std::size_t>(index);
    if (index < 0 || position >= crew["members"].size()) return Json::object();
    const Json member = crew["members"][position];
    const int roleId = member.value("role_id", 0);
    const Json* role = ownedRole(crew, roleId);
    const Json shells = heldShells(world, player, member.value("spirits", Json::array()), index);
    // The member as every page shows it and fights it: its totals with what it wears.
    Json out = {{"teamMember", static_cast<int>(position)},
                {"total_shenjia", member.value("total_shenjia", role ? role->value("shenjia", 0) : 0)},
                {"role", role ? withWear(world, player, *role, index, shells) : Json{{"role_id", roleId}}},
                {"combines", member.value("combines", Json::array())}};
    out["spirits"] = shells;
    out["skills"] = std::move(skills);
    out["equips"] = std::move(equips);
    return out;
}

Json teamData(GameWorld& world, Player& player) {
    Json members = Json::array();
    for (int i = 0; i < lineUpSize(world, player); ++i) members.push_back(lineUpMember(world, player, i));
    Json scratch;
    const Json formation = crewView(world, player, scratch)["formation"];
    return {{"teamid", player.playerId}, {"serverId", player.serverId},         {"playerId", player.playerId},
            {"members", members},        {"chengJiu", titlesOf(world, player)}, {"formation", formation}};
}

Json teamRes(GameWorld& world, Player& player) {
    Json team = teamData(world, player);
    return {{"name", player.record.value("name", "")},
            {"level", player.record.value("level", 1)},
            {"team_capacity", world.seed().value("newPlayer", Json::object()).value("teamCapacity", 3)},
            {"team", team},
            {"chengJiu", titlesOf(world, player)},
            {"formation", team["formation"]}};
}

Json* soulOf(Json& crew, int soulId) {
    for (Json& soul : crew["souls"])
        if (soul.value("id", 0) == soulId) return &soul;
    return nullptr;
}

void setSouls(GameWorld& world, Player& player, int soulId, int count) {
    Json& crew = crewOf(world, player);
    Json& souls = crew["souls"];
    if (count <= 0) {
        souls.erase(
            std::remove_if(souls.begin(), souls.end(), [soulId](const Json& s) { return s.value("id", 0) == soulId; }),
            souls.end());
    } else if (Json* soul = soulOf(crew, soulId)) {
        (*soul)["count"] = count;
    } else {
        souls.push_back({{"id", soulId}, {"count", count}});
    }
    world.push(player, GameWorld::packet(ModuleCodes::MOD_ROLE, actions::RoleProcessor::ACT_QUERY_SOUL_INFO,
                                         {{"id", soulId}, {"count", std::max(0, count)}}));
}

Json freshRole(int roleId) {
    const Json* row = rowOf(datSheet("Role", "Role"), roleId);
    auto base = [row](const char* key) { return row ? rowInt(*row, key) : 0; };
    return {{"role_id", roleId},
            {"level", 1},
            {"skill_level", 0},
            {"exp", 0},
            {"potential", 0},
            {"shenjia", base("price")},
            {"cengci", 0},
            {"potentialOfTea", 0},
            {"biguan_level", 0},
            {"train_attr", {{"hp", 0}, {"atk", 0}, {"def", 0}, {"mp", 0}}},
            {"total_attr", {{"hp", base("hp")}, {"atk", base("atk")}, {"def", base("def")}, {"mp", base("mp")}}}};
}

}  // namespace devserver::world
