/*
 * Queries the day's meals and eats the current one, routing each reply to its own listener method.
 */
#include "client/net/client/handlers/ChijiProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IChiJiListener.h"
#include "client/net/data/huodong/ChiJiRes.h"

namespace client::net::client::handlers {

ChijiProcessor::ChijiProcessor() : AbstractProcessor(ModuleCodes::MOD_CHIJI) {}

void ChijiProcessor::onInit() {
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_EAT, listener, onEatResult);
}

void ChijiProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

// Names no meal: the message is an empty object, so the client does not say which meal it means.
void ChijiProcessor::requestEat() { sendRequest(ACT_EAT, Json::object()); }

}  // namespace client::net::client::handlers
