#include "client/net/client/handlers/TeaProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ITeaListener.h"
#include "client/net/data/huodong/TeaQueryResult.h"

namespace client::net::client::handlers {

TeaProcessor::TeaProcessor() : AbstractProcessor(ModuleCodes::MOD_TEA) {}

void TeaProcessor::onInit() {
    registerAction(QUERY_TEA, [this](int a, const Json& d) { handleQueryTeaResult(a, d); });
    registerAction(REQUEST_CHOOSE_TEA_BAG, [this](int a, const Json& d) { handleDianCanQueryResult(a, d); });
    registerAction(REQUEST_DRINK, [this](int a, const Json& d) { handleKaiChiQueryResult(a, d); });
    registerAction(REQUEST_EXCHANGE, [this](int a, const Json& d) { handleDuiHuanQueryResult(a, d); });
}

void TeaProcessor::requestQuery() { sendRequest(QUERY_TEA, Json::object()); }

void TeaProcessor::requestDianCanQuery(int isAverage) {
    Json payload = Json::object();
    payload["isAverage"] = isAverage;
    sendRequest(REQUEST_CHOOSE_TEA_BAG, payload);
}

void TeaProcessor::requestKaiChiQuery(int roleId) {
    Json payload = Json::object();
    payload["roleId"] = roleId;
    sendRequest(REQUEST_DRINK, payload);
}

void TeaProcessor::requestDuiHuanQuery(int type) {
    Json payload = Json::object();
    payload["type"] = type;
    sendRequest(REQUEST_EXCHANGE, payload);
}

void TeaProcessor::handleQueryTeaResult(int, const Json& data) {
    auto record = decode<data::huodong::TeaQueryResult>(data);
    if (listenerSet(listener, "onQueryTea")) listener->onQueryTea(std::move(record));
}

void TeaProcessor::handleDianCanQueryResult(int, const Json& data) {
    auto record = decode<data::huodong::TeaQueryResult>(data);
    if (listenerSet(listener, "onRequestChooseTeaBag")) listener->onRequestChooseTeaBag(std::move(record));
}

void TeaProcessor::handleKaiChiQueryResult(int, const Json& data) {
    auto record = decode<data::huodong::TeaQueryResult>(data);
    if (listenerSet(listener, "onRequestDrink")) listener->onRequestDrink(std::move(record));
}

void TeaProcessor::handleDuiHuanQueryResult(int, const Json& data) {
    auto record = decode<data::huodong::TeaQueryResult>(data);
    if (listenerSet(listener, "onRequestExchange")) listener->onRequestExchange(std::move(record));
}

}  // namespace client::net::client::handlers
