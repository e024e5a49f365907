#include "client/idea/activity/ActivityProcessor.h"

#include "client/idea/activity/IActivityListener.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/data/item/LibaoData.h"

namespace client::idea::activity {

using net::client::handlers::decode;

ActivityProcessor::ActivityProcessor() : AbstractProcessor(net::client::ModuleCodes::MOD_ACTIVITY) {}

void ActivityProcessor::onInit() {
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_SIGN, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_GAIN, [this](int a, const Json& d) { handleGain(a, d); });
}

void ActivityProcessor::requestOpen() { sendRequest(ACT_QUERY, Json()); }

void ActivityProcessor::requestSign(const std::string& type, const Json& data) {
    Json payload = Json::object();
    payload["sign"] = type;
    if (data.is_object())
        for (auto it = data.begin(); it != data.end(); ++it) payload[it.key()] = it.value();
    sendRequest(ACT_SIGN, payload);
}

void ActivityProcessor::handleQuery(int, const Json& data) {
    auto record = decode<monthsign::MonthSignData>(data);
    if (listenerSet(listener, "onOpen")) listener->onOpen(std::move(record));
}

void ActivityProcessor::handleGain(int, const Json& data) {
    auto record = decode<net::data::item::LibaoData>(data);
    if (listenerSet(listener, "onGainGoods")) listener->onGainGoods(std::move(record));
}

}  // namespace client::idea::activity
