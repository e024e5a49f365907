// The guild's own affairs (module 34): applications (the seed's development players apply to
// every guild now and then; the leader or a vice-leader admits within the member limit or
// rejects), the daily construction (plain or for gold, once a day per member, growing the
// guild's experience and level with an event line), and the guild's rock-paper-scissors
// contest: one member holds the defender's seat for a round on the timed activities' clock, the others
// challenge his hand, each member has a few plays a day, development members take a free seat
// and challenge a player's with hands drawn by round, and the outcomes go to the record.
#include <algorithm>
#include <cstdint>
#include <string>

#include "client/net/client/handlers/BanghuiProcessor.h"
#include "devserver/world/Bag.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"
#include "devserver/world/GuildWorld.h"
#include "devserver/world/LocalTime.h"
#include "devserver/world/SeededDraw.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

using namespace guild;
constexpr int MOD = ModuleCodes::MOD_BANGHUI;
using Act = actions::BanghuiProcessor;

constexpr int EVENT_BUILT = 1;
constexpr int EVENT_BUILT_GOLD = 2;
constexpr int EVENT_CAIQUAN = 7;
// The bag call takes these negative ids where an item id would stand, so gold, silver and real
// items all move through changeBagItem.
constexpr long long GOLD = -1;
constexpr long long SILVER = -2;
constexpr int CAIQUAN_LEVEL = 2;
// Fallback gains, used when the contrib row or its exp is missing from the data table; a value in
// the table goes before them.
constexpr int PLAIN_EXP = 100;
constexpr int GOLD_EXP = 300;
constexpr int DEFAULT_PLAYS = 2;
constexpr int TOP_PRIZE = 4;
// Counted on the activities' clock like the other contest times, so a seat asked for at T is held
// until T + 60000.
constexpr std::int64_t RESERVE_MS = 60 * 1000;
// Limits the redraws in settle. With three hands about one draw in three repeats the defender's,
// so eight repeats in a row are rare, yet the loop still has a sure end.
constexpr int DRAW_TRIES = 8;

// Gives a shared empty object when the seed has no section for guilds, so callers can chain
// value() with their defaults and need no null check.
const Json& guildSeed(GameWorld& world) {
    static const Json none = Json::object();
    const Json& seed = world.seed();
    const auto it = seed.find(FEATURE);
    return it != seed.end() && it->is_object() ? *it : none;
}

// For writing: it creates the player's section, or replaces one that is not an object. The readers
// builtToday and playsUsed go through featureObject instead.
Json& playerState(Player& player) {
    Json& state = player.features[FEATURE];
    if (!state.is_object()) state = Json::object();
    return state;
}

// The post is read from the member list at each call, so a change of rank or a removal counts from
// the very next command.
bool leads(const Json& guild, const Player& player) {
    const Json* me = memberOf(guild, player.serverId, player.playerId);
    const int post = me ? me->value("rank", -1) : -1;
    return post == POST_LEADER || post == POST_VICE;
}

// --- applications ---

Json shownApplicant(const Json& applicant) {
    // Copies a fixed set of keys, so whatever else the stored entry holds stays on the server. A
    // missing key is filled with the number 0.
    Json out = Json::object();
    for (const char* key :
         {"server_id", "player_id", "name", "rank", "level", "arena_rank", "total_contrib", "last_login"})
        out[key] = applicant.value(key, Json(0));
    // The filler above is a number, and a name must remain text: admit later reads it with a
    // string default, which throws when the stored value is a number.
    if (!out["name"].is_string()) out["name"] = "";
    return out;
}

// Membership is recorded in the guilds' own member lists, so the answer takes a walk through every
// guild. It works alike for players and development members.
bool inAnyGuild(GameWorld& world, int serverId, int playerId) {
    for (const Json& other : guilds(world))
        if (memberOf(other, serverId, playerId)) return true;
    return false;
}

