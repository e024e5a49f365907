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
    registerAction(ACT_OPEN, [this](int a, const Json& d) { handleOpen(a, d); });
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_DIE, [this](int a, const Json& d) { handleDie(a, d); });
    registerAction(ACT_GAIN, [this](int a, const Json& d) { handleGain(a, d); });
}

void DieProcessor::requestOpen() { sendRequest(ACT_OPEN, Json::object()); }

void DieProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void DieProcessor::requestDie(int count) {
    Json payload = Json::object();
    payload["count"] = count;
    sendRequest(ACT_DIE, payload);
}

void DieProcessor::requestQueryGain() { sendRequest(ACT_GAIN, Json::object()); }

void DieProcessor::handleOpen(int, const Json& data) {
    auto record = decode<data::huodong::DieOpenRes>(data);
    if (listenerSet(listener, "onOpenResult")) listener->onOpenResult(std::move(record));
}

void DieProcessor::handleQuery(int, const Json& data) {
    auto record = decode<data::huodong::Die>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void DieProcessor::handleDie(int, const Json& data) {
    auto record = decode<data::huodong::DieRes>(data);
    if (listenerSet(listener, "onDieResult")) listener->onDieResult(std::move(record));
}

void DieProcessor::handleGain(int, const Json& data) {
    auto record = decode<data::huodong::DieGain>(data);
    if (listenerSet(listener, "onGainResult")) listener->onGainResult(std::move(record));
}

}  // namespace client::net::client::handlers
