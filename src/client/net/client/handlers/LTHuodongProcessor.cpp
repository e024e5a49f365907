/*
 * Sends the limited-time activity requests and passes replies and updates to the listener. Three
 * actions are routed directly, while the prize count is unpacked into two numbers by a handler.
 */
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
    ROUTE(ACT_LT_QUERY, listener, onLTQuery);
    // This handleLTGain is a method of the listener, despite its prefix; handleLTGainNum below
    // exists both here and on the listener.
    ROUTE(ACT_LT_GAIN, listener, handleLTGain);
    ROUTE(ACT_LT_UPDATE, listener, onLTUpdate);
    registerAction(ACT_LT_GAINNUM, &LTHuodongProcessor::handleLTGainNum);
}

void LTHuodongProcessor::requestLTQuery() { sendRequest(ACT_LT_QUERY, Json::object()); }

void LTHuodongProcessor::requestLTGain(int huodongId, int index) {
    // Both numbers are sent as JSON strings: 12 and 3 become {"huodongId": "12", "index": "3"}.
    sendRequest(ACT_LT_GAIN, {{"huodongId", std::to_string(huodongId)}, {"index", std::to_string(index)}});
}

void LTHuodongProcessor::requestLTGainNum() { sendRequest(ACT_LT_GAINNUM, Json::object()); }

void LTHuodongProcessor::handleLTGainNum(int, const Json& data) {
    // A packet of {"num": 3, "open": 1} gives handleLTGainNum(3, 1).
    if (listenerSet(listener, "handleLTGainNum"))
        listener->handleLTGainNum(data::EcmaConvert::toInt32(member(data, "num")),
                                  data::EcmaConvert::toInt32(member(data, "open")));
}

}  // namespace client::net::client::handlers
