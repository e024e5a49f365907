/*
 * Handles several prize events under one module: the general event, consumption, the month card
 * and the inv prize. They share a single listener and differ by action number. Most requests send
 * plain values under fixed keys, and the replies are routed in onInit. Requests and routes do not
 * pair up exactly, so check both before relying on a callback.
 */
#include "client/net/client/handlers/CzHuodongProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ICzHuodongListener.h"
#include "client/net/data/huodong/cz/ConsumeHuodongGainRes.h"
#include "client/net/data/huodong/cz/ConsumeHuodongQueryRes.h"
#include "client/net/data/huodong/cz/ConsumeRankList.h"
#include "client/net/data/huodong/cz/CzHuodongGainRes.h"
#include "client/net/data/huodong/cz/CzHuodongQueryRes.h"
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongGainRes.h"
#include "client/net/data/huodong/cz/MonthCardHuodongQueryRes.h"

namespace client::net::client::handlers {

CzHuodongProcessor::CzHuodongProcessor() : AbstractProcessor(ModuleCodes::MOD_CZHUODONG) {}

void CzHuodongProcessor::onInit() {
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_GAIN, listener, onGainResult);
    ROUTE(ACT_QUERY_CONSUME_HUODONG, listener, onQueryConsumeHuodongRes);
    ROUTE(ACT_GAIN_CONSUME_AMOUNT_PRIZE, listener, onGainGainConsumeAmountPrizeRes);
    // No method here sends the rank list query or the rank prize claim of the next line; only
    // their incoming side is wired up.
    ROUTE(ACT_QUERY_CONSUME_RANK_LIST, listener, onQueryConsumeRankListRes);
    ROUTE(ACT_GAIN_CONSUME_RANK_PRIZE, listener, onGainConsumeRankPrizeRes);
    ROUTE(ACT_QUERY_MONTH_CARD_HUODONG, listener, onQueryMonthCardHuodongRes);
    // A purchase reply goes to the same handler as the month card query above. The listener method
    // therefore runs for both and cannot tell from its name which request was answered.
    ROUTE(ACT_QUERY_MONTH_CARD_BUY, listener, onQueryMonthCardHuodongRes);
    ROUTE(ACT_GAIN_MONTH_CARD_PRIZE, listener, onGainGainMonthCardPrizeRes);
    ROUTE(ACT_INV_PRIZE_QUERY, listener, onQueryInvPrize);
    ROUTE(ACT_INV_PRIZE_GAIN, listener, onGainInvPrize);
}

void CzHuodongProcessor::requestOpenCZHDWindow(bool isQueryResource) {
    sendRequest(ACT_QUERY, {{"isQueryResource", isQueryResource}});
}

// huoDongId is turned into text while index stays a number: index 1 with id 12 goes out as 1 and
// "12". Passing the int directly would change the type of that field in the message.
void CzHuodongProcessor::requestOpenCZHDGain(int index, const std::string& type, int huoDongId) {
    sendRequest(ACT_GAIN, {{"index", index}, {"type", type}, {"huoDongId", std::to_string(huoDongId)}});
}

void CzHuodongProcessor::requestOpenConsumeHuodong() { sendRequest(ACT_QUERY_CONSUME_HUODONG, Json::object()); }

void CzHuodongProcessor::requestGainConsumeAmountPrize(int amount) {
    sendRequest(ACT_GAIN_CONSUME_AMOUNT_PRIZE, {{"amount", amount}});
}

void CzHuodongProcessor::requestOpenMonthCardHuodong() { sendRequest(ACT_QUERY_MONTH_CARD_HUODONG, Json::object()); }

// Despite QUERY in the constant's name, this one carries an amount, unlike the plain month card
// query, which sends an empty object.
void CzHuodongProcessor::requestBuyMonthCardHuodong(int amount) {
    sendRequest(ACT_QUERY_MONTH_CARD_BUY, {{"amount", amount}});
}

void CzHuodongProcessor::requestGainMonthCardPrize(int amount) {
    sendRequest(ACT_GAIN_MONTH_CARD_PRIZE, {{"amount", amount}});
}

void CzHuodongProcessor::requestOpenInvPrize() { sendRequest(ACT_INV_PRIZE_QUERY, Json::object()); }

void CzHuodongProcessor::requestGainInvPrize(int index) { sendRequest(ACT_INV_PRIZE_GAIN, {{"index", index}}); }

// ACT_INV_SET_INVID has no route in onInit, so no listener method is tied to this request. The id
// goes out as given, even when empty.
void CzHuodongProcessor::requestSetInvId(const std::string& invid) {
    sendRequest(ACT_INV_SET_INVID, {{"invid", invid}});
}

}  // namespace client::net::client::handlers
