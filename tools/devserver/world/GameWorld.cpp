#include "devserver/world/GameWorld.h"

#include <charconv>

#include "devserver/DevServer.h"
#include "devserver/LoginSigner.h"
#include "devserver/Secrets.h"

namespace devserver::world {

namespace {

int intOf(const std::string& text) {
    int value = -1;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? value : -1;
}

Reply batch(const Json& packets) { return Reply{200, packets.dump(), "text/html; charset=utf-8", {}}; }

}  // namespace

GameWorld::GameWorld(Json seed, std::shared_ptr<const LoginSigner> signer)
    : seed_(seed.is_object() ? std::move(seed) : Json::object()), signer_(std::move(signer)) {
    nextPlayerId_ = seed_.value("firstPlayerId", 10001);
}

void GameWorld::on(int module, int action, Handler handler, Access access) {
    std::lock_guard lock(mutex_);
    handlers_[{module, action}] = {std::move(handler), access};
}

Json GameWorld::packet(int module, int action, Json data) {
    return {{"mod", module}, {"act", action}, {"data", std::move(data)}};
}

Json GameWorld::hint(const std::string& text) {
    return packet(10, 0, {{"position", 4}, {"message", text}, {"err", 1}});
}

Reply GameWorld::handle(const RecordedRequest& request) {
    std::lock_guard lock(mutex_);
    Command command;
    command.module = intOf(request.queryValue("moduleId"));
    command.action = intOf(request.queryValue("actId"));
    command.payload = Json::parse(request.formValue("data"), nullptr, false);
    if (command.payload.is_discarded()) command.payload = nullptr;
    const auto it = handlers_.find({command.module, command.action});
    const bool open = it != handlers_.end() && it->second.second == Access::Open;
    if (!open) {
        command.player = playerOfToken(request.queryValue("token"));
        if (!command.player) return batch(Json::array({hint(EXPIRED_TEXT)}));
    }
    Json packets = it == handlers_.end() ? Json::array() : it->second.first(*this, command);
    if (!packets.is_array()) packets = Json::array();
    if (command.player) {
        for (Json& p : command.player->pending) packets.push_back(std::move(p));
        command.player->pending.clear();
    }
    return batch(packets);
}

const Json* GameWorld::server(int serverId) const {
    const auto servers = seed_.find("servers");
    if (servers == seed_.end() || !servers->is_object()) return nullptr;
    for (const auto& [number, entry] : servers->items())
        if (entry.value("server_id", 0) == serverId) return &entry;
    return nullptr;
}

Player& GameWorld::playerOf(int serverId, const std::string& openId) {
    auto& slot = players_[{serverId, openId}];
    if (!slot) {
        slot = std::make_unique<Player>();
        slot->serverId = serverId;
        slot->openId = openId;
        slot->playerId = nextPlayerId_++;
    }
    return *slot;
}

Player* GameWorld::findPlayer(int serverId, int playerId) {
    for (auto& [key, player] : players_)
        if (player->serverId == serverId && player->playerId == playerId && player->created) return player.get();
    return nullptr;
}

std::vector<Player*> GameWorld::playersOn(int serverId) {
    std::vector<Player*> out;
    for (auto& [key, player] : players_)
        if (player->serverId == serverId && player->created) out.push_back(player.get());
    return out;
}

std::string GameWorld::issueToken(Player& player) {
    for (auto it = tokens_.begin(); it != tokens_.end();)
        it = it->second == &player ? tokens_.erase(it) : std::next(it);
    std::string token = Secrets::randomHex(16);
    tokens_[token] = &player;
    return token;
}

Player* GameWorld::playerOfToken(const std::string& token) {
    if (token.empty()) return nullptr;
    const auto it = tokens_.find(token);
    return it == tokens_.end() ? nullptr : it->second;
}

void GameWorld::push(Player& player, Json packet) { player.pending.push_back(std::move(packet)); }

void GameWorld::setStat(Player& player, const char* field, int statId, Json value) {
    player.record[field] = value;
    push(player, packet(3, 4, {{std::to_string(statId), std::move(value)}}));
}

void registerGameWorld(DevServer& server, std::shared_ptr<GameWorld> world) {
    server.setHandler("/cmd.php", [world](const RecordedRequest& request) { return world->handle(request); });
}

}  // namespace devserver::world
