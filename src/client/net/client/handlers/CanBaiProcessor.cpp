/*
 * Sends the two ship-care requests, neither of which takes arguments, and routes each reply to its
 * own listener method.
 */
#include "client/net/client/handlers/CanBaiProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ICanBaiListener.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/CanBaiSignResult.h"

namespace client::net::client::handlers {

CanBaiProcessor::CanBaiProcessor() : AbstractProcessor(ModuleCodes::MOD_CANBAI) {}

// Until this has run, neither reply has a route, so it must come before the first request.
void CanBaiProcessor::onInit() {
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_SIGN, listener, onSignResult);
}

void CanBaiProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void CanBaiProcessor::requestSign() { sendRequest(ACT_SIGN, Json::object()); }

}  // namespace client::net::client::handlers