// The seed's development players whose time since the guild's founding has come apply, each
// once to each guild, while they are in none.
void refreshApplicants(GameWorld& world, Json& guild) {
    Json& applicants = guild["applicants"];
    if (!applicants.is_array()) applicants = Json::array();
    Json& seen = guild["seenApplicants"];
    if (!seen.is_array()) seen = Json::array();
    // Real time since the founding, in milliseconds. An applicant with applyAfterSec 600 is due
    // once this reaches 600000. A guild without createdAtMs counts from 0, which makes its
    // applicants due at once.
    const std::int64_t since = world.nowMs() - guild.value("createdAtMs", std::int64_t{0});
    for (const Json& applicant : guildSeed(world).value("applicants", Json::array())) {
        const int serverId = applicant.value("server_id", 0), playerId = applicant.value("player_id", 0);
        if (since < applicant.value("applyAfterSec", std::int64_t{0}) * 1000) continue;
        if (std::find(seen.begin(), seen.end(), Json(playerId)) != seen.end()) continue;
        // This check comes before the applicant is noted as seen, so one who is in a guild today
        // can still apply here after he has left it.
        if (inAnyGuild(world, serverId, playerId)) continue;
        // The note stays after the application is gone. It is what keeps a rejected development
        // player from turning up again at the next refresh.
        seen.push_back(playerId);
        Json shown = shownApplicant(applicant);
        shown["rank"] = POST_TRAINEE;
        // Logins are kept in seconds while the world's clock gives milliseconds.
        shown["last_login"] = world.nowMs() / 1000;
        applicants.push_back(std::move(shown));
    }
}

Json applyList(GameWorld& world, Player& player, Json& guild) {
    // Applicants arrive when someone looks, not by a timer. Refreshing here also makes sure that
    // the applicants array exists before the loop reads it.
    refreshApplicants(world, guild);
    Json members = Json::array();
    for (const Json& applicant : guild["applicants"]) members.push_back(shownApplicant(applicant));
    const Json* me = memberOf(guild, player.serverId, player.playerId);
    return GameWorld::packet(MOD, Act::ACT_APPLY_LIST,
                             {{"myrank", me ? me->value("rank", 0) : 0}, {"members", std::move(members)}});
}

// Any member may look at the list. The right to decide is checked in accept, reject and rejectAll,
// and myrank tells the client the viewer's own post.
Json applicationList(GameWorld& world, Command& command) {
    Json* guild = guildOf(world, *command.player);
    if (!guild) return refuse("你还没有联盟");
    return Json::array({applyList(world, *command.player, *guild)});
}

// Drops the applicant from the guild's list and, when he is a player, the guild from his.
void dropApplicant(GameWorld& world, Json& guild, int serverId, int playerId) {
    // Erasing yields the iterator of the next entry, so the loop steps on only when nothing was
    // erased. Every matching entry goes, and an id that is not listed changes nothing.
    Json& applicants = guild["applicants"];
    for (auto it = applicants.begin(); it != applicants.end();)
        it = isMember(*it, serverId, playerId) ? applicants.erase(it) : it + 1;
    // Development players have no Player object, hence no list of applications to correct.
    if (Player* other = world.findPlayer(serverId, playerId)) {
        Json& applied = guild::applications(*other);
        applied.erase(std::remove(applied.begin(), applied.end(), Json(guild.value("id", 0))), applied.end());
    }
}

// The applicant becomes a trainee of the guild; a development player straight from his
// application, a player as when he joins (his other applications go, he is told his guild).
std::string admit(GameWorld& world, Json& guild, const Json& applicant) {
    // The ids and the name are copied first because the calls below erase entries from applicants
    // lists, and the name is still needed for the returned message. The member limit is not looked
    // at here; accept checks it beforehand.
    const int serverId = applicant.value("server_id", 0), playerId = applicant.value("player_id", 0);
    const std::string name = applicant.value("name", "");
    // He may have joined another guild between applying and being accepted. His entry is then
    // removed from this guild's list and the leader is told why.
    if (inAnyGuild(world, serverId, playerId)) {
        dropApplicant(world, guild, serverId, playerId);
        return "该船长已加入其他联盟";
    }
    // A player goes through join, which works on his Player object. A development player has none,
    // so his member row, his event and the clearing of his applications are done by hand in the
    // other branch.
    if (Player* other = world.findPlayer(serverId, playerId)) {
        join(world, *other, guild, POST_TRAINEE);
        tellGuildId(world, serverId, playerId, guild.value("id", 0));
    } else {
        Json member = shownApplicant(applicant);
        member["rank"] = POST_TRAINEE;
        member["joinedAt"] = world.nowMs();
        member["last_login"] = world.nowMs() / 1000;
        guild["members"].push_back(std::move(member));
        addEvent(world, guild, EVENT_JOINED, name);
        // The loop covers all guilds, this one included, so no other leader is left with an
        // application of somebody who already has a guild.
        for (Json& each : guilds(world)) dropApplicant(world, each, serverId, playerId);
    }
    return name + "加入了联盟";
}

