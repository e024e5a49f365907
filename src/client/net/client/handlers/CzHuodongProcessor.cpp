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
    ROUTE(ACT_QUERY_CONSUME_RANK_LIST, listener, onQueryConsumeRankListRes);
    ROUTE(ACT_GAIN_CONSUME_RANK_PRIZE, listener, onGainConsumeRankPrizeRes);
    ROUTE(ACT_QUERY_MONTH_CARD_HUODONG, listener, onQueryMonthCardHuodongRes);
    ROUTE(ACT_QUERY_MONTH_CARD_BUY, listener, onQueryMonthCardHuodongRes);
    ROUTE(ACT_GAIN_MONTH_CARD_PRIZE, listener, onGainGainMonthCardPrizeRes);
    ROUTE(ACT_INV_PRIZE_QUERY, listener, onQueryInvPrize);
    ROUTE(ACT_INV_PRIZE_GAIN, listener, onGainInvPrize);
}

void CzHuodongProcessor::requestOpenCZHDWindow(bool isQueryResource) {
    Json payload = Json::object();
    payload["isQueryResource"] = isQueryResource;
    sendRequest(ACT_QUERY, payload);
}

void CzHuodongProcessor::requestOpenCZHDGain(int index, const std::string& type, int huoDongId) {
    Json payload = Json::object();
    payload["index"] = index;
    payload["type"] = type;
    payload["huoDongId"] = std::to_string(huoDongId);
    sendRequest(ACT_GAIN, payload);
}

void CzHuodongProcessor::requestOpenConsumeHuodong() { sendRequest(ACT_QUERY_CONSUME_HUODONG, Json::object()); }

void CzHuodongProcessor::requestGainConsumeAmountPrize(int amount) {
    Json payload = Json::object();
    payload["amount"] = amount;
    sendRequest(ACT_GAIN_CONSUME_AMOUNT_PRIZE, payload);
}

void CzHuodongProcessor::requestOpenMonthCardHuodong() { sendRequest(ACT_QUERY_MONTH_CARD_HUODONG, Json::object()); }

void CzHuodongProcessor::requestBuyMonthCardHuodong(int amount) {
    Json payload = Json::object();
    payload["amount"] = amount;
    sendRequest(ACT_QUERY_MONTH_CARD_BUY, payload);
}

void CzHuodongProcessor::requestGainMonthCardPrize(int amount) {
    Json payload = Json::object();
    payload["amount"] = amount;
    sendRequest(ACT_GAIN_MONTH_CARD_PRIZE, payload);
}

void CzHuodongProcessor::requestOpenInvPrize() { sendRequest(ACT_INV_PRIZE_QUERY, Json::object()); }

void CzHuodongProcessor::requestGainInvPrize(int index) {
    Json payload = Json::object();
    payload["index"] = index;
    sendRequest(ACT_INV_PRIZE_GAIN, payload);
}

void CzHuodongProcessor::requestSetInvId(const std::string& invid) {
    Json payload = Json::object();
    payload["invid"] = invid;
    sendRequest(ACT_INV_SET_INVID, payload);
}

}  // namespace client::net::client::handlers
