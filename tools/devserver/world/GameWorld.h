#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "devserver/RecordedRequest.h"
#include "devserver/StateFile.h"
#include "devserver/Route.h"

namespace devserver {
class DevServer;
class LoginSigner;
}  // namespace devserver

namespace devserver::world {

using Json = nlohmann::ordered_json;

// One player of one game server, as the world keeps him (in memory, and in the state folder's
// world file when the world has one).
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
    // What later features keep for the player, one member per feature.
    Json features = Json::object();
};

// One command as a feature's handler sees it.
struct Command {
    int module = 0;
    int action = 0;
    // The form field "data", parsed; null when it was missing or not JSON.
    Json payload;
    // The player the token belongs to; null for commands that need no token.
    Player* player = nullptr;
};

// The game server behind "cmd.php": a small world in memory, seeded from a JSON file
// (assets/devworld/world.json). The command login (module 2, action 2) checks the account
// service's signed login reply and issues a token; every other command needs the player's
// latest token, and one without it, or with an earlier one, gets the protocol's hint line
// (module 10, position 4, err 1) and nothing else. Each feature registers the commands it
// answers in a file of its own (see WorldFeatures.h); commands nobody answers get "[]".
// Thread-safe: one command is handled at a time.
class GameWorld {
public:
    // The reply batch's packets for a command (an array; empty for none).
    using Handler = std::function<Json(GameWorld& world, Command& command)>;
    enum class Access { Token, Open };

    static constexpr const char* EXPIRED_TEXT = "登录已失效，请重新登录";
    static constexpr const char* STATE_FILE = "world.json";

    // With a state folder the players (and the chat) are read from its world file and written
    // back after every command that changed them, so a restart continues where each player
    // left; `reset` deletes the file first. Tokens are not kept: a player logs in again.
    GameWorld(Json seed, std::shared_ptr<const LoginSigner> signer, const std::filesystem::path& stateDir = {},
              bool reset = false);

    void on(int module, int action, Handler handler, Access access = Access::Token);
    // Runs before the handler of every command of a created player, for what time changes by
    // itself (stamina coming back); what it pushes rides on that command's reply.
    using Ticker = std::function<void(GameWorld& world, Player& player)>;
    void beforeCommands(Ticker ticker);
    Reply handle(const RecordedRequest& request);

    const Json& seed() const { return seed_; }
    const LoginSigner& signer() const { return *signer_; }

    static Json packet(int module, int action, Json data);
    // The hint line: shown as a notice, and with err 1 it ends the client's wait.
    static Json hint(const std::string& text);

    // The server-list entry whose server_id is the id; null when there is none.
    const Json* server(int serverId) const;
    // The player of an account on a server, made (not yet created) on first sight.
    Player& playerOf(int serverId, const std::string& openId);
    Player* findPlayer(int serverId, int playerId);
    // The created players of a server.
    std::vector<Player*> playersOn(int serverId);
    // A fresh token for the player; his earlier ones stop working.
    std::string issueToken(Player& player);
    // A packet that rides on the player's next reply.
    void push(Player& player, Json packet);
    // Sets a field of the player record and pushes the stat change (stat id -> value).
    void setStat(Player& player, const char* field, int statId, Json value);
    // For services outside "cmd.php" (the payment service): runs fn under the world's lock on
    // the created player of the open id who logged in last, and saves the world; false (fn not
    // run) when the account has no created player.
    bool withAccountPlayer(const std::string& openId, const std::function<void(GameWorld&, Player&)>& fn);
    // The world's shared chat lines, newest last (at most a few).
    std::vector<Json>& chat() { return chat_; }
    // The world's wall clock, in milliseconds since 1970: the system clock unless a test sets
    // its own (an empty function goes back to the system clock). Setting it waits for the
    // command in hand; handlers read it while they hold the world.
    using Clock = std::function<std::int64_t()>;
    void setClock(Clock clock);
    std::int64_t nowMs() const;

private:
    Player* playerOfToken(const std::string& token);
    Json snapshot() const;
    void restore(const Json& state);
    void save();

    std::mutex mutex_;
    Json seed_;
    std::shared_ptr<const LoginSigner> signer_;
    std::map<std::pair<int, int>, std::pair<Handler, Access>> handlers_;
    std::vector<Ticker> tickers_;
    std::map<std::pair<int, std::string>, std::unique_ptr<Player>> players_;
    std::map<std::string, Player*> tokens_;
    std::map<const Player*, std::uint64_t> lastLogin_;  // the order of the logins
    std::uint64_t logins_ = 0;
    std::vector<Json> chat_;
    Clock clock_;
    int nextPlayerId_ = 0;
    StateFile state_;
    std::string saved_;
};

// Answers "cmd.php" from the world.
void registerGameWorld(DevServer& server, std::shared_ptr<GameWorld> world);

}  // namespace devserver::world