Json accept(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    if (!leads(*guild, player)) return refuse("你没有权限");
    // Refreshing before the search lets an applicant who has just become due be accepted, and
    // makes sure that there is an array to search.
    refreshApplicants(world, *guild);
    const int serverId = command.payload.intOr("server_id", 0), playerId = command.payload.intOr("player_id", 0);
    const Json& applicants = (*guild)["applicants"];
    const auto applicant = std::find_if(applicants.begin(), applicants.end(),
                                        [&](const Json& one) { return isMember(one, serverId, playerId); });
    // The list may have changed since the client drew it, so the hint comes with the current list.
    if (applicant == applicants.end())
        return Json::array({GameWorld::hint("该申请已不存在"), applyList(world, player, *guild)});
    // The limit is the last place that can be filled: with a limit of 20 the twentieth member gets
    // in and the next is turned away. His application stays listed for when a place opens.
    if (static_cast<int>((*guild)["members"].size()) >= memberLimit(*guild))
        return Json::array({GameWorld::hint("联盟人数已满"), applyList(world, player, *guild)});
    // A copy, because admit erases the entry from the very array the iterator points into.
    const Json chosen = *applicant;
    const std::string said = admit(world, *guild, chosen);
    return Json::array({GameWorld::hint(said), applyList(world, player, *guild)});
}

Json reject(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    if (!leads(*guild, player)) return refuse("你没有权限");
    refreshApplicants(world, *guild);
    // An id that is not on the list is no error: nothing is dropped, and the current list goes
    // back as after a real rejection.
    dropApplicant(world, *guild, command.payload.intOr("server_id", 0), command.payload.intOr("player_id", 0));
    return Json::array({applyList(world, player, *guild)});
}

Json rejectAll(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    if (!leads(*guild, player)) return refuse("你没有权限");
    refreshApplicants(world, *guild);
    // The loop walks a copy, since dropApplicant erases from the live array and would upset an
    // iteration over it.
    const Json all = (*guild)["applicants"];
    for (const Json& applicant : all)
        dropApplicant(world, *guild, applicant.value("server_id", 0), applicant.value("player_id", 0));
    return Json::array({applyList(world, player, *guild)});
}

// --- construction ---

// The experience the player gave his guild today; 0 when he has not built today.
int builtToday(GameWorld& world, Player& player) {
    // Nothing is reset at midnight. The stored day is compared with the current one, and
    // yesterday's value simply stops counting.
    const Json& state = featureObject(player, FEATURE);
    return state.value("contribDay", -1LL) == localDay(world) ? state.value("contribValue", 0) : 0;
}

Json contribStatus(GameWorld& world, Command& command) {
    Json* guild = guildOf(world, *command.player);
    if (!guild) return refuse("你还没有联盟");
    return Json::array(
        {GameWorld::packet(MOD, Act::ACT_CONTRIB_STATUS,
                           {{"contrib", builtToday(world, *command.player)}, {"events", shownEvents(world, *guild)}})});
}

// The guild gains the experience and rises a level each time it reaches the level's goal.
void growGuild(Json& guild, int gain) {
    // One gain can carry the guild over several levels. If level 1 asked for 1000, a guild with
    // 900 that gains 300 would reach 1200, pay 1000 and stand at level 2 with 200.
    int level = guild.value("level", 1), exp = guild.value("exp", 0) + gain;
    // A goal of 0, as for a level without a row, ends the loop at once; the experience is then
    // stored as it adds up.
    for (int goal = rowInt(levelRow(level), "exp", 0); goal > 0 && exp >= goal;
         goal = rowInt(levelRow(level), "exp", 0)) {
        // A next level without a goal of its own is not entered. The guild stays where it is and
        // its experience stops at the goal: with a goal of 5000, 4900 + 300 is stored as 5000.
        if (rowInt(levelRow(level + 1), "exp", 0) <= 0) {
            exp = std::min(exp, goal);
            break;
        }
        exp -= goal;
        ++level;
    }
    guild["level"] = level;
    guild["exp"] = exp;
}

