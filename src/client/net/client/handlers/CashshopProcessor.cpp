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
    registerAction(ACT_ROLE_RECRUIT, [this](int a, const Json& d) { onRoleRecruit(a, d); });
    registerAction(ACT_CASHSHOP_OPEN, [](int, const Json&) {});  // accepted and dropped
    registerAction(ACT_BUY_ITEM, [this](int a, const Json& d) { onBuyItem(a, d); });
    registerAction(ACT_RECRUIT_COOLDOWN, [this](int a, const Json& d) { onRecruitCooldown(a, d); });
    registerAction(ACT_OPEN_MYSTERY, [this](int a, const Json& d) { onOpenMystery(a, d); });
    registerAction(UPDATE_MYSTERY, [this](int a, const Json& d) { updateMystery(a, d); });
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

void CashshopProcessor::onRoleRecruit(int, const Json& data) {
    auto record = decode<data::cashshop::RecruitRes>(data);
    if (listenerSet(listener, "onRoleRecruit")) listener->onRoleRecruit(std::move(record));
}

void CashshopProcessor::onBuyItem(int, const Json& data) {
    auto record = decode<data::cashshop::BuyItemRes>(data);
    if (listenerSet(listener, "onBuyItem")) listener->onBuyItem(std::move(record));
}

void CashshopProcessor::onRecruitCooldown(int, const Json& data) {
    auto record = decode<data::cashshop::RecruitInfoRes>(data);
    if (listenerSet(listener, "onRecruitCooldown")) listener->onRecruitCooldown(std::move(record));
}

void CashshopProcessor::onOpenMystery(int, const Json& data) {
    auto record = decode<data::mystery::MysteryData>(data);
    if (listenerSet(listener, "onOpenMystery")) listener->onOpenMystery(std::move(record));
}

void CashshopProcessor::updateMystery(int, const Json& data) {
    auto record = decode<data::mystery::MysteryData>(data);
    if (listenerSet(listener, "updateMystery")) listener->updateMystery(std::move(record));
}

}  // namespace client::net::client::handlers
