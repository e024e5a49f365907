#pragma once

#include <cstdint>
#include <string>

#include "devserver/world/GameWorld.h"

// What the guild feature's command files share: the guilds of the world (kept for the whole
// world with its chat), their members and events, and joining a guild.
namespace devserver::world::guild {

inline constexpr const char* FEATURE = "guild";
inline constexpr const char* TABLE = "Banghui";

inline constexpr int POST_TRAINEE = 0;
inline constexpr int POST_LEADER = 1;
inline constexpr int POST_VICE = 2;
inline constexpr int POST_ELITE = 3;
inline constexpr int POST_MEMBER = 4;
inline constexpr std::int64_t TRAINEE_MS = 24LL * 3600 * 1000;
inline constexpr int EVENT_JOINED = 5;
inline constexpr int EVENT_LEFT = 6;

// A refusal: the protocol's hint line alone.
Json refuse(const std::string& text);

// The guilds of the world: made from the seed the first time a command needs them.
Json& guilds(GameWorld& world);
Json* guildById(GameWorld& world, int id);
bool isMember(const Json& member, int serverId, int playerId);
const Json* memberOf(const Json& guild, int serverId, int playerId);
Json* memberOf(Json& guild, int serverId, int playerId);
// The player's guild, or null.
Json* guildOf(GameWorld& world, const Player& player);
// A trainee becomes a regular member a day after he joined.
void promoteTrainees(GameWorld& world, Json& guild);
// The guild level's row of the table ("levelup"); an empty object for a level it lacks.
const Json& levelRow(int level);
int memberLimit(const Json& guild);

// A new event first in the guild's list (which keeps the latest few).
void addEvent(GameWorld& world, Json& guild, int type, const std::string& name, const std::string& other = "",
              int value = 0);
// The guild's events as the client is sent them, their ages in seconds; only those of `type`
// unless it is 0.
Json shownEvents(GameWorld& world, const Json& guild, int type = 0);

// The player's open applications (guild ids).
Json& applications(Player& player);
Json newMember(const Player& player, int rank, std::int64_t nowMs);
// The player joins a guild: his applications go, the guild gains him and its event.
void join(GameWorld& world, Player& player, Json& guild, int rank);
Json guildIdPacket(int id);
// Tells a member of the world (when he is a player) that his guild changed.
void tellGuildId(GameWorld& world, int serverId, int playerId, int id);

}  // namespace devserver::world::guild