Json contribute(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // The bag is made ready before any change, since the gold price below is taken through
    // changeBagItem.
    prepareBag(world, player);
    Json* guild = guildOf(world, player);
    if (!guild) return refuse("你还没有联盟");
    const int type = command.payload.intOr("type", -1);
    // Level and experience are read when the lambda is called, not when it is made, so the last
    // answer carries the grown values. A contrib of 0 marks the refusals.
    const auto answer = [&](int contrib) {
        return GameWorld::packet(
            MOD, Act::ACT_CONTRIBUTE,
            {{"contrib", contrib}, {"level", guild->value("level", 1)}, {"exp", guild->value("exp", 0)}});
    };
    if (type != 0 && type != 1) return Json::array({answer(0), GameWorld::hint("建设方式不存在")});
    if (builtToday(world, player) > 0) return Json::array({answer(0), GameWorld::hint("你今天已经建设过联盟了")});
    const Json* row = rowOf(datSheet(TABLE, "contrib"), std::to_string(type));
    const Json none = Json::object();
    // The table decides the gain; without a row it is 300 for building with gold and 100 for plain
    // building.
    const int gain = rowInt(row ? *row : none, "exp", type == 1 ? GOLD_EXP : PLAIN_EXP);
    // Plain building is free whatever its row says; a price is read for type 1 alone.
    const int price = type == 1 ? rowInt(row ? *row : none, "yuanbao", 0) : 0;
    // The last refusal. Nothing has been changed up to here, so a player short of gold keeps his
    // daily construction.
    if (player.record.value("yuanbao", 0) < price) return Json::array({answer(0), GameWorld::hint("元宝不足")});
    if (price > 0) changeBagItem(world, player, GOLD, -price);
    growGuild(*guild, gain);
    // This sum grows for as long as he is a member, while contribValue below holds a single day's
    // gain.
    if (Json* me = memberOf(*guild, player.serverId, player.playerId))
        (*me)["total_contrib"] = me->value("total_contrib", 0) + gain;
    Json& state = playerState(player);
    // Day and value are written together, as builtToday trusts the value only when its day is the
    // current one.
    state["contribDay"] = localDay(world);
    state["contribValue"] = gain;
    addEvent(world, *guild, type == 1 ? EVENT_BUILT_GOLD : EVENT_BUILT, player.record.value("name", ""), "", gain);
    return Json::array({answer(gain)});
}

// --- rock-paper-scissors ---

bool validHand(int hand) { return hand >= 1 && hand <= 3; }
// Rock (1) beats scissors (2), scissors paper (3), paper rock.
bool beats(int hand, int other) {
    // Equal hands give false too, so false alone does not mean a loss. The callers deal with a
    // draw before they ask.
    return (hand == 1 && other == 2) || (hand == 2 && other == 3) || (hand == 3 && other == 1);
}

const Json& caiquanTable() { return datSheet(TABLE, "caiquan"); }
int playLimit() {
    const Json* info = rowOf(caiquanTable(), "info");
    return info ? rowInt(*info, "caiquanCount", DEFAULT_PLAYS) : DEFAULT_PLAYS;
}

// When the seed says nothing of the contest, the empty object lets the defaults at the places of
// use apply: rounds of 3600 seconds, a challenge after 1200 and an idle seat after 600.
const Json& contestSeed(GameWorld& world) {
    static const Json none = Json::object();
    const Json& seed = guildSeed(world);
    const auto it = seed.find("caiquan");
    return it != seed.end() && it->is_object() ? *it : none;
}
std::int64_t roundMs(GameWorld& world) { return contestSeed(world).value("roundSec", 3600LL) * 1000; }

Json& contest(GameWorld& world, Json& guild) {
    Json& state = guild["caiquan"];
    // The seat is free from the guild's founding, on the activities' clock.
    const std::int64_t sinceFounded = world.nowMs() - guild.value("createdAtMs", world.nowMs());
    // The state is made on the first look. For a guild founded two hours ago freeSinceMs lies
    // 7200000 before now, so with the default idle time of 600000 settle can seat a development
    // member in that same call.
    if (!state.is_object()) state = {{"round", 0}, {"freeSinceMs", world.activityNowMs() - sinceFounded}};
    return state;
}
// A defender in the state is what makes a round run; the end time is not looked at. An expired
// round therefore counts as running until settle closes it, which contestGuild does before each
// handler goes on.
bool running(const Json& state) { return state.contains("defender") && state["defender"].is_object(); }

// The contest's day comes from the activities' clock, whereas the daily construction goes by
// localDay; the two need not change at the same moment.
int playsUsed(GameWorld& world, const Player& player) {
    const Json& state = featureObject(player, FEATURE);
    return state.value("caiquanDay", -1LL) == activityDay(world) ? state.value("caiquanCount", 0) : 0;
}
void countPlay(GameWorld& world, Player& player) {
    Json& state = playerState(player);
    // Read before the new day is written. The other way round, yesterday's count would pass for
    // today's: after 2 plays yesterday the first play today would be stored as 3 instead of 1.
    const int used = playsUsed(world, player);
    state["caiquanDay"] = activityDay(world);
    state["caiquanCount"] = used + 1;
}

