#include "client/net/client/handlers/LTHuodongProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ILTHuodongListener.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"

namespace client::net::client::handlers {

LTHuodongProcessor::LTHuodongProcessor() : AbstractProcessor(ModuleCodes::MOD_LTHUODONG) {}

void LTHuodongProcessor::onInit() {
    registerAction(ACT_LT_QUERY, [this](int a, const Json& d) { handleLtQuery(a, d); });
    registerAction(ACT_LT_GAIN, [this](int a, const Json& d) { handleLtGain(a, d); });
    registerAction(ACT_LT_UPDATE, [this](int a, const Json& d) { handleLtUpdate(a, d); });
    registerAction(ACT_LT_GAINNUM, [this](int a, const Json& d) { handleLTGainNum(a, d); });
}

void LTHuodongProcessor::requestLTQuery() { sendRequest(ACT_LT_QUERY, Json::object()); }

void LTHuodongProcessor::requestLTGain(int huodongId, int index) {
    Json payload = Json::object();
    payload["huodongId"] = std::to_string(huodongId);
    payload["index"] = std::to_string(index);
    sendRequest(ACT_LT_GAIN, payload);
}

void LTHuodongProcessor::requestLTGainNum() { sendRequest(ACT_LT_GAINNUM, Json::object()); }

void LTHuodongProcessor::handleLtQuery(int, const Json& data) {
    auto record = decode<data::huodong::lt::LTHuodongRes>(data);
    if (listenerSet(listener, "onLTQuery")) listener->onLTQuery(std::move(record));
}

void LTHuodongProcessor::handleLtGain(int, const Json& data) {
    auto record = decode<data::huodong::lt::LTHuodongGainRes>(data);
    if (listenerSet(listener, "handleLTGain")) listener->handleLTGain(std::move(record));
}

void LTHuodongProcessor::handleLtUpdate(int, const Json& data) {
    auto record = decode<data::huodong::lt::LTHuodongRes>(data);
    if (listenerSet(listener, "onLTUpdate")) listener->onLTUpdate(std::move(record));
}

void LTHuodongProcessor::handleLTGainNum(int, const Json& data) {
    if (listenerSet(listener, "handleLTGainNum"))
        listener->handleLTGainNum(data::EcmaConvert::toInt32(member(data, "num")),
                                  data::EcmaConvert::toInt32(member(data, "open")));
}

}  // namespace client::net::client::handlers
