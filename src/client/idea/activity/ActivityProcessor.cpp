/*
 * Turns the month sign-in's calls into packets and routes the replies to the listener by their
 * action code.
 */
#include "client/idea/activity/ActivityProcessor.h"

#include "client/idea/activity/IActivityListener.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/data/item/LibaoData.h"

namespace client::idea::activity {

ActivityProcessor::ActivityProcessor() : AbstractProcessor(net::client::ModuleCodes::MOD_ACTIVITY) {}

void ActivityProcessor::onInit() {
    ROUTE(ACT_QUERY, listener, onOpen);
    // A sign's reply takes the same route as a query's, so both rebuild the calendar from a whole
    // month record.
    ROUTE(ACT_SIGN, listener, onOpen);
    ROUTE(ACT_GAIN, listener, onGainGoods);
}

void ActivityProcessor::requestOpen() { sendRequest(ACT_QUERY, Json()); }

void ActivityProcessor::requestSign(const std::string& type, const Json& data) {
    Json payload = {{"sign", type}};
    // The default data is JSON null and adds nothing; "past" with pday 3 sends sign "past" and
    // pday 3.
    if (data.is_object())
        for (auto it = data.begin(); it != data.end(); ++it) payload[it.key()] = it.value();
    sendRequest(ACT_SIGN, payload);
}

}  // namespace client::idea::activity
