// The friends (module 21). The world keeps per player, in Player::features["friends"], his
// friends and the players he follows ({sid, pid} in the order they were added, after those the
// seed gave him), and the enemies the seed gave him ({sid, pid, type}); the arena's enemies (the
// development players of the seed's "arena.players" who beat him) join his enemy list as arena
// enemies, except those he removed. Another player is a created player of the world or a
// development player of the arena. Inviting a created player leaves a friend request in his
// mailbox; a development player accepts at once. Accepting a request makes the two friends of
// each other; the request's mail shows the answer.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "client/net/client/handlers/FriendProcessor.h"
#include "client/net/client/handlers/MailProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/GameWorld.h"
#include "devserver/world/TextLength.h"
#include "devserver/world/WorldFeatures.h"

namespace devserver::world {

namespace {

// Handles each friend command in three steps: resolve the other player from the ids in the
// payload, edit the id lists that stateOf returns, and answer with a packet, or with a hint when
// refused. The stored lists hold ids only; infoOf looks up name and level again for each answer,
// so a list entry cannot go stale. A friend request has no record of its own here: it is a mail
// whose status invite, answer and queryRequests read or write. Removals skip the lookup, so they
// also work on ids that no longer name anyone.
constexpr int MOD = ModuleCodes::MOD_SNS;
using Act = actions::FriendProcessor;
// The type shown for an entry that carries none, such as the bare id pairs of the friends and
// follows.
constexpr int TYPE_NORMAL = 1;
constexpr int TYPE_ARENA = 2;
constexpr int MAIL_FRIEND_REQUEST = 5;
// The only status that counts as open: waitingRequest and queryRequests pass over the other two,
// so a request is answered once, and after an answer the same player may send a new one.
constexpr int REQUEST_WAITING = 0;
constexpr int REQUEST_ACCEPTED = 1;
constexpr int REQUEST_REFUSED = 2;
constexpr std::size_t SEARCH_LIMIT = 20;
constexpr std::size_t MAX_SEARCH_CHARS = 10;
// One key for two places: the seed's starting lists and the player's own feature.
constexpr const char* FEATURE = "friends";

// A hint as the whole answer. It is not only for failures: invite also uses it to say that a
// request went out.
Json refuse(const char* text) { return Json::array({GameWorld::hint(text)}); }

// Returns a reference, so the fallback for a seed without this section has to be a static object
// that outlives the call.
const Json& seedOf(const GameWorld& world) {
    static const Json none = Json::object();
    const auto it = world.seed().find(FEATURE);
    return it != world.seed().end() && it->is_object() ? *it : none;
}

// Creates or repairs the player's state on each access, so callers can index the four lists
// without checks. The seed is copied only where a list is not an array: a list the player has
// emptied is still an array and is not filled again. The reference points into the player's
// features and should not be held while another feature may be added.
Json& stateOf(GameWorld& world, Player& player) {
    Json& state = player.features[FEATURE];
    if (!state.is_object()) state = Json::object();
    // A new player starts with the seed's lists.
    for (const char* list : {"friends", "follows", "enemies"})
        if (!state[list].is_array()) state[list] = seedOf(world).value(list, Json::array());
    // Has no seed counterpart; it holds the ids that removeEnemy wants kept out of the computed
    // arena enemies.
    if (!state["forgotten"].is_array()) state["forgotten"] = Json::array();
    return state;
}

Json ref(int sid, int pid) { return {{"sid", sid}, {"pid", pid}}; }

// Compares the id pair and ignores other fields such as type. A missing id reads as -1, so an
// incomplete entry is not taken for id 0.
bool same(const Json& entry, int sid, int pid) {
    return entry.is_object() && entry.value("sid", -1) == sid && entry.value("pid", -1) == pid;
}

bool holds(const Json& list, int sid, int pid) {
    return std::any_of(list.begin(), list.end(), [&](const Json& e) { return same(e, sid, pid); });
}

// Erases the first match only. That is enough for the pairs added here, because befriend and
// follow drop a pair before they append it.
void drop(Json& list, int sid, int pid) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const Json& e) { return same(e, sid, pid); });
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Declared outside the unnamed namespace, as is developmentPlayer, so both have external linkage.
// The result refers to the seed itself, or to a static empty array when the seed has no such list.
const Json& arenaPlayers(const GameWorld& world) {
    static const Json none = Json::array();
    const Json& arena = seedObject(world, "arena");
    const auto players = arena.find("players");
    return players != arena.end() && players->is_array() ? *players : none;
}

