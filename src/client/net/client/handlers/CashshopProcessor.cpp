/*
 * Sends recruiting, buying and secret shop requests and passes replies to one listener. The two
 * directions do not match one to one: some requests have no route under their own number, and some
 * routes have no request behind them.
 */
#include "client/net/client/handlers/CashshopProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/ICashShopListener.h"
#include "client/net/data/cashshop/BuyItemRes.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/mystery/MysteryData.h"

namespace client::net::client::handlers {

CashshopProcessor::CashshopProcessor() : AbstractProcessor(ModuleCodes::MOD_CASHSHOP) {}

void CashshopProcessor::onInit() {
    ROUTE(ACT_ROLE_RECRUIT, listener, onRoleRecruit);
    // The handler ignores both the number and the data, so this message is registered without
    // troubling the listener.
    registerAction(ACT_CASHSHOP_OPEN, [](int, const Json&) {});  // accepted and dropped
    ROUTE(ACT_BUY_ITEM, listener, onBuyItem);
    ROUTE(ACT_RECRUIT_COOLDOWN, listener, onRecruitCooldown);
    ROUTE(ACT_OPEN_MYSTERY, listener, onOpenMystery);
    // No method here sends UPDATE_MYSTERY, so it arrives under its own number. Refreshing (6) and
    // gaining (7) are sent but have no routes.
    ROUTE(UPDATE_MYSTERY, listener, updateMystery);
}

void CashshopProcessor::requestRoleRecruit(int type) { sendRequest(ACT_ROLE_RECRUIT, {{"type", type}}); }

// count is passed on unchecked, so zero or negative values must be kept out by the caller.
void CashshopProcessor::requestBuyItem(int sn, int count) { sendRequest(ACT_BUY_ITEM, {{"sn", sn}, {"count", count}}); }

void CashshopProcessor::requestRecruitCooldown() { sendRequest(ACT_RECRUIT_COOLDOWN, Json::object()); }

void CashshopProcessor::requestOpenMystery() { sendRequest(ACT_OPEN_MYSTERY, Json::object()); }

void CashshopProcessor::requestRefreshMystery() { sendRequest(ACT_REFRESH_MYSTERY, Json::object()); }

void CashshopProcessor::requestGainMystery(int id) { sendRequest(ACT_GAIN_MYSTERY, {{"id", id}}); }

}  // namespace client::net::client::handlers
