/*
 * Sends the four tea requests and routes the reply to each one to its own listener method, under
 * the same action number.
 */
#include "client/net/client/handlers/TeaProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ITeaListener.h"
#include "client/net/data/huodong/TeaQueryResult.h"

namespace client::net::client::handlers {

TeaProcessor::TeaProcessor() : AbstractProcessor(ModuleCodes::MOD_TEA) {}

void TeaProcessor::onInit() {
    ROUTE(QUERY_TEA, listener, onQueryTea);
    ROUTE(REQUEST_CHOOSE_TEA_BAG, listener, onRequestChooseTeaBag);
    ROUTE(REQUEST_DRINK, listener, onRequestDrink);
    ROUTE(REQUEST_EXCHANGE, listener, onRequestExchange);
}

void TeaProcessor::requestQuery() { sendRequest(QUERY_TEA, Json::object()); }

// isAverage is an int, so it travels as a JSON number and not as true or false.
void TeaProcessor::requestDianCanQuery(int isAverage) {
    sendRequest(REQUEST_CHOOSE_TEA_BAG, {{"isAverage", isAverage}});
}

// The method names differ from the action names: this one sends REQUEST_DRINK and is answered in
// onRequestDrink.
void TeaProcessor::requestKaiChiQuery(int roleId) { sendRequest(REQUEST_DRINK, {{"roleId", roleId}}); }

void TeaProcessor::requestDuiHuanQuery(int type) { sendRequest(REQUEST_EXCHANGE, {{"type", type}}); }

}  // namespace client::net::client::handlers
