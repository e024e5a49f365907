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
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_GAIN, [this](int a, const Json& d) { handleGain(a, d); });
    registerAction(ACT_QUERY_CONSUME_HUODONG, [this](int a, const Json& d) { handleQueryConsumeHuodong(a, d); });
    registerAction(ACT_GAIN_CONSUME_AMOUNT_PRIZE, [this](int a, const Json& d) { handleGainConsumeAmountPrize(a, d); });
    registerAction(ACT_QUERY_CONSUME_RANK_LIST, [this](int a, const Json& d) { handleQueryConsumeRankList(a, d); });
    registerAction(ACT_GAIN_CONSUME_RANK_PRIZE, [this](int a, const Json& d) { handleGainConsumeRankPrize(a, d); });
    registerAction(ACT_QUERY_MONTH_CARD_HUODONG, [this](int a, const Json& d) { handleQueryMonthCardHuodong(a, d); });
    registerAction(ACT_QUERY_MONTH_CARD_BUY, [this](int a, const Json& d) { handleQueryMonthCardBuy(a, d); });
    registerAction(ACT_GAIN_MONTH_CARD_PRIZE, [this](int a, const Json& d) { handleGainMonthCardPrize(a, d); });
    registerAction(ACT_INV_PRIZE_QUERY, [this](int a, const Json& d) { handleInvPrizeQuery(a, d); });
    registerAction(ACT_INV_PRIZE_GAIN, [this](int a, const Json& d) { handleInvPrizeGain(a, d); });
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

void CzHuodongProcessor::handleQuery(int, const Json& data) {
    auto record = decode<data::huodong::cz::CzHuodongQueryRes>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void CzHuodongProcessor::handleGain(int, const Json& data) {
    auto record = decode<data::huodong::cz::CzHuodongGainRes>(data);
    if (listenerSet(listener, "onGainResult")) listener->onGainResult(std::move(record));
}

void CzHuodongProcessor::handleQueryConsumeHuodong(int, const Json& data) {
    auto record = decode<data::huodong::cz::ConsumeHuodongQueryRes>(data);
    if (listenerSet(listener, "onQueryConsumeHuodongRes")) listener->onQueryConsumeHuodongRes(std::move(record));
}

void CzHuodongProcessor::handleGainConsumeAmountPrize(int, const Json& data) {
    auto record = decode<data::huodong::cz::ConsumeHuodongGainRes>(data);
    if (listenerSet(listener, "onGainGainConsumeAmountPrizeRes"))
        listener->onGainGainConsumeAmountPrizeRes(std::move(record));
}

void CzHuodongProcessor::handleQueryConsumeRankList(int, const Json& data) {
    auto record = decode<data::huodong::cz::ConsumeRankList>(data);
    if (listenerSet(listener, "onQueryConsumeRankListRes")) listener->onQueryConsumeRankListRes(std::move(record));
}

void CzHuodongProcessor::handleGainConsumeRankPrize(int, const Json& data) {
    auto record = decode<data::huodong::cz::ConsumeHuodongGainRes>(data);
    if (listenerSet(listener, "onGainConsumeRankPrizeRes")) listener->onGainConsumeRankPrizeRes(std::move(record));
}

void CzHuodongProcessor::handleQueryMonthCardHuodong(int, const Json& data) {
    auto record = decode<data::huodong::cz::MonthCardHuodongQueryRes>(data);
    if (listenerSet(listener, "onQueryMonthCardHuodongRes")) listener->onQueryMonthCardHuodongRes(std::move(record));
}

void CzHuodongProcessor::handleQueryMonthCardBuy(int, const Json& data) {
    auto record = decode<data::huodong::cz::MonthCardHuodongQueryRes>(data);
    if (listenerSet(listener, "onQueryMonthCardHuodongRes")) listener->onQueryMonthCardHuodongRes(std::move(record));
}

void CzHuodongProcessor::handleGainMonthCardPrize(int, const Json& data) {
    auto record = decode<data::huodong::cz::MonthCardHuodongGainRes>(data);
    if (listenerSet(listener, "onGainGainMonthCardPrizeRes")) listener->onGainGainMonthCardPrizeRes(std::move(record));
}

void CzHuodongProcessor::handleInvPrizeQuery(int, const Json& data) {
    auto record = decode<data::huodong::cz::InvPrizeQueryRes>(data);
    if (listenerSet(listener, "onQueryInvPrize")) listener->onQueryInvPrize(std::move(record));
}

void CzHuodongProcessor::handleInvPrizeGain(int, const Json& data) {
    auto record = decode<data::huodong::cz::ConsumeHuodongGainRes>(data);
    if (listenerSet(listener, "onGainInvPrize")) listener->onGainInvPrize(std::move(record));
}

}  // namespace client::net::client::handlers
