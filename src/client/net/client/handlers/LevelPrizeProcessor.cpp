/*
 * Sends the level-prize and VIP gift-pack requests and routes each reply to a listener method of
 * its own. The two features share one listener and differ only by action number.
 */
#include "client/net/client/handlers/LevelPrizeProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IlevelPrizeListener.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"

namespace client::net::client::handlers {

LevelPrizeProcessor::LevelPrizeProcessor() : AbstractProcessor(ModuleCodes::MOD_LEVELPRIZE) {}

void LevelPrizeProcessor::onInit() {
    ROUTE(ACT_QUERY, listener, onQueryResult);
    ROUTE(ACT_GAIN_PRIZE, listener, onGainResult);
    ROUTE(ACT_VIP_LIBAO_QUERY, listener, onQueryVipLibaoResult);
    ROUTE(ACT_BUY_VIP_LIBAO, listener, onBuyVipLibaoResult);
}

void LevelPrizeProcessor::requestQuery() { sendRequest(ACT_QUERY, Json::object()); }

void LevelPrizeProcessor::requestGainPrize(int level) { sendRequest(ACT_GAIN_PRIZE, {{"level", level}}); }

void LevelPrizeProcessor::requestVipLibaoQuery() { sendRequest(ACT_VIP_LIBAO_QUERY, Json::object()); }

// Builds the same {"level": n} body as requestGainPrize, so sending it under the wrong action
// would ask for a prize instead of a purchase.
void LevelPrizeProcessor::requestBuyVipLibao(int level) { sendRequest(ACT_BUY_VIP_LIBAO, {{"level", level}}); }

}  // namespace client::net::client::handlers
