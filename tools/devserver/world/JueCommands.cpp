// The aura ("霸气", module 14): four team-wide attributes, each with a level and the vigour
// gathered towards the next; an upgrade consumes free crew members and souls for vigour by
// their quality, and walks the "Jue" table's requirements. The top of the table is a level
// whose requirement is not positive: vigour stops there.
#include <algorithm>
#include <limits>
#include <map>
#include <string>

#include "devserver/world/CrewRoster.h"
#include "devserver/world/DatTables.h"
#include "client/net/client/handlers/JueProcessor.h"
#include "client/net/client/handlers/RoleProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

constexpr int MOD_JUE = ModuleCodes::MOD_JUE;
constexpr int MOD_ROLE = ModuleCodes::MOD_ROLE;
using Act = actions::JueProcessor;
// Dividing an id by this tells souls from members: 11000001 / 1000000 is 11, a soul, and
// subtracting the offset gives 10000001, the role whose quality prices it.
constexpr int SOUL_OFFSET = 1000000;
constexpr const char* ATTRS[] = {"hp", "mp", "atk", "def"};
// Vigour by quality (1 the best) for a consumed member and for one soul.
constexpr int ROLE_VIGOUR[] = {0, 72, 27, 6, 1};
// Both tables are indexed by the result of quality(), so slot 0 must stay: it prices a role
// without a usable grade at nothing.
constexpr int SOUL_VIGOUR[] = {0, 4, 3, 2, 1};

// Returns a reference into the player's features, so edits through it change the player's state.
// Anything there that is not an object is replaced by four entries at level 0.
Json& jueOf(Player& player) {
    Json& jue = player.features["jue"];
    if (!jue.is_object()) {
        jue = Json::object();
        for (const char* attr : ATTRS) jue[attr] = {{"attr", attr}, {"level", 0}, {"vigour", 0}};
    }
    return jue;
}

// A level without a row yields 0, which upgrade() treats like the top of the table.
int requirement(int level) {
    const Json* row = rowOf(datSheet("Jue", "Jue"), level);
    return row ? rowInt(*row, "req_vig") : 0;
}

// Grades outside 1 to 4 become 0, which keeps the result a valid index into the five-slot vigour
// tables.
int quality(int roleId) {
    const Json* row = rowOf(datSheet("Role", "Role"), roleId);
    const int apt = row ? rowInt(*row, "apt") : 0;
    return apt >= 1 && apt <= 4 ? apt : 0;
}

// A member counts as busy if listed under "members" or placed in the formation. Absent parts read
// as empty, and formation slots that hold no number are skipped before the conversion to int.
bool busy(const Json& crew, int roleId) {
    for (const Json& member : crew.value("members", Json::array()))
        if (member.value("role_id", 0) == roleId) return true;
    for (const Json& state : crew.value("formation", Json::object()).value("formStates", Json::array()))
        if (state.is_number() && state.get<int>() == roleId) return true;
    return false;
}

Json list(GameWorld&, Command& command) {
    Json& jue = jueOf(*command.player);
    Json entries = Json::array();
    for (const char* attr : ATTRS) entries.push_back(jue[attr]);
    return Json::array({GameWorld::packet(MOD_JUE, Act::ACT_QUERY_JUE_INFO, {{"juelist", entries}})});
}

// Works in two passes over the picks: the first validates and sums the vigour, the second
// consumes. A refusal can therefore return at any point of the first pass with the crew untouched.
Json upgrade(GameWorld& world, Command& command) {
    Player& player = *command.player;
    const Payload& p = command.payload;
    const std::string attr = p.text("jue");
    Json& jue = jueOf(player);
    // Also ensures that the later jue[attr] finds an existing entry and does not create one under
    // a name the client made up.
    if (!jue.contains(attr)) return Json::array({GameWorld::hint("霸气类型错误")});
    const Json roles = p.has("roles") ? p.member("roles") : Json::object();
    if (!roles.is_object()) return Json::array({GameWorld::hint("参数错误")});
    Json& crew = crewOf(world, player);
    // Every pick is checked before anything is consumed.
    // Keys that name one id twice ("11000001" and "011000001") count as one pick.
    std::map<int, int> picks;  // id -> count
    int vigour = 0;
    for (const auto& [key, value] : roles.items()) {
        const std::optional<int> id = checkedInt(Json(key)), count = checkedInt(value);
        // The limit is tested by subtraction because adding first could itself overflow. Looking
        // up picks[*id] inserts a 0 for a new id, which the next line then raises.
        if (!id || !count || *count <= 0 || picks[*id] > std::numeric_limits<int>::max() - *count)
            return Json::array({GameWorld::hint("参数错误")});
        picks[*id] += *count;
    }
    for (const auto& [id, count] : picks) {
        if (id / SOUL_OFFSET == 11) {
            int held = 0;
            for (const Json& soul : crew["souls"])
                if (soul.value("id", 0) == id) held = soul.value("count", 0);
            if (held < count) return Json::array({GameWorld::hint("灵魂数量不足")});
            // Three souls of quality 2 give 3 * 3 = 9.
            vigour += SOUL_VIGOUR[quality(id - SOUL_OFFSET)] * count;
        } else {
            // A member is unique, so a count other than 1 is refused, including two spellings of
            // one id that were summed to 2.
            if (!ownedRole(crew, id) || count != 1) return Json::array({GameWorld::hint("没有这名船员")});
            if (busy(crew, id)) return Json::array({GameWorld::hint("出战中的船员不能消耗")});
            vigour += ROLE_VIGOUR[quality(id)];
        }
    }
    for (const auto& pick : picks) {
        const int id = pick.first, count = pick.second;
        if (id / SOUL_OFFSET == 11) {
            Json& souls = crew["souls"];
            int left = 0;
            for (Json& soul : souls)
                if (soul.value("id", 0) == id) {
                    left = soul.value("count", 0) - count;
                    soul["count"] = left;
                }
            // A used-up soul loses its entry altogether; the client still hears of it through the
            // push below, with count 0.
            if (left <= 0)
                souls.erase(
                    std::remove_if(souls.begin(), souls.end(), [id](const Json& s) { return s.value("id", 0) == id; }),
                    souls.end());
            world.push(player, GameWorld::packet(MOD_ROLE, actions::RoleProcessor::ACT_QUERY_SOUL_INFO,
                                                 {{"id", id}, {"count", std::max(0, left)}}));
        } else {
            Json& all = crew["roles"];
            all.erase(
                std::remove_if(all.begin(), all.end(), [id](const Json& r) { return r.value("role_id", 0) == id; }),
                all.end());
        }
    }
    Json& entry = jue[attr];
    int level = entry.value("level", 0);
    int gathered = entry.value("vigour", 0) + vigour;
    // One upgrade may climb several levels, so the requirement is read again after each. With
    // requirements of 100 and then 150, 270 gathered gives two levels and leaves 20. Without need
    // > 0 the loop would never end on a requirement of 0.
    for (int need = requirement(level); need > 0 && gathered >= need; need = requirement(level)) {
        gathered -= need;
        ++level;
    }
    entry["level"] = level;
    entry["vigour"] = gathered;
    return Json::array({GameWorld::packet(MOD_JUE, Act::ACT_UPGRADE_JUE, entry)});
}

}  // namespace

void registerJueCommands(GameWorld& world) {
    world.on(MOD_JUE, Act::ACT_QUERY_JUE_INFO, list);
    world.on(MOD_JUE, Act::ACT_UPGRADE_JUE, upgrade);
}

}  // namespace devserver::world
