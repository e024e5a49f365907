/*
 * Sends the query and gain requests and routes a reply for each to the listener, under the same
 * action number.
 */
#include "client/net/client/handlers/ZhidianProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IZhidianListener.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"

namespace client::net::client::handlers {

ZhidianProcessor::ZhidianProcessor() : AbstractProcessor(ModuleCodes::MOD_ZHIDIAN) {}

void ZhidianProcessor::onInit() {
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_GAIN, listener, onGainResult);
}

void ZhidianProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void ZhidianProcessor::requestGain(int index, int doubling) {
    // Both values are sent unchecked as integers: requestGain(2, 1) sends action 2 with index 2
    // and doubling 1.
    sendRequest(ACT_GAIN, {{"index", index}, {"doubling", doubling}});
}

}  // namespace client::net::client::handlers