// A seat as the status shows it: the member's ids, post, level, VIP level and name.
Json seatOf(const Json& member, const Player* player) {
    // A player's level and VIP level come from his live record, a development member's from his
    // row in the guild. The hand is not part of a seat; whoever fills the defender's seat adds it
    // afterwards.
    return {{"server_id", member.value("server_id", 0)},
            {"player_id", member.value("player_id", 0)},
            {"rank", member.value("rank", 0)},
            {"level", player ? player->record.value("level", 1) : member.value("level", 1)},
            {"vip", player ? player->record.value("vip", 0) : member.value("vip", 0)},
            {"name", member.value("name", "")}};
}

// The prize of a prize type: silver and the prize item, into the player's bag.
void givePrize(GameWorld& world, Player& player, int prizeType) {
    // The prizes are rows nested within the table's prize row, keyed by the type as text. A type
    // without a row pays nothing.
    const Json* prizes = rowOf(caiquanTable(), "prize");
    const Json* row = prizes ? rowOf(*prizes, std::to_string(prizeType)) : nullptr;
    if (!row) return;
    const Json* info = rowOf(caiquanTable(), "info");
    const int itemId = info ? rowInt(*info, "prizeItemId", 0) : 0;
    if (const int silver = rowInt(*row, "yinbi", 0); silver > 0) changeBagItem(world, player, SILVER, silver);
    // The item needs both a count in the prize's row and an id in the info row; if either is
    // missing, the silver is still paid.
    if (const int count = rowInt(*row, "itemCount", 0); count > 0 && itemId > 0)
        changeBagItem(world, player, itemId, count);
}

// Everything is told from the receiver's side: win is 1, 0 for a draw or -1, and mine is his own
// hand. The same bout therefore goes to the defender with the hands swapped.
Json resultPacket(int win, const std::string& opponent, int prizeType, int mine, int theirs) {
    return GameWorld::packet(MOD, Act::ACT_CAIQUAN_PRIZE,
                             {{"win", win},
                              {"attacker", opponent},
                              {"prizeType", prizeType},
                              {"my_chuquan", mine},
                              {"other_chuquan", theirs}});
}

// A result for a player who is not the one whose command this is rides on his next reply.
void tell(GameWorld& world, Json& out, const Command& command, const Json& seat, Json packet) {
    // A seat held by a development member matches no player, so its result is dropped without a
    // word.
    const int serverId = seat.value("server_id", 0), playerId = seat.value("player_id", 0);
    if (serverId == command.player->serverId && playerId == command.player->playerId)
        out.push_back(std::move(packet));
    else if (Player* other = world.findPlayer(serverId, playerId))
        world.push(*other, std::move(packet));
}

// Dropping drawWith ends a pending draw with its round, so it cannot be continued against the next
// defender. The round number stays, because the next seat counts on from it.
void freeSeat(GameWorld& world, Json& state) {
    state.erase("defender");
    state.erase("attacker");
    state.erase("drawWith");
    state["freeSinceMs"] = world.activityNowMs();
}

// The development members of the guild: members who are not players of the world.
std::vector<const Json*> developmentMembers(GameWorld& world, const Json& guild) {
    // The pointers lead into the guild's member array and hold only until a member is added or
    // removed.
    std::vector<const Json*> out;
    for (const Json& member : guild["members"])
        if (!world.findPlayer(member.value("server_id", 0), member.value("player_id", 0))) out.push_back(&member);
    return out;
}

// The draws depend on this seed, the guild's id and a slot number, so the same round of the same
// guild gives the same picks each time.
std::uint64_t drawSeed(GameWorld& world) { return contestSeed(world).value("seed", 7ULL); }

