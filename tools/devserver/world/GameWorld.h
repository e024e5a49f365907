#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/RecordedRequest.h"
#include "devserver/Route.h"
#include "devserver/world/FeatureStates.h"
#include "devserver/world/Payload.h"
#include "devserver/world/RecentReplies.h"
#include "devserver/world/StoreWriter.h"
#include "devserver/world/WorldStore.h"

namespace devserver {
class DevServer;
class LoginSigner;
}  // namespace devserver

namespace devserver::world {

using Json = nlohmann::ordered_json;

// One player of one game server, as the world keeps him (in memory, and in the state folder's
// world store when the world has one).
struct Player {
    int serverId = 0;
    std::string openId;
    int playerId = 0;
    bool created = false;
    // The player module's record (PlayerData's keys: name, yuanbao, yinbi, tili, level, ...).
    Json record = Json::object();
    // The lead character chosen at creation.
    int roleId = 0;
    // The user data the client keeps on the server (the map of the user-data commands).
    Json userData = Json::object();
    // The mailbox, newest first; a mail's "prize" stays on the server.
    Json mails = Json::array();
    // Packets for this player that ride on his next reply (mail from others, stat changes).
    std::vector<Json> pending;
    // The replies to the player's latest commands with his latest token: a resend is answered
    // with its first reply. Kept for the run only, as tokens are.
    RecentReplies recent;
    // What later features keep for the player, one entry per feature. The entries are nodes of
    // their own (not members of one JSON object): making one feature's state never moves
    // another's, so a handler may hold its feature's state while it gives to the bag, reads the
    // crew or makes any other feature's state.
    FeatureStates features;
};

// A feature's state when it is an object, else an empty object (the player has none yet, or a
// hand-edited file holds something else); never adds the feature.
const Json& featureObject(const Player& player, std::string_view name);
// A feature's state, or null when the player has none; never adds the feature.
const Json* findFeature(const Player& player, std::string_view name);

// One command as a feature's handler sees it.
struct Command {
    int module = 0;
    int action = 0;
    // The form field "data", read through the checked payload reader.
    Payload payload;
    // The player the token belongs to; null for commands that need no token.
    Player* player = nullptr;
};

// The game server behind "cmd.php": a small world in memory, seeded from a JSON file
// (assets/devworld/world.json). The command login (module 2, action 2) checks the account
// service's signed login reply and issues a token; every other command needs the player's
// latest token, and one without it, or with an earlier one, gets the protocol's hint line
// (module 10, position 4, err 1) and nothing else. Each feature registers the commands it
// answers in a file of its own (see WorldFeatures.h); commands nobody answers get "[]".
// A command whose URL carries the client's `ts` is answered once: a resend (the same token,
// module, action and ts, and the same form) gets the reply of the first try and applies nothing.
// The commands that need no token are never answered so: a second command login with the same
// login reply is refused, whoever sends it, and hands out no token.
// With a store, a command is answered once what it changed is in the store (and so survives the
// process being killed), and so is every change made before it; the world itself is held only
// while the command is handled in memory, never while its change is written.
// Thread-safe: one command is handled at a time.
class GameWorld {
public:
    // The reply batch's packets for a command (an array; empty for none).
    using Handler = std::function<Json(GameWorld& world, Command& command)>;
    enum class Access { Token, Open };

    static constexpr const char* EXPIRED_TEXT = "登录已失效，请重新登录";
    // The world file of earlier versions, imported into the store once (then renamed
    // "world.json.imported") when the store holds nothing yet.
    static constexpr const char* IMPORT_FILE = "world.json";
    // What the replies kept for resends take in all (each player's are bounded by
    // RecentReplies): past it, the players who keep the most lose their oldest first.
    static constexpr std::size_t RECENT_REPLY_BYTES = std::size_t{64} << 20;

    // With a state folder the players (and the chat) are read from its world store and what a
    // command changed of its players and of the world's values is written back before it is
    // answered, so a restart continues where each player left; `reset` deletes the store first.
    // Tokens are not kept: a player logs in again.
    GameWorld(Json seed, std::shared_ptr<const LoginSigner> signer, const std::filesystem::path& stateDir = {},
              bool reset = false);

    void on(int module, int action, Handler handler, Access access = Access::Token);
    // Runs before the handler of every command of a created player, for what time changes by
    // itself (stamina coming back); what it pushes rides on that command's reply.
    using Ticker = std::function<void(GameWorld& world, Player& player)>;
    void beforeCommands(Ticker ticker);
    // The (module, action) of every command a handler answers, in order.
    std::vector<std::pair<int, int>> commands() const;
    // The payload keys a command's handler has asked for so far (a hostile-payload test fills
    // them in).
    std::vector<std::string> keysRead(int module, int action) const;
    Reply handle(const RecordedRequest& request);

    const Json& seed() const { return seed_; }
    // What the world's chance draws (the dice board, the stakes, the fortune slot) start from:
    // the seed's "drawSeed" when it gives one (a test's, whose draws it knows), else a number
    // from the system's random source, drawn as the world starts, so no player can work out
    // what he draws next.
    std::uint64_t drawSeed() const { return drawSeed_; }
    const LoginSigner& signer() const { return *signer_; }

    static Json packet(int module, int action, Json data);
    // The hint line: shown as a notice, and with err 1 it ends the client's wait.
    static Json hint(const std::string& text);

