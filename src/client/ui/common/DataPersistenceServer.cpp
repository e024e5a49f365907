/*
 * Holds the session's user data map, either inside the shared server reply or as a map of its own,
 * and limits its size. Look-ups go through mapRef, which picks the map in force, and member, which
 * finds a key by its indexed position. Replacing the map must be followed by reindex, because the
 * index and the byte count describe the map they were built from. Changes stay local until
 * sendToServer passes the whole map on.
 */
#include "client/ui/common/DataPersistenceServer.h"

#include <algorithm>

#include "client/Session.h"
#include "client/common/Debug.h"
#include "client/game/GameClient.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"

namespace client::ui::common {

namespace {

constexpr const char* CONFIG = "config";

// About the length of a value's JSON text (escapes not counted); counting stops once it is
// past `limit`, so a huge value costs no more than a value of the limit.
std::size_t textSize(const engine::codec::Json& value, std::size_t limit) {
    if (value.is_string()) return value.get_ref<const std::string&>().size() + 2;
    if (!value.is_object() && !value.is_array()) return 8;
    std::size_t size = 2;
    for (const auto& [key, member] : value.items()) {
        if (size > limit) break;
        // An object member costs its key, two quotes and a colon, plus a comma; array items have
        // no key to count. For {"a":"bc"} that is 2 + (1 + 3) + 1 + 4 = 11. The nested call gets
        // what is left of the limit, and the min keeps that unsigned subtraction from wrapping.
        size += (value.is_object() ? key.size() + 3 : 0) + 1 + textSize(member, limit - std::min(size, limit));
    }
    return size;
}

bool fits(const engine::codec::Json& map) {
    return textSize(map, DataPersistenceServer::MAX_MAP_BYTES) <= DataPersistenceServer::MAX_MAP_BYTES;
}

void refused(const std::string& what) {
    client::common::Debug::fmTrace("DataPersistenceServer: " + what + " is past " +
                                   std::to_string(DataPersistenceServer::MAX_MAP_BYTES) +
                                   " bytes, the user data stays as it was");
}

}  // namespace

DataPersistenceServer::DataPersistenceServer() = default;
DataPersistenceServer::~DataPersistenceServer() = default;

DataPersistenceServer& DataPersistenceServer::current() {
    auto& slot = Session::current().instances().dataPersistenceServer;
    if (!slot) slot = std::make_unique<DataPersistenceServer>();
    return *slot;
}

DataPersistenceServer::Json& DataPersistenceServer::mapRef() {
    if (_reply) return (*_reply)[CONFIG];
    return _own;
}

void DataPersistenceServer::reindex() {
    // The ordered object's member list itself, indexed by position.
    const Json::object_t::Container& members = mapRef().get_ref<const Json::object_t&>();
    _index.clear();
    _index.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) _index.emplace(members[i].first, i);
    _indexedSize = members.size();
    _bytes = textSize(mapRef(), MAX_MAP_BYTES);
}

DataPersistenceServer::Json* DataPersistenceServer::member(const std::string& key) {
    Json& m = mapRef();
    if (!m.is_object()) return nullptr;
    Json::object_t::Container& members = m.get_ref<Json::object_t&>();
    if (members.size() != _indexedSize) reindex();
    auto it = _index.find(key);
    // The size can match while the members have changed, so the slot's key is compared before the
    // position is trusted.
    if (it != _index.end() && (it->second >= members.size() || members[it->second].first != key)) {
        reindex();
        it = _index.find(key);
    }
    return it == _index.end() ? nullptr : &members[it->second].second;
}

void DataPersistenceServer::onInit(std::shared_ptr<Json> userData) {
    if (!userData || !userData->is_object()) return;
    const auto config = userData->find(CONFIG);
    if (config == userData->end() || !config->is_object()) return;
    // Checked before anything is assigned, so a refused reply leaves the previous map and its
    // index in place.
    if (!fits(*config)) return refused("the user data from the server");
    DataPersistenceServer& self = current();
    self._reply = std::move(userData);
    self.reindex();
}

void DataPersistenceServer::onInit(const Json& config) {
    if (!config.is_object()) return;
    if (!fits(config)) return refused("the user data");
    DataPersistenceServer& self = current();
    self._reply.reset();
    self._own = config;
    self.reindex();
}

bool DataPersistenceServer::setKeyValue(const std::string& key, const std::string& value) {
    DataPersistenceServer& self = current();
    // This look-up must come before _bytes is read, since it may rebuild the index and recount the
    // size.
    Json* slot = self.member(key);
    const std::size_t before = slot ? key.size() + 4 + textSize(*slot, MAX_MAP_BYTES) : 0;
    // Counted the way textSize does: key plus 4 for quotes, colon and comma, value plus 2 for its
    // quotes. Setting "a" to "bc" in an empty map gives 9, so 2 becomes 11; changing it to "bcde"
    // takes off 9 and adds 11, giving 13.
    const std::size_t after = key.size() + 4 + value.size() + 2;
    // Other holders of the reply can change a value without updating _bytes, so the old member may
    // exceed the count; the test stops the unsigned subtraction from wrapping.
    const std::size_t rest = self._bytes > before ? self._bytes - before : 0;
    if (after > MAX_MAP_BYTES || rest + after > MAX_MAP_BYTES) {
        refused("the value of \"" + key.substr(0, 40) + "\"");
        return false;
    }
    self._bytes = rest + after;
    if (slot) {
        *slot = value;
        return true;
    }
    Json& m = self.mapRef();
    if (!m.is_object()) m = Json::object();
    // A new member goes last, where the ordered map's own insert puts it.
    Json::object_t::Container& members = m.get_ref<Json::object_t&>();
    members.emplace_back(key, value);
    self._index[key] = members.size() - 1;
    // Recording the new size together with the position spares the next look-up a full rebuild.
    self._indexedSize = members.size();
    return true;
}

std::optional<std::string> DataPersistenceServer::getValueForKey(const std::string& key) {
    const Json* value = current().member(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

void DataPersistenceServer::sendToServer() {
    net::client::KLClient* client = game::GameClient::inst().client();
    if (!client) {
        client::common::Debug::fmTrace("DataPersistenceServer: no command client, the user data is not saved");
        return;
    }
    const Json& map = current().mapRef();
    // Measured afresh instead of relying on _bytes, because a shared reply can grow without
    // passing through setKeyValue.
    if (!fits(map)) return refused("the user data to save");
    client->modPlayer().requestUserDataSave(map);
}

const DataPersistenceServer::Json& DataPersistenceServer::map() { return current().mapRef(); }

void DataPersistenceServer::clear() {
    DataPersistenceServer& self = current();
    // Letting go of the reply makes mapRef use _own again; the reply itself is not emptied, so its
    // other holders keep their data.
    self._reply.reset();
    self._own = Json::object();
    self.reindex();
}

}  // namespace client::ui::common