// What happened since the last look, in the order of the clock: a development member
// challenges a player's seat once its time has come, a round that ran out gives its defender
// the prize of the challengers he beat, and a seat left free long enough is taken by a
// development member with a hand drawn for that round.
void settle(GameWorld& world, Json& guild, Json& out, const Command& command) {
    // The order of the three steps matters. A defender beaten in the first has no prize to collect
    // in the second, and a seat emptied by the second may be filled by the third within the same
    // call.
    Json& state = contest(world, guild);
    const std::uint64_t seed = drawSeed(world);
    const int guildId = guild.value("id", 0);
    // At most one development challenge per round. The third step sets the flag at once for a
    // development defender, so development members do not challenge each other.
    if (running(state) && !state.value("devChallenged", false)) {
        const std::int64_t at =
            state.value("startedAtMs", std::int64_t{0}) + contestSeed(world).value("challengeAfterSec", 1200LL) * 1000;
        // Copied, since freeSeat removes the seat from the state while the names and hands are
        // still in use.
        Json defender = state["defender"];
        Player* holder = world.findPlayer(defender.value("server_id", 0), defender.value("player_id", 0));
        const auto devs = developmentMembers(world, guild);
        // The time to come due must lie within the round, but now may already be past its end: a
        // challenge due at minute 20 of a 60 minute round is still fought when the first look
        // comes at minute 90.
        if (holder && !devs.empty() && world.activityNowMs() >= at && at < state.value("endsAtMs", std::int64_t{0})) {
            state["devChallenged"] = true;
            const int round = state.value("round", 0);
            // Each round owns 64 slots: 0 picks the challenger, 1 to 8 his hand, 32 the next
            // holder and 33 that holder's hand. Round 3 thus uses 192, 193 to 200, 224 and 225,
            // and no two rounds share a draw.
            const Json challenger = *devs[seededDraw(seed, guildId, std::uint64_t(round) * 64) % devs.size()];
            const int theirs = defender.value("hand", 1);
            // Starting from the defender's own hand makes the loop draw at least once; it stops at
            // the first hand that differs.
            int hand = theirs;
            for (int i = 1; i <= DRAW_TRIES && hand == theirs; ++i)
                hand = 1 + int(seededDraw(seed, guildId, std::uint64_t(round) * 64 + std::uint64_t(i)) % 3);
            // If all eight draws repeat the defender's hand, the challenge passes without a
            // result, and the flag set above keeps it from being tried again this round.
            if (hand != theirs) {
                state["attacker"] = seatOf(challenger, nullptr);
                const std::string name = challenger.value("name", ""), defName = defender.value("name", "");
                if (beats(hand, theirs)) {
                    addEvent(world, guild, EVENT_CAIQUAN, name, defName, 1);
                    tell(world, out, command, defender, resultPacket(-1, name, 0, theirs, hand));
                    freeSeat(world, state);
                } else {
                    // The winner's name goes first in the event, here the defender's and in the
                    // other branch the challenger's.
                    addEvent(world, guild, EVENT_CAIQUAN, defName, name, 1);
                    state["beaten"] = state.value("beaten", 0) + 1;
                }
            }
        }
    }
    if (running(state) && world.activityNowMs() >= state.value("endsAtMs", std::int64_t{0})) {
        const Json defender = state["defender"];
        // The number of beaten challengers is the prize type, up to 4: six wins still give type 4,
        // and a round nobody lost gives type 0.
        const int prizeType = std::min(TOP_PRIZE, state.value("beaten", 0));
        if (Player* holder = world.findPlayer(defender.value("server_id", 0), defender.value("player_id", 0))) {
            givePrize(world, *holder, prizeType);
            tell(world, out, command, defender, resultPacket(1, "", prizeType, defender.value("hand", 1), 0));
        }
        freeSeat(world, state);
        // Replaces the time freeSeat has just set. The seat counts as free from the round's end,
        // so if that was 20 minutes ago and the idle time is 10, the step below fills it now.
        state["freeSinceMs"] = state.value("endsAtMs", world.activityNowMs());
    }
    const std::int64_t idle = contestSeed(world).value("seatIdleSec", 600LL) * 1000;
    // A player who has asked for the seat keeps it from the development members until his minute
    // is over.
    const bool reserved = state.value("reservedUntilMs", std::int64_t{0}) > world.activityNowMs();
    if (!running(state) && !reserved &&
        world.activityNowMs() - state.value("freeSinceMs", world.activityNowMs()) >= idle) {
        const auto devs = developmentMembers(world, guild);
        // Without development members the seat stays free for a player; the draw below would also
        // divide by zero.
        if (devs.empty()) return;
        const int round = state.value("round", 0) + 1;
        const Json& holder = *devs[seededDraw(seed, guildId, std::uint64_t(round) * 64 + 32) % devs.size()];
        state["round"] = round;
        state["defender"] = seatOf(holder, nullptr);
        // The hand is kept in the seat itself, and shownSeat takes it out before the seat goes to
        // a client.
        state["defender"]["hand"] = 1 + int(seededDraw(seed, guildId, std::uint64_t(round) * 64 + 33) % 3);
        state["startedAtMs"] = world.activityNowMs();
        state["endsAtMs"] = world.activityNowMs() + roundMs(world);
        state["beaten"] = 0;
        state["devChallenged"] = true;
    }
}

Json shownSeat(const Json& state, const char* key) {
    if (!state.contains(key) || !state[key].is_object()) return Json::object();
    // The hand is erased from a copy: the state still needs it for the coming challenges, and the
    // clients must not learn it before they play.
    Json seat = state[key];
    seat.erase("hand");
    return seat;
}

