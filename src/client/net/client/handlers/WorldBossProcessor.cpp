#include "client/net/client/handlers/WorldBossProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IWorldBossListener.h"
#include "client/net/data/worldboss/WorldBossActivePaiHang.h"
#include "client/net/data/worldboss/WorldBossAttackInfo.h"
#include "client/net/data/worldboss/WorldBossFightPrize.h"
#include "client/net/data/worldboss/WorldBossOpenInfo.h"
#include "client/net/data/worldboss/WorldBossPaiHang.h"
#include "client/net/data/worldboss/WorldBossPaihangPrize.h"
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"
#include "client/net/data/worldboss/WorldBossSummary.h"

namespace client::net::client::handlers {

WorldBossProcessor::WorldBossProcessor() : AbstractProcessor(ModuleCodes::MOD_WORLDBOSS) {}

void WorldBossProcessor::onInit() {
    registerAction(ACT_OPEN_PANEL, [this](int a, const Json& d) { handleOpenPanel(a, d); });
    registerAction(ACT_ENTER_FIGHT, [this](int a, const Json& d) { handleEnterFight(a, d); });
    registerAction(ACT_SHOW_DAMAGE, [this](int a, const Json& d) { handleShowDamage(a, d); });
    registerAction(ACT_SHOW_PAIHANG, [this](int a, const Json& d) { handleShowPaihang(a, d); });
    registerAction(ACT_FIGHT_PRIZE, [this](int a, const Json& d) { handleFightPrize(a, d); });
    registerAction(ACT_PAIHANG_PRIZE, [this](int a, const Json& d) { handlePaihangPrize(a, d); });
    registerAction(ACT_ACTIVE_PAIHANG, [this](int a, const Json& d) { handleActivePaihang(a, d); });
    registerAction(ACT_SHOW_SUMMARY, [this](int a, const Json& d) { handleShowSummary(a, d); });
}

void WorldBossProcessor::requestOpen() { sendRequest(ACT_OPEN_PANEL, Json::object()); }

void WorldBossProcessor::requestEnterFight() { sendRequest(ACT_ENTER_FIGHT, Json::object()); }

void WorldBossProcessor::requestFight(const std::string& type) {
    Json payload = Json::object();
    payload["type"] = type;
    sendRequest(ACT_FIGHT, payload);
}

void WorldBossProcessor::requestShowPaihang() { sendRequest(ACT_SHOW_PAIHANG, Json::object()); }

void WorldBossProcessor::requestGainPaihangPrize() { sendRequest(ACT_PAIHANG_PRIZE, Json::object()); }

void WorldBossProcessor::requestLeave() { sendRequest(ACT_LEAVE, Json::object()); }

void WorldBossProcessor::requestTuoguan(const std::string& type) {
    Json payload = Json::object();
    payload["type"] = type;
    sendRequest(ACT_TUOGUAN, payload);
}

void WorldBossProcessor::handleOpenPanel(int, const Json& data) {
    auto record = decode<data::worldboss::WorldBossOpenInfo>(data);
    if (listenerSet(listener, "onOpenResult")) listener->onOpenResult(std::move(record));
}

void WorldBossProcessor::handleEnterFight(int, const Json& data) {
    auto record = decode<data::worldboss::WorldBossPlayerInfo>(data);
    if (listenerSet(listener, "onEnterFight")) listener->onEnterFight(std::move(record));
}

void WorldBossProcessor::handleShowDamage(int, const Json& data) {
    auto record = decode<data::worldboss::WorldBossAttackInfo>(data);
    if (listenerSet(listener, "onPlayerFight")) listener->onPlayerFight(std::move(record));
}

void WorldBossProcessor::handleShowPaihang(int, const Json& data) {
    auto record = decode<data::worldboss::WorldBossPaiHang>(data);
    if (listenerSet(listener, "onPaiHang")) listener->onPaiHang(std::move(record));
}

void WorldBossProcessor::handleFightPrize(int, const Json& data) {
    auto record = decode<data::worldboss::WorldBossFightPrize>(data);
    if (listenerSet(listener, "onShowFightPrize")) listener->onShowFightPrize(std::move(record));
}

void WorldBossProcessor::handlePaihangPrize(int, const Json& data) {
    auto record = decode<data::worldboss::WorldBossPaihangPrize>(data);
    if (listenerSet(listener, "onShowPaihangPrize")) listener->onShowPaihangPrize(std::move(record));
}

void WorldBossProcessor::handleActivePaihang(int, const Json& data) {
    auto record = decode<data::worldboss::WorldBossActivePaiHang>(data);
    if (listenerSet(listener, "onActivePaiHang")) listener->onActivePaiHang(std::move(record));
}

void WorldBossProcessor::handleShowSummary(int, const Json& data) {
    auto record = decode<data::worldboss::WorldBossSummary>(data);
    if (listenerSet(listener, "onShowSummary")) listener->onShowSummary(std::move(record));
}

}  // namespace client::net::client::handlers