    // The server-list entry whose server_id is the id; null when there is none.
    const Json* server(int serverId) const;
    // The player of an account on a server, made (not yet created) on first sight.
    Player& playerOf(int serverId, const std::string& openId);
    Player* findPlayer(int serverId, int playerId);
    // The created players of a server, to read (a command that changes another player reaches
    // him by findPlayer).
    std::vector<const Player*> playersOn(int serverId) const;
    // A fresh token for the player; his earlier ones stop working.
    std::string issueToken(Player& player);
    // A packet that rides on the player's next reply.
    void push(Player& player, Json packet);
    // Sets a field of the player record and pushes the stat change (stat id -> value).
    void setStat(Player& player, const char* field, int statId, Json value);
    // Runs when a stat change lowers the player's gold ("yuanbao"), with the gold spent: for a
    // feature that counts spending, whichever feature spent it.
    using GoldSpent = std::function<void(GameWorld& world, Player& player, int gold)>;
    void onGoldSpent(GoldSpent observer);
    // For services outside "cmd.php" (the payment service): runs fn under the world's lock on
    // the created player of the open id who logged in last, and returns once what it changed is
    // stored; false (fn not run) when the account has no created player. Throws when the store
    // cannot be written (the change stays queued), as a command does.
    bool withAccountPlayer(const std::string& openId, const std::function<void(GameWorld&, Player&)>& fn);
    // The same for the first created player that `which` picks (a payment order's holder).
    bool withPlayerWhere(const std::function<bool(const Player&)>& which,
                         const std::function<void(GameWorld&, Player&)>& fn);
    // The world's shared chat lines, newest last (at most a few).
    std::vector<Json>& chat();
    // What a feature keeps for the whole world rather than for one player (the guilds), kept
    // and stored with the chat; null until the feature first makes it.
    Json& shared(const std::string& feature);
    // The world's wall clock, in milliseconds since 1970: the system clock unless a test sets
    // its own (an empty function goes back to the system clock). Setting it waits for the
    // command in hand; handlers read it while they hold the world.
    using Clock = std::function<std::int64_t()>;
    void setClock(Clock clock);
    std::int64_t nowMs() const;
    // The clock of the timed activities (the world boss, the guild war, the guild's
    // rock-paper-scissors, the cross-server arena's day): the world's clock moved by the offset
    // a tester chose when the world started, so the activities' hours come when he wants them.
    void setActivityOffset(std::int64_t ms) { activityOffsetMs_ = ms; }
    std::int64_t activityNowMs() const { return nowMs() + activityOffsetMs_; }

private:
    Player* playerOfToken(const std::string& token);
    // The first reply to a command of that name and data, or null; forgets expired replies.
    // Counts the change of a player's kept replies into the world's and keeps within
    // RECENT_REPLY_BYTES.
    void countRecentReplies(std::size_t before, std::size_t after);
    void restore(const Json& state);
    void load();
    void importWorldFile(const std::filesystem::path& stateDir);
    // The command in hand, under the world's lock.
    Reply answer(const RecordedRequest& request);
    // The player (a command's, or one a handler reached) may change in this command: his parts
    // are compared and queued for the store when the command ends.
    Player* touch(Player* player);
    // Queues what the command changed of the players it reached and of the world's values it
    // reached (its players' and values' parts that differ from what was queued of them last),
    // under the world's lock; the number to wait for.
    std::uint64_t queueChanges();
    // Adds the player's parts that differ from what was queued of them last (and keeps them as
    // queued): his members, and the feature states reached since the last time.
    void changedParts(Player& player, StoreWriter::Change& change);
    // The same for the world's values: those the command reached, or all of them.
    void changedValues(StoreWriter::Change& change, bool all);
    // Waits (without the world's lock) until the change is stored, and every change before it;
    // throws when the store cannot be written, so that the route answers a failure.
    void waitForStore(std::uint64_t change);

    mutable std::mutex mutex_;
    Json seed_;
    std::uint64_t drawSeed_ = 0;
    std::shared_ptr<const LoginSigner> signer_;
    std::map<std::pair<int, int>, std::pair<Handler, Access>> handlers_;
    std::vector<Ticker> tickers_;
    std::vector<GoldSpent> goldSpent_;
    std::map<std::pair<int, int>, std::vector<std::string>> keysRead_;
    std::map<std::pair<int, std::string>, std::unique_ptr<Player>> players_;
    std::map<std::string, Player*> tokens_;
    std::map<const Player*, std::uint64_t> lastLogin_;  // the order of the logins
    std::uint64_t logins_ = 0;
    std::vector<Json> chat_;
    std::map<std::string, Json> shared_;
    std::size_t recentReplyBytes_ = 0;  // of every player's kept replies
    Clock clock_;
    std::int64_t activityOffsetMs_ = 0;
    int nextPlayerId_ = 0;
    WorldStore store_;
    StoreWriter writer_;
    std::set<Player*> touched_;
    std::set<std::string, std::less<>> touchedShared_;  // the shared values the command reached
    bool touchedChat_ = false;
    // What was last queued for the store (and so will be stored) of each player's parts and of
    // the world's values, to compare the next command's with: each value is shared with the
    // queued change that carries it.
    using Queued = std::map<std::string, std::shared_ptr<const Json>, std::less<>>;
    struct QueuedPlayer {
        Queued members;   // "record", "mails", ...
        Queued features;  // by feature
    };
    std::map<const Player*, QueuedPlayer> queued_;
    Queued queuedValues_;
};

// Answers "cmd.php" from the world.
void registerGameWorld(DevServer& server, std::shared_ptr<GameWorld> world);

}  // namespace devserver::world
