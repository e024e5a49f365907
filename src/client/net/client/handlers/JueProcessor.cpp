/*
 * Asks for the aura information and for upgrades, and routes both replies to the listener as they
 * arrive, with no state kept in between.
 */
#include "client/net/client/handlers/JueProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IJueListener.h"
#include "client/net/data/jue/JueData.h"
#include "client/net/data/jue/JueListData.h"

namespace client::net::client::handlers {

JueProcessor::JueProcessor() : AbstractProcessor(ModuleCodes::MOD_JUE) {}

void JueProcessor::onInit() {
    ROUTE(ACT_QUERY_JUE_INFO, listener, onJueInfoList);
    ROUTE(ACT_UPGRADE_JUE, listener, onUpgradeJue);
}

void JueProcessor::requestQueryJueInfo() { sendRequest(ACT_QUERY_JUE_INFO, Json::object()); }

// The roles value is nested unchanged under "roles", so the caller decides its shape.
void JueProcessor::requestUpgradeJue(const std::string& jue, const Json& roles) {
    sendRequest(ACT_UPGRADE_JUE, {{"jue", jue}, {"roles", roles}});
}

}  // namespace client::net::client::handlers