Json statusPacket(GameWorld& world, Json& guild, const Player& player) {
    Json& state = contest(world, guild);
    // The time left goes out in whole seconds, rounded up, so the client does not see 0 while the
    // round still runs: 1500 ms become 2 and 1 ms becomes 1.
    const std::int64_t left = running(state) ? state.value("endsAtMs", std::int64_t{0}) - world.activityNowMs() : 0;
    return GameWorld::packet(MOD, Act::ACT_OPEN_CAIQUAN,
                             {{"delay", left > 0 ? (left + 999) / 1000 : 0},
                              {"caiquan_count", playsUsed(world, player)},
                              {"in_progress", running(state) ? 1 : 0},
                              {"defender", shownSeat(state, "defender")},
                              {"attacker", shownSeat(state, "attacker")},
                              {"events", shownEvents(world, guild, EVENT_CAIQUAN)}});
}

// The player's guild when it holds the contest (level 2 and up); a refusal in `out` otherwise.
Json* contestGuild(GameWorld& world, Command& command, Json& out) {
    Json* guild = guildOf(world, *command.player);
    if (!guild) {
        out = refuse("你还没有联盟");
        return nullptr;
    }
    // Checked before settle, so a guild below the level gets neither a contest state nor
    // development defenders by this way.
    if (guild->value("level", 1) < CAIQUAN_LEVEL) {
        out = refuse("2级联盟开启");
        return nullptr;
    }
    // Settling may already put results for this player into out. The handlers append their own
    // packets, which then come after what happened earlier.
    settle(world, *guild, out, command);
    return guild;
}

Json caiquanStatus(GameWorld& world, Command& command) {
    Json out = Json::array();
    Json* guild = contestGuild(world, command, out);
    if (guild) out.push_back(statusPacket(world, *guild, *command.player));
    return out;
}

Json startCaiquan(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json out = Json::array();
    Json* guild = contestGuild(world, command, out);
    if (!guild) return out;
    Json& state = contest(world, *guild);
    // A hold that has run out counts for nothing, and the one who made it may renew it while it
    // lasts.
    const bool reservedByOther = state.value("reservedUntilMs", std::int64_t{0}) > world.activityNowMs() &&
                                 state.value("reservedBy", 0) != player.playerId;
    const bool may = !running(state) && !reservedByOther && playsUsed(world, player) < playLimit();
    // This neither takes the seat nor uses up a play; both happen in chuquan when the hand
    // arrives. A hold left unused simply expires.
    if (may) {
        state["reservedBy"] = player.playerId;
        state["reservedUntilMs"] = world.activityNowMs() + RESERVE_MS;
    }
    out.push_back(GameWorld::packet(MOD, Act::ACT_START_CAIQUAN, {{"value", may ? 1 : 0}}));
    return out;
}

// The defender's hand: the player takes the free seat for a round (one of his plays).
Json chuquan(GameWorld& world, Command& command) {
    Player& player = *command.player;
    Json out = Json::array();
    Json* guild = contestGuild(world, command, out);
    if (!guild) return out;
    Json& state = contest(world, *guild);
    const int hand = command.payload.intOr("chuquan", 0);
    const bool reservedByOther = state.value("reservedUntilMs", std::int64_t{0}) > world.activityNowMs() &&
                                 state.value("reservedBy", 0) != player.playerId;
    if (!validHand(hand)) {
        out.push_back(GameWorld::hint("请出拳"));
    } else if (running(state) || reservedByOther) {
        out.push_back(GameWorld::hint("已有船长坐庄"));
    } else if (playsUsed(world, player) >= playLimit()) {
        out.push_back(GameWorld::hint("今日猜拳次数已用完"));
    } else {
        const Json* me = memberOf(*guild, player.serverId, player.playerId);
        // A new round number moves the seeded draws to a fresh block of slots.
        state["round"] = state.value("round", 0) + 1;
        state["defender"] = seatOf(*me, &player);
        state["defender"]["hand"] = hand;
        state["startedAtMs"] = world.activityNowMs();
        state["endsAtMs"] = world.activityNowMs() + roundMs(world);
        state["beaten"] = 0;
        // Opens the round to the one development challenge that settle may bring later.
        state["devChallenged"] = false;
        state.erase("attacker");
        // The hold has served its purpose. Left in place, it could still block others if the seat
        // were won back within the minute.
        state.erase("reservedBy");
        state.erase("reservedUntilMs");
        countPlay(world, player);
    }
    // The status follows a refusal as well, so the client sees who holds the seat.
    out.push_back(statusPacket(world, *guild, player));
    return out;
}