// The pointer leads into the seed's array: it is borrowed, and null when no entry has both ids.
const Json* developmentPlayer(const GameWorld& world, int sid, int pid) {
    for (const Json& p : arenaPlayers(world))
        if (p.is_object() && p.value("serverid", -1) == sid && p.value("playerid", -1) == pid) return &p;
    return nullptr;
}

namespace {

// The player as the friend lists show him; null when there is no such player.
Json infoOf(GameWorld& world, int sid, int pid, int type = TYPE_NORMAL) {
    // The development players are asked first, so they win if a created player has the same ids.
    // invite relies on this order when it decides between accepting at once and sending a mail.
    if (const Json* dev = developmentPlayer(world, sid, pid))
        return {{"server_id", sid},
                {"player_id", pid},
                {"name", dev->value("name", "")},
                {"level", dev->value("level", 1)},
                {"type", type}};
    // A player record that exists but is not yet created counts as nobody, so it can be neither
    // listed nor chosen as a target.
    if (Player* other = world.findPlayer(sid, pid); other && other->created)
        return {{"server_id", sid},
                {"player_id", pid},
                {"name", other->record.value("name", "")},
                {"level", other->record.value("level", 1)},
                {"type", type}};
    // Becomes a JSON null, which callers test with is_null().
    return nullptr;
}

// Turns id pairs into shown entries in the same order. A pair that names nobody is left out of the
// answer but stays in the stored list: three pairs with one unknown give two entries.
Json infoList(GameWorld& world, const Json& refs) {
    Json out = Json::array();
    for (const Json& r : refs) {
        Json info = infoOf(world, r.value("sid", 0), r.value("pid", 0), r.value("type", TYPE_NORMAL));
        if (!info.is_null()) out.push_back(std::move(info));
    }
    return out;
}

Json listPacket(int action, Json result) { return GameWorld::packet(MOD, action, {{"result", std::move(result)}}); }

Json removedPacket(int action, int sid, int pid) {
    return GameWorld::packet(MOD, action, {{"sid", sid}, {"pid", pid}});
}

// The command's other player: both ids present and naming someone other than the player.
struct Target {
    int sid = 0;
    int pid = 0;
    Json info;
};
// Empty for a missing id, for the player himself and for an unknown player alike, so the callers
// give one refusal for all three. The info is built here once and reused as the body of the reply.
std::optional<Target> targetOf(GameWorld& world, Command& command) {
    const std::optional<int> sid = command.payload.intAt("sid"), pid = command.payload.intAt("pid");
    if (!sid || !pid) return std::nullopt;
    const Player& player = *command.player;
    if (*sid == player.serverId && *pid == player.playerId) return std::nullopt;
    Json info = infoOf(world, *sid, *pid);
    if (info.is_null()) return std::nullopt;
    return Target{*sid, *pid, std::move(info)};
}

Json queryFriends(GameWorld& world, Command& command) {
    // A copy, so nothing done during the lookups can reach the stored list.
    const Json refs = stateOf(world, *command.player)["friends"];
    return Json::array({listPacket(Act::ACT_QUERY_FRIEND, infoList(world, refs))});
}

Json queryFollows(GameWorld& world, Command& command) {
    const Json refs = stateOf(world, *command.player)["follows"];
    return Json::array({listPacket(Act::ACT_QUERY_FOLLOW, infoList(world, refs))});
}

// The seed's enemies, then the arena's development players who beat him, each once.
Json queryEnemies(GameWorld& world, Command& command) {
    Player& player = *command.player;
    // Also a copy, for two reasons: the arena enemies appended below must not be saved, and
    // featureObject is called on the same player's features while the list is in use.
    Json refs = stateOf(world, player)["enemies"];
    const Json forgotten = stateOf(world, player)["forgotten"];
    const Json& arena = featureObject(player, "arena");
    for (const Json& id : arena.value("enemies", Json::array())) {
        if (!id.is_number_integer()) continue;
        for (const Json& p : arenaPlayers(world)) {
            // The arena feature keeps bare player ids without a server, so each development player
            // with that playerid is taken, whatever his server.
            if (!p.is_object() || p.value("playerid", -1) != id.get<int>()) continue;
            const int sid = p.value("serverid", 0), pid = p.value("playerid", 0);
            // refs already holds the seed's enemies and those appended so far, so an id repeated
            // in the arena list adds nothing, and an enemy from the seed keeps his own type.
            if (holds(refs, sid, pid) || holds(forgotten, sid, pid)) continue;
            Json entry = ref(sid, pid);
            entry["type"] = TYPE_ARENA;
            refs.push_back(std::move(entry));
        }
    }
    return Json::array({listPacket(Act::ACT_QUERY_ENEMY, infoList(world, refs))});
}

Json search(GameWorld& world, Command& command) {
    const std::string text = command.payload.text("s");
    // The empty text has to be refused, since find would match it in each name.
    if (text.empty() || textLength(text) > MAX_SEARCH_CHARS) return refuse("请输入要搜索船队名的关键字");
    const Player& player = *command.player;
    Json found = Json::array();
    // Applies the same limit and tests to both sources. Development players go first, so when 20
    // of them match, no created player is shown. The match is a plain, case-sensitive substring.
    const auto consider = [&](int sid, int pid, const std::string& name) {
        if (found.size() >= SEARCH_LIMIT || (sid == player.serverId && pid == player.playerId)) return;
        if (name.find(text) == std::string::npos) return;
        if (Json info = infoOf(world, sid, pid); !info.is_null()) found.push_back(std::move(info));
    };
    for (const Json& p : arenaPlayers(world))
        if (p.is_object()) consider(p.value("serverid", 0), p.value("playerid", 0), p.value("name", ""));
    // Covers the searching player's own server only, while the development players above are
    // searched whatever their server.
    for (const Player* other : world.playersOn(player.serverId))
        consider(other->serverId, other->playerId, other->record.value("name", ""));
    return Json::array({listPacket(Act::ACT_SEARCH_FRIEND, std::move(found))});
}

// Adds one direction only; answer calls it once for each side. Dropping first keeps the pair
// unique and moves a repeated friend to the end: A, B and then A again gives B, A.
void befriend(GameWorld& world, Player& player, int sid, int pid) {
    Json& friends = stateOf(world, player)["friends"];
    drop(friends, sid, pid);
    friends.push_back(ref(sid, pid));
}

// A development player accepts at once; a created player finds a friend request in his mailbox.
Json invite(GameWorld& world, Command& command) {
    const std::optional<Target> target = targetOf(world, command);
    if (!target) return refuse("玩家不存在");
    Player& player = *command.player;
    if (developmentPlayer(world, target->sid, target->pid)) {
        befriend(world, player, target->sid, target->pid);
        return Json::array({GameWorld::packet(MOD, Act::ACT_ADD_FRIEND_REQUEST, target->info)});
    }
    // Cannot be null: targetOf found somebody, and the branch above has returned for development
    // players, so infoOf must have found a created player.
    Player& other = *world.findPlayer(target->sid, target->pid);
    for (const Json& mail : other.mails)
        if (mail.value("type", 0) == MAIL_FRIEND_REQUEST && mail.value("status", -1) == REQUEST_WAITING &&
            mail.value("serverid", 0) == player.serverId && mail.value("playerid", 0) == player.playerId)
            return refuse("好友邀请已发出");
    // The sender's name is stored as it is now, while the ids let answer and queryRequests look
    // him up later.
    const Json mail = {{"type", MAIL_FRIEND_REQUEST},
                       {"serverid", player.serverId},
                       {"playerid", player.playerId},
                       {"name", player.record.value("name", "")},
                       {"content", ""},
                       {"time", 0},
                       {"status", REQUEST_WAITING},
                       {"sentAt", world.nowMs()}};
    // The newest mail stands first, and queryRequests lists the requests in that same order.
    other.mails.insert(other.mails.begin(), mail);
    world.push(other,
               GameWorld::packet(ModuleCodes::MOD_MAIL, actions::MailProcessor::ACT_SEND_MAIL, shownMail(world, mail)));
    return refuse("好友邀请已发出");
}

// The player's waiting friend request from that player, or null.
Json* waitingRequest(Player& player, int sid, int pid) {
    for (Json& mail : player.mails)
        if (mail.value("type", 0) == MAIL_FRIEND_REQUEST && mail.value("status", -1) == REQUEST_WAITING &&
            mail.value("serverid", 0) == sid && mail.value("playerid", 0) == pid)
            return &mail;
    return nullptr;
}

// The request must be in the answering player's own mailbox and still waiting, so nobody can
// become a friend by sending a confirmation without an invitation. A second answer to the same
// mail finds nothing and is refused.
Json answer(GameWorld& world, Command& command, bool accept) {
    const std::optional<Target> target = targetOf(world, command);
    Json* request = target ? waitingRequest(*command.player, target->sid, target->pid) : nullptr;
    if (!request) return refuse("没有这个好友请求");
    (*request)["status"] = accept ? REQUEST_ACCEPTED : REQUEST_REFUSED;
    Player& player = *command.player;
    if (accept) {
        befriend(world, player, target->sid, target->pid);
        // The sender may be a development player, who need not have a player record to update.
        if (Player* other = world.findPlayer(target->sid, target->pid))
            befriend(world, *other, player.serverId, player.playerId);
    }
    return Json::array(
        {GameWorld::packet(MOD, accept ? Act::ACT_ADD_FRIEND_CONFIRM : Act::ACT_ADD_FRIEND_REJECT, target->info)});
}

Json confirm(GameWorld& world, Command& command) { return answer(world, command, true); }
Json reject(GameWorld& world, Command& command) { return answer(world, command, false); }

Json queryRequests(GameWorld& world, Command& command) {
    Json refs = Json::array();
    for (const Json& mail : command.player->mails)
        if (mail.value("type", 0) == MAIL_FRIEND_REQUEST && mail.value("status", -1) == REQUEST_WAITING)
            refs.push_back(ref(mail.value("serverid", 0), mail.value("playerid", 0)));
    return Json::array({listPacket(Act::ACT_QUERY_FRIEND_REQUEST, infoList(world, refs))});
}

// One-sided: the followed player's state is not touched and he is not told. Following again moves
// him to the end instead of adding him twice.
Json follow(GameWorld& world, Command& command) {
    const std::optional<Target> target = targetOf(world, command);
    if (!target) return refuse("玩家不存在");
    Json& follows = stateOf(world, *command.player)["follows"];
    drop(follows, target->sid, target->pid);
    follows.push_back(ref(target->sid, target->pid));
    return Json::array({GameWorld::packet(MOD, Act::ACT_FOLLOW_PLAYER, target->info)});
}

// The ids as sent: removing someone not in the list answers the same.
std::optional<std::pair<int, int>> removedIds(Command& command) {
    const std::optional<int> sid = command.payload.intAt("sid"), pid = command.payload.intAt("pid");
    if (!sid || !pid) return std::nullopt;
    return std::pair{*sid, *pid};
}

Json removeFriend(GameWorld& world, Command& command) {
    const auto ids = removedIds(command);
    if (!ids) return refuse("玩家不存在");
    Player& player = *command.player;
    drop(stateOf(world, player)["friends"], ids->first, ids->second);
    // Friendship is kept on both sides, so it has to be removed on both, or the other player would
    // go on seeing this one in his list.
    if (Player* other = world.findPlayer(ids->first, ids->second))
        drop(stateOf(world, *other)["friends"], player.serverId, player.playerId);
    return Json::array({removedPacket(Act::ACT_REMOVE_FRIEND, ids->first, ids->second)});
}

Json removeEnemy(GameWorld& world, Command& command) {
    const auto ids = removedIds(command);
    if (!ids) return refuse("玩家不存在");
    Json& state = stateOf(world, *command.player);
    drop(state["enemies"], ids->first, ids->second);
    // Dropping the stored entry is not enough, because queryEnemies builds the arena enemies anew
    // each time; this record keeps him out. The check stops repeated removals from growing the
    // list.
    if (!holds(state["forgotten"], ids->first, ids->second)) state["forgotten"].push_back(ref(ids->first, ids->second));
    return Json::array({removedPacket(Act::ACT_REMOVE_ENEMY, ids->first, ids->second)});
}

Json removeFollow(GameWorld& world, Command& command) {
    const auto ids = removedIds(command);
    if (!ids) return refuse("玩家不存在");
    drop(stateOf(world, *command.player)["follows"], ids->first, ids->second);
    return Json::array({removedPacket(Act::ACT_REMOVE_FOLLOW, ids->first, ids->second)});
}

}  // namespace

// Each handler answers, when it succeeds, under the same action code it is registered for;
// refusals come back as hints instead.
void registerFriendCommands(GameWorld& world) {
    world.on(MOD, Act::ACT_QUERY_FRIEND, queryFriends);
    world.on(MOD, Act::ACT_QUERY_ENEMY, queryEnemies);
    world.on(MOD, Act::ACT_QUERY_FOLLOW, queryFollows);
    world.on(MOD, Act::ACT_SEARCH_FRIEND, search);
    world.on(MOD, Act::ACT_ADD_FRIEND_REQUEST, invite);
    world.on(MOD, Act::ACT_FOLLOW_PLAYER, follow);
    world.on(MOD, Act::ACT_ADD_FRIEND_CONFIRM, confirm);
    world.on(MOD, Act::ACT_ADD_FRIEND_REJECT, reject);
    world.on(MOD, Act::ACT_QUERY_FRIEND_REQUEST, queryRequests);
    world.on(MOD, Act::ACT_REMOVE_FRIEND, removeFriend);
    world.on(MOD, Act::ACT_REMOVE_ENEMY, removeEnemy);
    world.on(MOD, Act::ACT_REMOVE_FOLLOW, removeFollow);
}

}  // namespace devserver::world
