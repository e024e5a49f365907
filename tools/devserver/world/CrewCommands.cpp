// The crew bag (role module, action 1) and the line-up (team module): putting a member into a
// line-up position, another player's line-up, and the line-up order.
#include <algorithm>
#include <set>
#include <vector>

#include "devserver/world/CrewRoster.h"
#include "client/net/client/handlers/RoleProcessor.h"
#include "client/net/client/handlers/TeamProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/Equipment.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/Skills.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_ROLE = ModuleCodes::MOD_ROLE;
constexpr int MOD_TEAM = ModuleCodes::MOD_TEAM;
using TeamAct = actions::TeamProcessor;
constexpr int MAX_SLOTS = 8;

Json openBag(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const Json crew = crewOf(world, player);
    Json roles = Json::array();
    for (const Json& role : crew["roles"]) roles.push_back(shownRole(world, player, role));
    return Json::array({GameWorld::packet(MOD_ROLE, actions::RoleProcessor::ACT_OPEN_BAG,
                                          {{"roles", roles}, {"souls", crew["souls"]}})});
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
    const int position = command.payload.intOr("teamMember", -1);
    const int roleId = command.payload.intOr("role", -1);
    if (position < 0 || position >= MAX_SLOTS || static_cast<std::size_t>(position) > crew["members"].size())
        return Json::array({GameWorld::hint("阵容位置不存在")});
    const Json* role = ownedRole(crew, roleId);
    if (!role) return Json::array({GameWorld::hint("没有这名船员")});
    if (inLineUp(crew, roleId)) return Json::array({GameWorld::hint("该船员已在阵容中")});
    // Leaves the bench; the crew's record gains no member here, so the line-up held below stays.
    if (const auto formation = crew.find("formation"); formation != crew.end() && formation->is_object())
        if (const auto states = formation->find("formStates"); states != formation->end() && states->is_array())
            for (Json& state : *states)
                if (state.is_number() && state.get<int>() == roleId) state = 1;
    Json& members = crew["members"];
    const int replaced =
        static_cast<std::size_t>(position) < members.size() ? members[position].value("role_id", 0) : 0;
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
    // The member who left keeps only its own totals; the one who joined wears the position's.
    Json packets = wearChanged(world, *command.player, position);
    if (const Json* left = ownedRole(crew, replaced)) packets.push_back(rolePacket(world, *command.player, *left));
    return packets;
}

Json showTeam(GameWorld& world, Command& command) {
    const int serverId = command.payload.intOr("serverid", -1);
    const int playerId = command.payload.intOr("playerid", -1);
    Player* other = world.findPlayer(serverId, playerId);
    if (!other || !other->created) {
        // The development players of the arena ladders show their seeded line-ups.
        const Json arena = arenaTeamOf(world, serverId, playerId);
        return Json::array(
            {GameWorld::packet(MOD_TEAM, TeamAct::ACT_SHOW_TEAM, arena.is_null() ? Json::object() : arena)});
    }
    return Json::array({GameWorld::packet(MOD_TEAM, TeamAct::ACT_SHOW_TEAM, teamData(world, *other))});
}

// The new order must name every member of the line-up once.
Json rearrange(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // The features the order moves are made before a reference into the crew is taken.
    equipState(world, player);
    skillState(world, player);
    Json& crew = crewOf(world, player);
    const Json& list = command.payload.member("role_list");
    Json& members = crew["members"];
    if (!list.is_array() || list.size() != members.size()) return Json::array({GameWorld::hint("阵容数据错误")});
    Json ordered = Json::array();
    std::vector<int> moved;  // the former position of each member, in the new order
    std::set<int> seen;
    for (const Json& entry : list) {
        const int roleId = checkedInt(entry).value_or(-1);
        const auto it = std::find_if(members.begin(), members.end(),
                                     [roleId](const Json& m) { return m.value("role_id", 0) == roleId; });
        if (it == members.end() || !seen.insert(roleId).second) return Json::array({GameWorld::hint("阵容数据错误")});
        ordered.push_back(*it);
        moved.push_back(static_cast<int>(it - members.begin()));
    }
    members = ordered;
    // A member takes what it wears and holds to its new position: its pieces and skills name
    // positions, so they follow the member (its shells are listed with it).
    for (Json* pieces : {&equipState(world, player)["equips"], &skillState(world, player)["skills"]})
        for (Json& piece : *pieces) {
            const auto from = std::find(moved.begin(), moved.end(), piece.value("teamMember", -1));
            if (from != moved.end()) piece["teamMember"] = static_cast<int>(from - moved.begin());
        }
    return Json::array({GameWorld::packet(MOD_TEAM, TeamAct::ACT_REARRANGE_TEAM, {{"role_list", list}})});
}

}  // namespace

void registerCrewCommands(GameWorld& world) {
    world.on(MOD_ROLE, actions::RoleProcessor::ACT_OPEN_BAG, openBag);
    world.on(MOD_TEAM, TeamAct::ACT_CHANGE_ROLE, changeRole);
    world.on(MOD_TEAM, TeamAct::ACT_SHOW_TEAM, showTeam);
    world.on(MOD_TEAM, TeamAct::ACT_REARRANGE_TEAM, rearrange);
}

}  // namespace devserver::world
