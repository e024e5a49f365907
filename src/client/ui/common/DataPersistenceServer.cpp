#include "client/ui/common/DataPersistenceServer.h"

#include "client/Session.h"
#include "client/common/Debug.h"
#include "client/game/GameClient.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/PlayerProcessor.h"

namespace client::ui::common {

namespace {
constexpr const char* CONFIG = "config";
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
}

DataPersistenceServer::Json* DataPersistenceServer::member(const std::string& key) {
    Json& m = mapRef();
    if (!m.is_object()) return nullptr;
    Json::object_t::Container& members = m.get_ref<Json::object_t&>();
    if (members.size() != _indexedSize) reindex();
    auto it = _index.find(key);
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
    DataPersistenceServer& self = current();
    self._reply = std::move(userData);
    self.reindex();
}

void DataPersistenceServer::onInit(const Json& config) {
    if (!config.is_object()) return;
    DataPersistenceServer& self = current();
    self._reply.reset();
    self._own = config;
    self.reindex();
}

void DataPersistenceServer::setKeyValue(const std::string& key, const std::string& value) {
    DataPersistenceServer& self = current();
    if (Json* slot = self.member(key)) {
        *slot = value;
        return;
    }
    Json& m = self.mapRef();
    if (!m.is_object()) m = Json::object();
    // A new member goes last, where the ordered map's own insert puts it.
    Json::object_t::Container& members = m.get_ref<Json::object_t&>();
    members.emplace_back(key, value);
    self._index[key] = members.size() - 1;
    self._indexedSize = members.size();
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
    client->modPlayer().requestUserDataSave(current().mapRef());
}

const DataPersistenceServer::Json& DataPersistenceServer::map() { return current().mapRef(); }

void DataPersistenceServer::clear() {
    DataPersistenceServer& self = current();
    self._reply.reset();
    self._own = Json::object();
    self.reindex();
}

}  // namespace client::ui::common
