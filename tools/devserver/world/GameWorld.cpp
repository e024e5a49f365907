/*
 * Answers game commands against players and values held in memory, and waits for what they changed
 * to be stored before the reply leaves. handle() locks the world, answer() finds the player by
 * token and either repeats a kept reply or runs tickers and handler, and queueChanges() passes the
 * writer whatever differs from what was last queued. The wait itself runs after the lock is
 * released. Change tracking rests on touch(), chat() and shared(): a change made around them is
 * not compared until something reaches the same player or value again. The mutex is not recursive,
 * so code running inside a command must not call the methods that lock it.
 */
#include "devserver/world/GameWorld.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string_view>

#include "devserver/DevServer.h"
#include "devserver/LoginSigner.h"
#include "devserver/Secrets.h"
#include "devserver/StateFile.h"
#include "client/net/client/handlers/MessageProcessor.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "devserver/world/ClientActions.h"
#include "devserver/world/DatTables.h"

namespace devserver::world {

namespace {

Reply batch(const Json& packets) { return Reply{200, packets.dump(), "text/html; charset=utf-8", {}}; }

// A stored player; nothing for an entry that is not one (a hand-edited file).
std::unique_ptr<Player> playerFromState(const Json& j) {
    // value() throws on anything but an object, so is_object() has to be tested first. An absent
    // key reads as null and fails its type test, so a missing id and one of the wrong type are
    // both turned away here.
    if (!j.is_object() || !j.value("serverId", Json()).is_number_integer() || !j.value("openId", Json()).is_string() ||
        !j.value("playerId", Json()).is_number_integer())
        return nullptr;
    auto p = std::make_unique<Player>();
    p->serverId = j["serverId"].get<int>();
    p->openId = j["openId"].get<std::string>();
    p->playerId = j["playerId"].get<int>();
    p->created = j.value("created", false);
    p->roleId = j.value("roleId", 0);
    // Takes a member only when its JSON type is the fallback's: a "mails" that holds an object
    // gives an empty array, just as a missing one does.
    const auto member = [&j](const char* key, Json fallback) {
        const auto it = j.find(key);
        return it != j.end() && it->type() == fallback.type() ? *it : fallback;
    };
    p->record = member("record", Json::object());
    p->userData = member("userData", Json::object());
    p->mails = member("mails", Json::array());
    const Json features = member("features", Json::object());
    for (const auto& [name, state] : features.items()) p->features[name] = state;
    for (const Json& packet : member("pending", Json::array())) p->pending.push_back(packet);
    return p;
}

}  // namespace

const Json* findFeature(const Player& player, std::string_view name) {
    const auto it = player.features.find(name);
    return it == player.features.end() ? nullptr : &it->second;
}

// The fallback is static because a reference is returned: it has to outlive the call, and all
// players without the feature share it.
const Json& featureObject(const Player& player, std::string_view name) {
    static const Json none = Json::object();
    const Json* state = findFeature(player, name);
    return state && state->is_object() ? *state : none;
}

// Members are built in the order the header declares them, so store_ exists before writer_ takes
// it, and writer_ is destroyed first. A seed that is not an object becomes an empty one, which
// lets the later lookups in seed_ run without a type test.
GameWorld::GameWorld(Json seed, std::shared_ptr<const LoginSigner> signer, const std::filesystem::path& stateDir,
                     bool reset)
    : seed_(seed.is_object() ? std::move(seed) : Json::object()),
      signer_(std::move(signer)),
      store_(stateDir, reset),
      writer_(store_) {
    // Set before anything is restored, since restore() only ever raises it: the seed's number is a
    // floor for new ids.
    nextPlayerId_ = rowInt(seed_, "firstPlayerId", 10001);
    const auto drawSeed = seed_.find("drawSeed");
    drawSeed_ = drawSeed != seed_.end() && drawSeed->is_number_integer()
                    ? drawSeed->get<std::uint64_t>()
                    : std::stoull(Secrets::randomHex(8), nullptr, 16);
    if (stateDir.empty()) return;
    // The import file has to go as well: the store is empty after a reset, and the old world would
    // otherwise be imported again just below.
    if (reset) StateFile(stateDir, IMPORT_FILE).remove();
    if (store_.empty())
        importWorldFile(stateDir);
    else
        load();
}

namespace {

using Queued = std::map<std::string, std::shared_ptr<const Json>, std::less<>>;

// Keeps the value as queued of the name.
std::shared_ptr<const Json> keep(Queued& queued, Queued::iterator at, std::string_view name, Json now) {
    // The map and the queued change share one constant value. A later change swaps the map's
    // pointer and leaves the value alone, so a change still waiting in the writer keeps the
    // content it was queued with.
    auto copy = std::make_shared<const Json>(std::move(now));
    if (at == queued.end())
        queued.emplace(std::string(name), copy);
    else
        at->second = copy;
    return copy;
}

// The value when it differs from what was queued of it (it is then kept as queued); null when
// it is the same.
std::shared_ptr<const Json> changed(Queued& queued, std::string_view name, const Json& now) {
    // A first sight counts as a difference, even for an empty value. The map is updated at once,
    // so the caller must pass on what it gets back; dropping it would make the next comparison
    // take the value for queued.
    const auto it = queued.find(name);
    if (it != queued.end() && *it->second == now) return nullptr;
    return keep(queued, it, name, now);
}

// The same for a list of packets or lines.
std::shared_ptr<const Json> changed(Queued& queued, std::string_view name, const std::vector<Json>& now) {
    // Compares element by element against the stored array, so an unchanged list is never turned
    // into a JSON array just to be compared.
    const auto it = queued.find(name);
    if (it != queued.end() && it->second->is_array() &&
        std::equal(it->second->begin(), it->second->end(), now.begin(), now.end()))
        return nullptr;
    return keep(queued, it, name, Json(now));
}

// The separator is joined to inner first because outer is a bare pointer: with a std::string on
// the right, the outer + joins text too.
std::string partName(const char* outer, const std::string& inner) {
    return outer + (WorldStore::PART_SEPARATOR + inner);
}

}  // namespace

// Rebuilds the shape of the world file from the store's rows and values, so that restore() serves
// both sources.
void GameWorld::load() {
    Json players = Json::array();
    for (const WorldStore::PlayerRow& row : store_.players()) {
        // Parsing without exceptions gives a discarded value for an unreadable row, which is left
        // out while the other players still load.
        Json state = Json::parse(row.state, nullptr, false);
        if (!state.is_discarded()) players.push_back(std::move(state));
    }
    Json state = {{"players", std::move(players)}};
    const Json values = Json::parse(store_.values(), nullptr, false);
    if (values.is_object())
        for (const auto& [name, value] : values.items()) state[name] = value;
    restore(state);
    // What the store holds, to compare the commands' changes with.
    StoreWriter::Change stored;
    // The collected change is dropped on purpose. Only the side effect counts: queued_ and
    // queuedValues_ now hold what was loaded, so the first command to reach a player does not
    // queue all his members again.
    for (const auto& [key, player] : players_) changedParts(*player, stored);
    changedValues(stored, true);
}

// The world file of earlier versions, whole: its players become parts of the store in one
// transaction, and the file is renamed so that it is never imported again.
void GameWorld::importWorldFile(const std::filesystem::path& stateDir) {
    const StateFile file(stateDir, IMPORT_FILE);
    const std::optional<Json> stored = file.read();
    if (!stored) return;
    restore(*stored);
    StoreWriter::Change change;
    for (const auto& [key, player] : players_) changedParts(*player, change);
    changedValues(change, true);
    // The rename comes only after a successful write. If the process ends between the two, the
    // next start finds a filled store and loads it, leaving the file alone.
    if (!writer_.writeNow(change)) {
        // Not written: tried again with the commands' changes, and imported again at the next
        // start unless it was written by then.
        writer_.queue(std::move(change));
        return;
    }
    // With an error code the rename does not throw, so failing to rename does not stop the start.
    std::error_code ec;
    std::filesystem::rename(file.path(), file.path().string() + ".imported", ec);
}

void GameWorld::restore(const Json& state) {
    const auto players = state.find("players");
    if (players != state.end() && players->is_array()) {
        for (const Json& entry : *players) {
            std::unique_ptr<Player> player = playerFromState(entry);
            if (!player) continue;
            // Keeps new ids clear of restored ones even when the stored counter is missing or
            // behind: a player with id 10007 moves the next id to at least 10008.
            nextPlayerId_ = std::max(nextPlayerId_, player->playerId + 1);
            // A second entry for the same server and open id replaces the first and destroys that
            // Player. This can only be done at the start, before tokens_, lastLogin_ or queued_
            // hold pointers to players.
            auto& slot = players_[{player->serverId, player->openId}];
            slot = std::move(player);
        }
    }
    if (const auto next = state.find("nextPlayerId"); next != state.end() && next->is_number_integer())
        nextPlayerId_ = std::max(nextPlayerId_, next->get<int>());
    if (const auto chat = state.find("chat"); chat != state.end() && chat->is_array())
        for (const Json& line : *chat) chat_.push_back(line);
    if (const auto shared = state.find("shared"); shared != state.end() && shared->is_object())
        for (const auto& [name, value] : shared->items()) shared_[name] = value;
}

// Null passes through, so a lookup can be wrapped directly. The pointers kept in touched_ stay
// valid because players_ owns each player on the heap and no entry is erased.
Player* GameWorld::touch(Player* player) {
    if (player) touched_.insert(player);
    return player;
}

// Marks the chat on reach, whether or not the caller changes it. The reference should not be kept
// beyond the command, as a later write through it would set no mark.
std::vector<Json>& GameWorld::chat() {
    touchedChat_ = true;
    return chat_;
}

// Looking up an unknown feature adds a null entry. changedValues() treats null as absent, so a
// mere look stores nothing.
Json& GameWorld::shared(const std::string& feature) {
    touchedShared_.insert(feature);
    return shared_[feature];
}

// Only the players and values the command reached are compared, and only the parts that
// changed are queued: most commands only read, and none costs more for a larger world.
std::uint64_t GameWorld::queueChanges() {
    if (store_.enabled()) {
        StoreWriter::Change change;
        for (Player* player : touched_) changedParts(*player, change);
        changedValues(change, false);
        if (!change.empty()) writer_.queue(std::move(change));
    }
    // Cleared with or without a store, so the marks do not pile up in a world kept only in memory.
    touched_.clear();
    touchedShared_.clear();
    touchedChat_ = false;
    // Returned even when this command queued nothing: the number then stands for earlier changes,
    // which the reply may already reflect.
    return writer_.queued();
}

// The baseline is kept per player, by his address. The vector "pending" goes through the list
// comparison, the other members through the one for single values.
void GameWorld::changedParts(Player& player, StoreWriter::Change& change) {
    QueuedPlayer& queued = queued_[&player];
    const auto add = [&](std::string name, std::shared_ptr<const Json> value) {
        change.parts.push_back({player.serverId, player.openId, std::move(name), std::move(value)});
    };
    const auto member = [&](const char* name, const auto& now) {
        if (auto value = changed(queued.members, name, now)) add(name, std::move(value));
    };
    member("playerId", Json(player.playerId));
    member("created", Json(player.created));
    member("roleId", Json(player.roleId));
    member("record", player.record);
    member("userData", player.userData);
    member("mails", player.mails);
    member("pending", player.pending);
    const Player& now = player;
    for (const std::string& name : player.features.takeReached()) {
        const auto state = now.features.find(name);
        // A reached feature has three outcomes: present and different, its state is queued; gone
        // but queued before, a null part marks it as removed; gone and never queued, nothing is
        // added.
        if (state != now.features.end()) {
            if (auto value = changed(queued.features, name, state->second))
                add(partName("features", name), std::move(value));
        } else if (queued.features.erase(name) > 0) {
            add(partName("features", name), nullptr);
        }
    }
}

void GameWorld::changedValues(StoreWriter::Change& change, bool all) {
    const auto add = [&](std::string name, std::shared_ptr<const Json> value) {
        change.values.emplace_back(std::move(name), std::move(value));
    };
    // Compared on every call because playerOf() raises the counter without setting any mark.
    if (auto value = changed(queuedValues_, "nextPlayerId", Json(nextPlayerId_))) add("nextPlayerId", std::move(value));
    if (all || touchedChat_)
        if (auto value = changed(queuedValues_, "chat", chat_)) add("chat", std::move(value));
    const auto sharedValue = [&](const std::string& feature) {
        const std::string name = partName("shared", feature);
        const auto it = shared_.find(feature);
        // A feature set back to null is dropped like a missing one. Erasing it from queuedValues_
        // as well means that the same content, made again later, counts as new and is queued.
        if (it != shared_.end() && !it->second.is_null()) {
            if (auto value = changed(queuedValues_, name, it->second)) add(name, std::move(value));
        } else if (queuedValues_.erase(name) > 0) {
            add(name, nullptr);
        }
    };
    if (all)
        for (const auto& [feature, value] : shared_) sharedValue(feature);
    else
        for (const std::string& feature : touchedShared_) sharedValue(feature);
}

void GameWorld::waitForStore(std::uint64_t change) {
    // By now the change is applied in memory and its reply is remembered. A resend with the same
    // ts therefore finds that reply in answer() and only waits again, so trying again does not
    // apply the command twice.
    if (!writer_.waitWritten(change))
        throw std::runtime_error("the world's store cannot be written now; the change waits, try again");
}

// Registering the same module and action again replaces the earlier handler.
void GameWorld::on(int module, int action, Handler handler, Access access) {
    std::lock_guard lock(mutex_);
    handlers_[{module, action}] = {std::move(handler), access};
}

void GameWorld::onGoldSpent(GoldSpent observer) {
    std::lock_guard lock(mutex_);
    goldSpent_.push_back(std::move(observer));
}

void GameWorld::beforeCommands(Ticker ticker) {
    std::lock_guard lock(mutex_);
    tickers_.push_back(std::move(ticker));
}

// Sorted by module, then action, as the map's keys are: (2, 2) comes before (10, 1).
std::vector<std::pair<int, int>> GameWorld::commands() const {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<int, int>> out;
    for (const auto& [key, handler] : handlers_) out.push_back(key);
    return out;
}

std::vector<std::string> GameWorld::keysRead(int module, int action) const {
    std::lock_guard lock(mutex_);
    const auto it = keysRead_.find({module, action});
    return it == keysRead_.end() ? std::vector<std::string>() : it->second;
}

Json GameWorld::packet(int module, int action, Json data) {
    return {{"mod", module}, {"act", action}, {"data", std::move(data)}};
}

Json GameWorld::hint(const std::string& text) {
    using Message = actions::MessageProcessor;
    return packet(ModuleCodes::MOD_MESSAGE, Message::ACT_CHAT,
                  {{"position", Message::MESSAGE_POS__HINT}, {"message", text}, {"err", 1}});
}

Reply GameWorld::handle(const RecordedRequest& request) {
    Reply reply;
    std::uint64_t change = 0;
    {
        // The inner block ends the lock before the wait, so other commands go on while this one's
        // change is written. The number to wait for is taken under the lock, right after the
        // change is queued.
        std::lock_guard lock(mutex_);
        reply = answer(request);
        change = queueChanges();
    }
    // A reply that read what another command changed waits for that change as well: nothing a
    // player was shown is lost. A resend's first reply is made stored the same way.
    waitForStore(change);
    return reply;
}

Reply GameWorld::answer(const RecordedRequest& request) {
    Command command;
    // A missing or unreadable number becomes -1. Unless a handler is registered for it, the
    // command is then treated as an unknown one.
    command.module = checkedInt(Json(request.queryValue("moduleId"))).value_or(-1);
    command.action = checkedInt(Json(request.queryValue("actId"))).value_or(-1);
    const std::string data = request.formValue("data");
    Json parsed = Json::parse(data, nullptr, false);
    command.payload = Payload(parsed.is_discarded() ? Json() : std::move(parsed));
    const auto it = handlers_.find({command.module, command.action});
    // An unknown command is not open, so without a valid token it gets the hint line, and with one
    // it gets whatever packets were waiting. For an open command the player stays null even if a
    // token was sent.
    const bool open = it != handlers_.end() && it->second.second == Access::Open;
    const std::string token = request.queryValue("token");
    if (!open) {
        command.player = touch(playerOfToken(token));
        if (!command.player) return batch(Json::array({hint(EXPIRED_TEXT)}));
    }
    // A resend is named by the token, module, action and the client's `ts` of its URL, which
    // every try repeats (with its form). A command that needs no token is never a resend.
    const std::string ts = request.queryValue("ts");
    std::string name;
    // Token "ab", module 5, action 3 and ts 77 give "ab|5|3|77".
    if (!ts.empty() && command.player)
        name = token + '|' + std::to_string(command.module) + '|' + std::to_string(command.action) + '|' + ts;
    // Measured before find(), which may itself forget expired replies; the difference is booked on
    // both ways out.
    const std::size_t keptBefore = command.player ? command.player->recent.bytes() : 0;
    if (!name.empty())
        if (const std::string* first = command.player->recent.find(name, data, nowMs())) {
            // The body is copied into the reply before the count is settled, because settling may
            // drop kept replies, including the one that first points to.
            Reply reply{200, *first, "text/html; charset=utf-8", {}};
            countRecentReplies(keptBefore, command.player->recent.bytes());
            return reply;
        }
    // What time brought (and what waited for the player) comes ahead of the reply, so the
    // client reads the reply against it.
    Json packets = Json::array();
    // A player not yet created gets no tickers, and his waiting packets are not sent ahead; they
    // follow the handler's answer instead.
    if (command.player && command.player->created) {
        for (const Ticker& ticker : tickers_) ticker(*this, *command.player);
        for (Json& p : command.player->pending) packets.push_back(std::move(p));
        command.player->pending.clear();
    }
    // The final order is waiting packets, the answer, then what the handler pushed. With a waiting
    // mail M, an answer A and a stat change S pushed by the handler, the client reads M, A, S.
    Json answer = it == handlers_.end() ? Json::array() : it->second.first(*this, command);
    if (answer.is_array())
        for (Json& p : answer) packets.push_back(std::move(p));
    if (it != handlers_.end()) {
        // Recorded for registered commands only, so made-up module and action numbers in requests
        // do not grow the map. Keys stay in the order they were first asked for, without
        // duplicates.
        std::vector<std::string>& keys = keysRead_[it->first];
        for (const std::string& key : command.payload.keysRead())
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    if (command.player) {
        for (Json& p : command.player->pending) packets.push_back(std::move(p));
        command.player->pending.clear();
    }
    Reply reply = batch(packets);
    // The kept body includes the waiting packets, which are already cleared from the player. If
    // the first reply is lost, the resend is what still brings them to him.
    if (!name.empty()) {
        command.player->recent.remember(std::move(name), data, reply.body, nowMs());
        countRecentReplies(keptBefore, command.player->recent.bytes());
    }
    return reply;
}

void GameWorld::countRecentReplies(std::size_t before, std::size_t after) {
    // before is already part of the total, so subtracting it first cannot wrap the unsigned count:
    // a total of 100 with 30 before and 45 after becomes 115.
    recentReplyBytes_ = recentReplyBytes_ - before + after;
    while (recentReplyBytes_ > RECENT_REPLY_BYTES) {
        Player* most = nullptr;
        // Looks again for the largest holder after each drop, so the loss moves between players as
        // their sizes change. On a tie the first in map order loses.
        for (auto& [key, player] : players_)
            if (!most || player->recent.bytes() > most->recent.bytes()) most = player.get();
        const std::size_t held = most ? most->recent.bytes() : 0;
        // Leaves when nothing more can be dropped; without this the loop would never end while the
        // total stays above the limit.
        if (!most || !most->recent.dropOldest()) return;
        recentReplyBytes_ -= held - most->recent.bytes();
    }
}

const Json* GameWorld::server(int serverId) const {
    const auto servers = seed_.find("servers");
    if (servers == seed_.end() || !servers->is_object()) return nullptr;
    // Matches the entry's own server_id, not the key it is listed under. The result points into
    // seed_, which stays unchanged once the world is built.
    for (const auto& [number, entry] : servers->items())
        if (rowInt(entry, "server_id") == serverId) return &entry;
    return nullptr;
}

Player& GameWorld::playerOf(int serverId, const std::string& openId) {
    auto& slot = players_[{serverId, openId}];
    // The id is taken only when the slot is new, so asking again gives the same player and uses up
    // no number. created stays false until a handler sets it, which hides him from findPlayer()
    // and playersOn().
    if (!slot) {
        slot = std::make_unique<Player>();
        slot->serverId = serverId;
        slot->openId = openId;
        slot->playerId = nextPlayerId_++;
    }
    touch(slot.get());
    return *slot;
}

Player* GameWorld::findPlayer(int serverId, int playerId) {
    // The caller may change the player found, so he is touched here; playersOn() hands out
    // constant pointers and needs no mark.
    for (auto& [key, player] : players_)
        if (player->serverId == serverId && player->playerId == playerId && player->created) return touch(player.get());
    return nullptr;
}

std::vector<const Player*> GameWorld::playersOn(int serverId) const {
    std::vector<const Player*> out;
    for (const auto& [key, player] : players_)
        if (player->serverId == serverId && player->created) out.push_back(player.get());
    return out;
}

std::string GameWorld::issueToken(Player& player) {
    // erase() returns the following iterator, which keeps the loop valid while it removes the
    // player's old tokens.
    for (auto it = tokens_.begin(); it != tokens_.end();)
        it = it->second == &player ? tokens_.erase(it) : std::next(it);
    // The replies to the earlier tokens' commands: their resends are refused for their token.
    const std::size_t kept = player.recent.bytes();
    player.recent.clear();
    countRecentReplies(kept, 0);
    std::string token = Secrets::randomHex(16);
    tokens_[token] = &player;
    // Counting before storing makes the first login 1, which leaves 0 free to mean no login in
    // this run.
    lastLogin_[&player] = ++logins_;
    return token;
}

bool GameWorld::withAccountPlayer(const std::string& openId, const std::function<void(GameWorld&, Player&)>& fn) {
    std::uint64_t change = 0;
    {
        std::lock_guard lock(mutex_);
        Player* latest = nullptr;
        std::uint64_t latestLogin = 0;
        for (auto& [key, player] : players_) {
            if (key.second != openId || !player->created) continue;
            const auto login = lastLogin_.find(player.get());
            const std::uint64_t when = login == lastLogin_.end() ? 0 : login->second;
            // Testing for no candidate yet lets an account without a login in this run still yield
            // its first player in map order. With logins 0, 3 and 1 on servers 1, 2 and 3, the
            // player on server 2 is picked.
            if (!latest || when > latestLogin) {
                latest = player.get();
                latestLogin = when;
            }
        }
        if (!latest) return false;
        fn(*this, *touch(latest));
        change = queueChanges();
    }
    waitForStore(change);
    return true;
}

bool GameWorld::withPlayerWhere(const std::function<bool(const Player&)>& which,
                                const std::function<void(GameWorld&, Player&)>& fn) {
    std::uint64_t change = 0;
    {
        std::lock_guard lock(mutex_);
        // created is tested first, so `which` is never asked about a player still being made.
        // Players are tried by server id, then open id.
        const auto it = std::find_if(players_.begin(), players_.end(),
                                     [&](const auto& entry) { return entry.second->created && which(*entry.second); });
        if (it == players_.end()) return false;
        fn(*this, *touch(it->second.get()));
        change = queueChanges();
    }
    waitForStore(change);
    return true;
}

Player* GameWorld::playerOfToken(const std::string& token) {
    if (token.empty()) return nullptr;
    const auto it = tokens_.find(token);
    return it == tokens_.end() ? nullptr : it->second;
}

// Does not touch the player. The packet is stored with his other parts only if he was reached
// through a method that does, as findPlayer() and playerOf() do.
void GameWorld::push(Player& player, Json packet) { player.pending.push_back(std::move(packet)); }

void GameWorld::setStat(Player& player, const char* field, int statId, Json value) {
    if (std::string_view(field) == "yuanbao" && value.is_number_integer()) {
        // Going from 100 to 70 reports 30 spent; going from 70 to 100 gives -30 and calls nobody.
        // Observers run before the record changes, so they still read the old balance in it.
        if (const long long spent = rowInt(player.record, field) - value.get<long long>(); spent > 0)
            for (const GoldSpent& observer : goldSpent_) observer(*this, player, static_cast<int>(spent));
    }
    // Copied into the record first, since the packet below moves the value away. The record is
    // keyed by field name, the packet by the stat id as text.
    player.record[field] = value;
    push(player, packet(ModuleCodes::MOD_PLAYER, actions::PlayerProcessor::ACT_UPDATE_STAT,
                        {{std::to_string(statId), std::move(value)}}));
}

void registerGameWorld(DevServer& server, std::shared_ptr<GameWorld> world) {
    // The handler holds its own shared pointer, so the world lives at least as long as the route
    // that uses it.
    server.setHandler("/cmd.php", [world](const RecordedRequest& request) { return world->handle(request); });
}

void GameWorld::setClock(Clock clock) {
    std::lock_guard lock(mutex_);
    clock_ = std::move(clock);
}

// Takes no lock, because answer() and the handlers call it while the world's lock is already held.
std::int64_t GameWorld::nowMs() const {
    if (clock_) return clock_();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace devserver::world
