#include "devserver/world/CrewRoster.h"

#include "devserver/world/Equipment.h"

namespace devserver::world {

namespace {

Json leadRole(GameWorld& world, const Player& player) {
    Json role = world.seed().value("newPlayer", Json::object()).value("role", Json::object());
    role["role_id"] = player.roleId;
    return role;
}

Json emptyFormation() {
    return {{"open", 0}, {"attr", {{"hp", 0}, {"atk", 0}, {"def", 0}, {"mp", 0}}}, {"formStates", Json::array()}};
}

}  // namespace

Json& crewOf(GameWorld& world, Player& player) {
    Json& crew = player.features["crew"];
    if (crew.is_object()) return crew;
    const Json seed = world.seed().value("crew", Json::object());
    crew = {{"roles", Json::array()}, {"souls", seed.value("souls", Json::array())}, {"members", Json::array()},
            {"formation", seed.value("formation", emptyFormation())}};
    if (player.roleId > 0) crew["roles"].push_back(leadRole(world, player));
    for (const Json& role : seed.value("roster", Json::array()))
        if (role.value("role_id", 0) != player.roleId) crew["roles"].push_back(role);
    // A line-up entry of role 0 is the lead character.
    for (Json member : seed.value("lineUp", Json::array())) {
        if (member.value("role_id", 0) == 0) member["role_id"] = player.roleId;
        if (!ownedRole(crew, member.value("role_id", 0))) continue;
        for (const char* list : {"skills", "equips", "spirits", "combines"})
            if (!member.contains(list)) member[list] = Json::array();
        crew["members"].push_back(member);
    }
    return crew;
}

Json* ownedRole(Json& crew, int roleId) {
    for (Json& role : crew["roles"])
        if (role.value("role_id", 0) == roleId) return &role;
    return nullptr;
}

int lineUpSize(GameWorld& world, Player& player) { return static_cast<int>(crewOf(world, player)["members"].size()); }

Json lineUpMember(GameWorld& world, Player& player, int index) {
    Json& crew = crewOf(world, player);
    const std::size_t position = static_cast<std::size_t>(index);
    if (index < 0 || position >= crew["members"].size()) return Json::object();
    Json& member = crew["members"][position];
    const int roleId = member.value("role_id", 0);
    const Json* role = ownedRole(crew, roleId);
    Json out = {{"teamMember", static_cast<int>(position)},
                {"total_shenjia", member.value("total_shenjia", role ? role->value("shenjia", 0) : 0)},
                {"role", role ? *role : Json{{"role_id", roleId}}},
                {"combines", member.value("combines", Json::array())}};
    for (const char* list : {"skills", "spirits"}) {
        Json items = member.value(list, Json::array());
        for (Json& item : items) item["teamMember"] = index;
        out[list] = items;
    }
    out["equips"] = wornEquips(world, player, index);
    return out;
}

Json teamData(GameWorld& world, Player& player) {
    Json& crew = crewOf(world, player);
    Json members = Json::array();
    for (int i = 0; i < lineUpSize(world, player); ++i) members.push_back(lineUpMember(world, player, i));
    return {{"teamid", player.playerId},
            {"serverId", player.serverId},
            {"playerId", player.playerId},
            {"members", members},
            {"chengJiu", Json::array()},
            {"formation", crew["formation"]}};
}

Json teamRes(GameWorld& world, Player& player) {
    Json team = teamData(world, player);
    return {{"name", player.record.value("name", "")},
            {"level", player.record.value("level", 1)},
            {"team_capacity", world.seed().value("newPlayer", Json::object()).value("teamCapacity", 3)},
            {"team", team},
            {"chengJiu", Json::array()},
            {"formation", team["formation"]}};
}

}  // namespace devserver::world
