/*
 * Asks for the current offers and plays one of them, with both replies routed to the linked
 * listener under the number of their request.
 */
#include "client/net/client/handlers/CaiQuanProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ICaiQuanListener.h"
#include "client/net/data/huodong/CaiQuanDoResult.h"
#include "client/net/data/huodong/CaiQuanQueryReuslt.h"

namespace client::net::client::handlers {

CaiQuanProcessor::CaiQuanProcessor() : AbstractProcessor(ModuleCodes::MOD_CAIQUAN) {}

void CaiQuanProcessor::onInit() {
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_DO, listener, onDoResult);
}

void CaiQuanProcessor::requestQueryItems() { sendRequest(ACT_QUERY, Json::object()); }

// requestCaiQuanAtIndex(2, "a") sends action 2 with itemPos 2 and uid "a"; the position is not
// range-checked here.
void CaiQuanProcessor::requestCaiQuanAtIndex(int itemPos, const std::string& uid) {
    sendRequest(ACT_DO, {{"itemPos", itemPos}, {"uid", uid}});
}

}  // namespace client::net::client::handlers
