/*
 * Keeps the guilds as one JSON document in the world's shared state and gives the guild commands
 * their lookups, event log and joining step. The first call to guilds() builds that document from
 * the seed; guildById, guildOf and join go through it, so they work on the same live objects. A
 * player's own applications lie apart, in his features under the same key. Times are stored as
 * absolute milliseconds and turned into ages when events are shown.
 */
#include "devserver/world/GuildWorld.h"

#include <algorithm>

#include "client/net/client/handlers/BanghuiProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"

namespace devserver::world::guild {

namespace {

constexpr int MOD = ModuleCodes::MOD_BANGHUI;
using Act = actions::BanghuiProcessor;
constexpr std::size_t KEPT_EVENTS = 20;

}  // namespace

Json refuse(const std::string& text) { return Json::array({GameWorld::hint(text)}); }

// The guilds of the world: made from the seed the first time a command needs them.
Json& guilds(GameWorld& world) {
    Json& state = world.shared(FEATURE);
    // Once the array exists it is returned as it stands, so later changes to guilds are not
    // overwritten by the seed.
    if (state.is_object() && state["guilds"].is_array()) return state["guilds"];
    const Json seed = world.seed().value(FEATURE, Json::object());
    state = Json::object();
    state["nextId"] = seed.value("firstId", 1);
    state["guilds"] = Json::array();
    for (Json guild : seed.value("guilds", Json::array())) {
        if (!guild.is_object()) continue;
        guild["seeded"] = true;
        guild["createdAtMs"] = world.nowMs();
        // An event seeded with secondsAgo 90 is stamped 90,000 ms before now, so its shown age
        // goes on growing from 90 seconds.
        for (Json& event : guild["events"]) event["atMs"] = world.nowMs() - event.value("secondsAgo", 0LL) * 1000;
        for (Json& member : guild["members"]) {
            // Backdated by the full trainee period, so a seeded trainee already qualifies at the
            // first promoteTrainees call.
            member["joinedAt"] = world.nowMs() - TRAINEE_MS;
            // Unlike joinedAt, last_login is in whole seconds; newMember keeps the same two units.
            member["last_login"] = world.nowMs() / 1000 - member.value("lastLoginAgo", 0LL);
        }
        if (!guild.contains("applicants")) guild["applicants"] = Json::array();
        // Keeps nextId above every seeded id: with firstId 1 and guilds 3 and 7 it goes 1, 4, 8.
        state["nextId"] = std::max(state["nextId"].get<int>(), guild.value("id", 0) + 1);
        state["guilds"].push_back(std::move(guild));
    }
    return state["guilds"];
}

// The pointer leads into the shared array, so don't hold it across adding or removing a guild.
Json* guildById(GameWorld& world, int id) {
    for (Json& guild : guilds(world))
        if (guild.value("id", 0) == id) return &guild;
    return nullptr;
}

bool isMember(const Json& member, int serverId, int playerId) {
    return member.value("server_id", 0) == serverId && member.value("player_id", 0) == playerId;
}

const Json* memberOf(const Json& guild, int serverId, int playerId) {
    const auto members = guild.find("members");
    // A const object can't be indexed by a missing key, hence the find; a guild without a member
    // array simply has no members.
    if (members == guild.end() || !members->is_array()) return nullptr;
    for (const Json& member : *members)
        if (isMember(member, serverId, playerId)) return &member;
    return nullptr;
}

Json* memberOf(Json& guild, int serverId, int playerId) {
    return const_cast<Json*>(memberOf(static_cast<const Json&>(guild), serverId, playerId));
}

// The player's guild, or null.
Json* guildOf(GameWorld& world, const Player& player) {
    for (Json& guild : guilds(world))
        if (memberOf(guild, player.serverId, player.playerId)) return &guild;
    return nullptr;
}

// A trainee becomes a regular member a day after he joined.
void promoteTrainees(GameWorld& world, Json& guild) {
    // A missing joinedAt counts as now, which gives an elapsed time of 0 and leaves the trainee as
    // he is; a missing rank counts as a regular member.
    for (Json& member : guild["members"])
        if (member.value("rank", POST_MEMBER) == POST_TRAINEE &&
            world.nowMs() - member.value("joinedAt", world.nowMs()) >= TRAINEE_MS)
            member["rank"] = POST_MEMBER;
}

const Json& levelRow(int level) {
    // Static, so the returned reference outlives the call.
    static const Json none = Json::object();
    const Json* row = rowOf(datSheet(TABLE, "levelup"), std::to_string(level));
    return row ? *row : none;
}

// A guild without a level counts as level 1; a level without a row gives a limit of 0.
int memberLimit(const Json& guild) { return rowInt(levelRow(guild.value("level", 1)), "memberLimit", 0); }

void addEvent(GameWorld& world, Json& guild, int type, const std::string& name, const std::string& other, int value) {
    Json& events = guild["events"];
    if (!events.is_array()) events = Json::array();
    events.insert(
        events.begin(),
        Json{{"memberName", name}, {"otherName", other}, {"type", type}, {"value", value}, {"atMs", world.nowMs()}});
    // The newest event stands first, so cutting the tail drops the oldest: a 21st event pushes out
    // the one at index 20.
    if (events.size() > KEPT_EVENTS)
        events.erase(events.begin() + static_cast<std::ptrdiff_t>(KEPT_EVENTS), events.end());
}

Json shownEvents(GameWorld& world, const Json& guild, int type) {
    Json out = Json::array();
    for (const Json& event : guild.value("events", Json::array())) {
        if (type != 0 && event.value("type", 0) != type) continue;
        // Works on a copy, since the stored event must keep its atMs for later queries.
        Json shown = event;
        shown.erase("atMs");
        shown.erase("secondsAgo");
        // Whole seconds, rounded down (1,999 ms gives 1), and never below 0 if the stamp lies
        // ahead of the clock.
        shown["seconds"] = std::max<std::int64_t>(0, (world.nowMs() - event.value("atMs", world.nowMs())) / 1000);
        out.push_back(std::move(shown));
    }
    return out;
}

Json& applications(Player& player) {
    Json& state = player.features[FEATURE];
    if (!state.is_object()) state = Json::object();
    if (!state["applied"].is_array()) state["applied"] = Json::array();
    return state["applied"];
}

Json guildIdPacket(int id) { return GameWorld::packet(MOD, Act::ACT_BANG_ID, {{"value", id}}); }

// Tells a member of the world (when he is a player) that his guild changed.
void tellGuildId(GameWorld& world, int serverId, int playerId, int id) {
    if (Player* other = world.findPlayer(serverId, playerId)) world.push(*other, guildIdPacket(id));
}

Json newMember(const Player& player, int rank, std::int64_t nowMs) {
    return {{"server_id", player.serverId},
            {"player_id", player.playerId},
            {"name", player.record.value("name", "")},
            {"rank", rank},
            {"level", player.record.value("level", 1)},
            {"arena_rank", 0},
            {"total_contrib", 0},
            {"last_login", nowMs / 1000},
            {"joinedAt", nowMs}};
}

// The player joins a guild: his applications go, the guild gains him and its event.
void join(GameWorld& world, Player& player, Json& guild, int rank) {
    // Capacity and existing membership are not looked at here; the caller settles both before
    // joining.
    guild["members"].push_back(newMember(player, rank, world.nowMs()));
    addEvent(world, guild, EVENT_JOINED, player.record.value("name", ""));
    applications(player) = Json::array();
    for (Json& other : guilds(world)) {
        Json& applicants = other["applicants"];
        // Erasing yields the iterator to the next applicant, so the loop steps forward only when
        // it keeps one.
        for (auto it = applicants.begin(); it != applicants.end();)
            it = isMember(*it, player.serverId, player.playerId) ? applicants.erase(it) : it + 1;
    }
}

}  // namespace devserver::world::guild