// A challenge of the defender's hand: a draw asks for another hand (the same play), a win takes
// the prize and frees the seat, a loss counts for the defender.
Json challenge(GameWorld& world, Command& command, bool again) {
    Player& player = *command.player;
    prepareBag(world, player);
    Json out = Json::array();
    Json* guild = contestGuild(world, command, out);
    if (!guild) return out;
    Json& state = contest(world, *guild);
    const int hand = command.payload.intOr("chuquan", 0);
    const Json* me = memberOf(*guild, player.serverId, player.playerId);
    // Compared after settle has run, so a draw belonging to a round that has ended meanwhile is
    // already gone.
    const bool drew = state.value("drawWith", 0) == player.playerId;
    if (!validHand(hand)) return refuse("请出拳");
    if (!running(state)) return refuse("本轮猜拳已结束");
    const Json defender = state["defender"];
    if (isMember(defender, player.serverId, player.playerId)) return refuse("不能挑战自己");
    // The two actions must fit the state: a repeat needs a pending draw, and a fresh challenge
    // must not skip one. Otherwise a player could pay for a second play or get a throw for free.
    if (again != drew) return refuse(again ? "本轮猜拳已结束" : "请先完成平局的出拳");
    if (!again && playsUsed(world, player) >= playLimit()) return refuse("今日猜拳次数已用完");
    // Counted before the hands are compared, so a draw has already cost its play and the repeat is
    // free.
    if (!again) countPlay(world, player);
    state["attacker"] = seatOf(*me, &player);
    const int theirs = defender.value("hand", 1);
    const std::string name = player.record.value("name", ""), defName = defender.value("name", "");
    if (hand == theirs) {
        // A draw leaves no event and no prize, and the seat stays taken; the player's id is all
        // that lets him throw again.
        state["drawWith"] = player.playerId;
        out.push_back(resultPacket(0, defName, 0, hand, theirs));
        return out;
    }
    state.erase("drawWith");
    if (beats(hand, theirs)) {
        // The longer the defender has held out, the more his seat is worth: beating one with no
        // wins gives type 1, with three wins type 4, and with five still type 4.
        const int prizeType = std::min(TOP_PRIZE, 1 + state.value("beaten", 0));
        givePrize(world, player, prizeType);
        addEvent(world, *guild, EVENT_CAIQUAN, name, defName, 1);
        if (Player* holder = world.findPlayer(defender.value("server_id", 0), defender.value("player_id", 0)))
            world.push(*holder, resultPacket(-1, name, 0, theirs, hand));
        freeSeat(world, state);
        out.push_back(resultPacket(1, defName, prizeType, hand, theirs));
    } else {
        addEvent(world, *guild, EVENT_CAIQUAN, defName, name, 1);
        // Raises the prize the defender gets at the round's end and also the one for whoever beats
        // him.
        state["beaten"] = state.value("beaten", 0) + 1;
        out.push_back(resultPacket(-1, defName, 0, hand, theirs));
    }
    return out;
}

Json attack(GameWorld& world, Command& command) { return challenge(world, command, false); }
Json attackAgain(GameWorld& world, Command& command) { return challenge(world, command, true); }

// The record of the contest (what settles first is in it).
Json events(GameWorld& world, Command& command) {
    Json out = Json::array();
    Json* guild = contestGuild(world, command, out);
    if (!guild) return out;
    out.push_back(GameWorld::packet(MOD, Act::ACT_QUERY_EVENTS,
                                    {{"events", shownEvents(world, *guild, command.payload.intOr("eventType", 0))}}));
    return out;
}

}  // namespace

// Ties the handlers above to their actions on the module that registerGuildCommands uses too; the
// two sets of actions do not overlap.
void registerGuildAffairsCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_APPLY_LIST, applicationList);
    world.on(MOD, Act::ACT_ACCEPT_APPLY, accept);
    world.on(MOD, Act::ACT_REJECT_APPLY, reject);
    world.on(MOD, Act::ACT_REJECT_AIL, rejectAll);
    world.on(MOD, Act::ACT_CONTRIB_STATUS, contribStatus);
    world.on(MOD, Act::ACT_CONTRIBUTE, contribute);
    world.on(MOD, Act::ACT_OPEN_CAIQUAN, caiquanStatus);
    world.on(MOD, Act::ACT_START_CAIQUAN, startCaiquan);
    world.on(MOD, Act::ACT_CHU_QUAN, chuquan);
    world.on(MOD, Act::ACT_CAIQUAN_ATTACK, attack);
    world.on(MOD, Act::ACT_CAIQUAN_ATTACK_AGAIN, attackAgain);
    world.on(MOD, Act::ACT_QUERY_EVENTS, events);
}

}  // namespace devserver::world
