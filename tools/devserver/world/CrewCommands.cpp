// The crew bag (role module, action 1) and the line-up (team module): putting a member into a
// line-up position, another player's line-up, and the line-up order.
#include <algorithm>
#include <set>

#include "devserver/world/CrewRoster.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_ROLE = 8;
constexpr int MOD_TEAM = 9;
constexpr int MAX_SLOTS = 8;

int intOf(const Json& payload, const char* key, int fallback = -1) {
    if (!payload.is_object()) return fallback;
    const auto it = payload.find(key);
    if (it == payload.end()) return fallback;
    if (it->is_number()) return it->get<int>();
    if (it->is_string()) {
        try {
            return std::stoi(it->get<std::string>());
        } catch (...) {
            return fallback;
        }
    }
    return fallback;
}

Json openBag(GameWorld& world, Command& command) {
    Json& crew = crewOf(world, *command.player);
    return Json::array({GameWorld::packet(MOD_ROLE, 1, {{"roles", crew["roles"]}, {"souls", crew["souls"]}})});
}

bool inLineUp(const Json& crew, int roleId) {
    for (const Json& member : crew["members"])
        if (member.value("role_id", 0) == roleId) return true;
    return false;
}

// A member joins the line-up at a position: it takes an open position at the end, or replaces
// the member there, who keeps nothing of the slot but leaves its skills and equipment on it.
Json changeRole(GameWorld& world, Command& command) {
    Json& crew = crewOf(world, *command.player);
    const int position = intOf(command.payload, "teamMember");
    const int roleId = intOf(command.payload, "role");
    Json& members = crew["members"];
    if (position < 0 || position >= MAX_SLOTS || static_cast<std::size_t>(position) > members.size())
        return Json::array({GameWorld::hint("阵容位置不存在")});
    const Json* role = ownedRole(crew, roleId);
    if (!role) return Json::array({GameWorld::hint("没有这名船员")});
    if (inLineUp(crew, roleId)) return Json::array({GameWorld::hint("该船员已在阵容中")});
    for (Json& state : crew["formation"]["formStates"])
        if (state.is_number() && state.get<int>() == roleId) state = 1;
    if (static_cast<std::size_t>(position) == members.size()) {
        members.push_back({{"role_id", roleId},
                           {"skills", Json::array()},
                           {"equips", Json::array()},
                           {"spirits", Json::array()},
                           {"combines", Json::array()}});
    } else {
        members[position]["role_id"] = roleId;
        members[position].erase("total_shenjia");
        members[position]["combines"] = Json::array();
    }
    return Json::array({GameWorld::packet(MOD_TEAM, 1, lineUpMember(world, *command.player, position))});
}

Json showTeam(GameWorld& world, Command& command) {
    const int serverId = intOf(command.payload, "serverid");
    const int playerId = intOf(command.payload, "playerid");
    Player* other = world.findPlayer(serverId, playerId);
    if (!other || !other->created) {
        // The development players of the arena ladders show their seeded line-ups.
        const Json arena = arenaTeamOf(world, serverId, playerId);
        return Json::array({GameWorld::packet(MOD_TEAM, 5, arena.is_null() ? Json::object() : arena)});
    }
    return Json::array({GameWorld::packet(MOD_TEAM, 5, teamData(world, *other))});
}

// The new order must name every member of the line-up once.
Json rearrange(GameWorld& world, Command& command) {
    Json& crew = crewOf(world, *command.player);
    const Json list = command.payload.is_object() ? command.payload.value("role_list", Json()) : Json();
    Json& members = crew["members"];
    if (!list.is_array() || list.size() != members.size()) return Json::array({GameWorld::hint("阵容数据错误")});
    Json ordered = Json::array();
    std::set<int> seen;
    for (const Json& entry : list) {
        const int roleId = entry.is_number() ? entry.get<int>() : -1;
        const auto it = std::find_if(members.begin(), members.end(),
                                     [roleId](const Json& m) { return m.value("role_id", 0) == roleId; });
        if (it == members.end() || !seen.insert(roleId).second) return Json::array({GameWorld::hint("阵容数据错误")});
        ordered.push_back(*it);
    }
    members = ordered;
    return Json::array({GameWorld::packet(MOD_TEAM, 7, {{"role_list", list}})});
}

}  // namespace

void registerCrewCommands(GameWorld& world) {
    world.on(MOD_ROLE, 1, openBag);
    world.on(MOD_TEAM, 2, changeRole);
    world.on(MOD_TEAM, 5, showTeam);
    world.on(MOD_TEAM, 7, rearrange);
}

}  // namespace devserver::world
