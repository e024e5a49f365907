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
    registerAction(ACT_CASHSHOP_OPEN, [](int, const Json&) {});  // accepted and dropped
    ROUTE(ACT_BUY_ITEM, listener, onBuyItem);
    ROUTE(ACT_RECRUIT_COOLDOWN, listener, onRecruitCooldown);
    ROUTE(ACT_OPEN_MYSTERY, listener, onOpenMystery);
    ROUTE(UPDATE_MYSTERY, listener, updateMystery);
}

void CashshopProcessor::requestRoleRecruit(int type) {
    Json payload = Json::object();
    payload["type"] = type;
    sendRequest(ACT_ROLE_RECRUIT, payload);
}

void CashshopProcessor::requestBuyItem(int sn, int count) {
    Json payload = Json::object();
    payload["sn"] = sn;
    payload["count"] = count;
    sendRequest(ACT_BUY_ITEM, payload);
}

void CashshopProcessor::requestRecruitCooldown() { sendRequest(ACT_RECRUIT_COOLDOWN, Json::object()); }

void CashshopProcessor::requestOpenMystery() { sendRequest(ACT_OPEN_MYSTERY, Json::object()); }

void CashshopProcessor::requestRefreshMystery() { sendRequest(ACT_REFRESH_MYSTERY, Json::object()); }

void CashshopProcessor::requestGainMystery(int id) {
    Json payload = Json::object();
    payload["id"] = id;
    sendRequest(ACT_GAIN_MYSTERY, payload);
}

}  // namespace client::net::client::handlers
