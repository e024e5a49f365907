/*
 * Sends the state query and the spin request, and routes three incoming actions to the listener.
 * The first two answer those requests.
 */
#include "client/net/client/handlers/ZhaoCaiProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IZhaoCaiListener.h"
#include "client/net/data/huodong/ZhaoCaiMessege.h"
#include "client/net/data/huodong/ZhaoCaiRes.h"
#include "client/net/data/huodong/ZhaoCaiResult.h"

namespace client::net::client::handlers {

ZhaoCaiProcessor::ZhaoCaiProcessor() : AbstractProcessor(ModuleCodes::MOD_ZHAOCAI) {}

void ZhaoCaiProcessor::onInit() {
    ROUTE(ACT_REQUEST_QUERY, listener, onQueryResult);
    ROUTE(ACT_REQUEST_YBRESULT, listener, onZhaoCaiResult);
    // Action 3 has no request method in this class, so its listener call can come without any
    // prior request from here.
    ROUTE(ACT_NOTICE_ROLLMESSAGE, listener, onZhaoCaiMessege);
}

void ZhaoCaiProcessor::requestQuery() { sendRequest(ACT_REQUEST_QUERY, Json::object()); }

void ZhaoCaiProcessor::requestZhaoCai() { sendRequest(ACT_REQUEST_YBRESULT, Json::object()); }

}  // namespace client::net::client::handlers
