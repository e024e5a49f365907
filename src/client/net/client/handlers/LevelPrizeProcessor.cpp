#include "client/net/client/handlers/LevelPrizeProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IlevelPrizeListener.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"

namespace client::net::client::handlers {

LevelPrizeProcessor::LevelPrizeProcessor() : AbstractProcessor(ModuleCodes::MOD_LEVELPRIZE) {}

void LevelPrizeProcessor::onInit() {
    registerAction(ACT_QUERY, [this](int a, const Json& d) { handleQuery(a, d); });
    registerAction(ACT_GAIN_PRIZE, [this](int a, const Json& d) { handleGainPrize(a, d); });
    registerAction(ACT_VIP_LIBAO_QUERY, [this](int a, const Json& d) { handleVipLibaoQuery(a, d); });
    registerAction(ACT_BUY_VIP_LIBAO, [this](int a, const Json& d) { handleBuyVipLibao(a, d); });
}

void LevelPrizeProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void LevelPrizeProcessor::requestGainPrize(int level) {
    Json payload = Json::object();
    payload["level"] = level;
    sendRequest(ACT_GAIN_PRIZE, payload);
}

void LevelPrizeProcessor::requestVipLibaoQuery() { sendRequest(ACT_VIP_LIBAO_QUERY, Json::object()); }

void LevelPrizeProcessor::requestBuyVipLibao(int level) {
    Json payload = Json::object();
    payload["level"] = level;
    sendRequest(ACT_BUY_VIP_LIBAO, payload);
}

void LevelPrizeProcessor::handleQuery(int, const Json& data) {
    auto record = decode<data::huodong::LevelPrizeQueryRes>(data);
    if (listenerSet(listener, "onQueryResult")) listener->onQueryResult(std::move(record));
}

void LevelPrizeProcessor::handleGainPrize(int, const Json& data) {
    auto record = decode<data::huodong::LevelPrizeGainRes>(data);
    if (listenerSet(listener, "onGainResult")) listener->onGainResult(std::move(record));
}

void LevelPrizeProcessor::handleVipLibaoQuery(int, const Json& data) {
    auto record = decode<data::huodong::LevelPrizeQueryRes>(data);
    if (listenerSet(listener, "onQueryVipLibaoResult")) listener->onQueryVipLibaoResult(std::move(record));
}

void LevelPrizeProcessor::handleBuyVipLibao(int, const Json& data) {
    auto record = decode<data::huodong::LevelPrizeGainRes>(data);
    if (listenerSet(listener, "onBuyVipLibaoResult")) listener->onBuyVipLibaoResult(std::move(record));
}

}  // namespace client::net::client::handlers
