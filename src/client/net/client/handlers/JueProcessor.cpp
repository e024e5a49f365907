#include "client/net/client/handlers/JueProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IJueListener.h"
#include "client/net/data/jue/JueData.h"
#include "client/net/data/jue/JueListData.h"

namespace client::net::client::handlers {

JueProcessor::JueProcessor() : AbstractProcessor(ModuleCodes::MOD_JUE) {}

void JueProcessor::onInit() {
    registerAction(ACT_QUERY_JUE_INFO, [this](int a, const Json& d) { handleQueryJueInfo(a, d); });
    registerAction(ACT_UPGRADE_JUE, [this](int a, const Json& d) { handleUpgradeJue(a, d); });
}

void JueProcessor::requestQueryJueInfo() { sendRequest(ACT_QUERY_JUE_INFO, Json::object()); }

void JueProcessor::requestUpgradeJue(const std::string& jue, const Json& roles) {
    Json payload = Json::object();
    payload["jue"] = jue;
    payload["roles"] = roles;
    sendRequest(ACT_UPGRADE_JUE, payload);
}

void JueProcessor::handleQueryJueInfo(int, const Json& data) {
    auto record = decode<data::jue::JueListData>(data);
    if (listenerSet(listener, "onJueInfoList")) listener->onJueInfoList(std::move(record));
}

void JueProcessor::handleUpgradeJue(int, const Json& data) {
    auto record = decode<data::jue::JueData>(data);
    if (listenerSet(listener, "onUpgradeJue")) listener->onUpgradeJue(std::move(record));
}

}  // namespace client::net::client::handlers
