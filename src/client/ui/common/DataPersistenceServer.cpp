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

void DataPersistenceServer::onInit(std::shared_ptr<Json> userData) {
    if (!userData || !userData->is_object()) return;
    const auto config = userData->find(CONFIG);
    if (config == userData->end() || !config->is_object()) return;
    current()._reply = std::move(userData);
}

void DataPersistenceServer::onInit(const Json& config) {
    if (!config.is_object()) return;
    DataPersistenceServer& self = current();
    self._reply.reset();
    self._own = config;
}

void DataPersistenceServer::setKeyValue(const std::string& key, const std::string& value) {
    current().mapRef()[key] = value;
}

std::optional<std::string> DataPersistenceServer::getValueForKey(const std::string& key) {
    const Json& m = current().mapRef();
    const auto it = m.find(key);
    if (it == m.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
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
}

}  // namespace client::ui::common
