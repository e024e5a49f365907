/*
 * Sends the dice board's requests and hands each reply to one listener method. A request and its
 * reply share an action number, so the path is request method, packet, route, listener. The routes
 * exist only once onInit has run.
 */
#include "client/net/client/handlers/DieProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IDieListener.h"
#include "client/net/data/huodong/Die.h"
#include "client/net/data/huodong/DieGain.h"
#include "client/net/data/huodong/DieOpenRes.h"
#include "client/net/data/huodong/DieRes.h"

namespace client::net::client::handlers {

DieProcessor::DieProcessor() : AbstractProcessor(ModuleCodes::MOD_DIE) {}

void DieProcessor::onInit() {
    ROUTE(ACT_OPEN, listener, onOpenResult);
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_DIE, listener, onDieResult);
    ROUTE(ACT_GAIN, listener, onGainResult);
}

void DieProcessor::requestOpen() { sendRequest(ACT_OPEN, Json::object()); }

void DieProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void DieProcessor::requestDie(int count) { sendRequest(ACT_DIE, {{"count", count}}); }

// The reply comes back under ACT_GAIN and so reaches onGainResult, not onQueryResult.
void DieProcessor::requestQueryGain() { sendRequest(ACT_GAIN, Json::object()); }

}  // namespace client::net::client::handlers
