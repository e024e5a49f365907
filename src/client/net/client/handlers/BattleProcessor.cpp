#include "client/net/client/handlers/BattleProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IBattleListener.h"
#include "client/net/data/battle/BattleGateInfo.h"
#include "client/net/data/battle/BattleNodeBuff.h"
#include "client/net/data/battle/BattleNodePrize.h"
#include "client/net/data/battle/BattleOpenInfo.h"
#include "client/net/data/battle/BattlePaiHang.h"
#include "client/net/data/battle/BattlePaihangPrize.h"
#include "client/net/data/battle/BattleResult.h"
#include "client/net/data/battle/BattleYestodayBuff.h"

namespace client::net::client::handlers {

BattleProcessor::BattleProcessor() : AbstractProcessor(ModuleCodes::MOD_BATTLE) {}

void BattleProcessor::onInit() {
    registerAction(ACT_OPEN_BATTLE, [this](int a, const Json& d) { handleOpenBattle(a, d); });
    registerAction(ACT_SHOW_GATE, [this](int a, const Json& d) { handleShowGate(a, d); });
    registerAction(ACT_SELECT_YESTADAY_BUFF, [this](int a, const Json& d) { handleSelectYestadayBuff(a, d); });
    registerAction(ACT_SELECT_NODE_BUFF, [this](int a, const Json& d) { handleSelectNodeBuff(a, d); });
    registerAction(ACT_FIGHT, [this](int a, const Json& d) { handleFight(a, d); });
    registerAction(ACT_SHOW_PAIHANG, [this](int a, const Json& d) { handleShowPaihang(a, d); });
    registerAction(ACT_SHOW_NODE_PRIZE, [this](int a, const Json& d) { handleShowNodePrize(a, d); });
    registerAction(ACT_PAIHANG_PRIZE, [this](int a, const Json& d) { handlePaihangPrize(a, d); });
}

void BattleProcessor::requestOpen() { sendRequest(ACT_OPEN_BATTLE, Json::object()); }

void BattleProcessor::requestShowGate() { sendRequest(ACT_SHOW_GATE, Json::object()); }

void BattleProcessor::requestSelectYestodayBuff(const std::string& type) {
    Json payload = Json::object();
    payload["type"] = type;
    sendRequest(ACT_SELECT_YESTADAY_BUFF, payload);
}

void BattleProcessor::requestSeleteNodeBuff(int select) {
    Json payload = Json::object();
    payload["select"] = select;
    sendRequest(ACT_SELECT_NODE_BUFF, payload);
}

void BattleProcessor::requestFight(int mobIndex, bool skip) {
    if (auto* mode = jumpRound.get()) mode->setJumpRound(skip ? 0 : 1);
    Json payload = Json::object();
    payload["mobIndex"] = mobIndex;
    sendRequest(ACT_FIGHT, payload);
}

void BattleProcessor::requestShowPaihang(int players) {
    Json payload = Json::object();
    payload["players"] = players;
    sendRequest(ACT_SHOW_PAIHANG, payload);
}

void BattleProcessor::requestGainNodePrize() { sendRequest(ACT_GAIN_NODE_PRIZE, Json::object()); }

void BattleProcessor::requestGainPaihangPrize() { sendRequest(ACT_PAIHANG_PRIZE, Json::object()); }

void BattleProcessor::handleOpenBattle(int, const Json& data) {
    auto record = decode<data::battle::BattleOpenInfo>(data);
    if (listenerSet(listener, "onOpenResult")) listener->onOpenResult(std::move(record));
}

void BattleProcessor::handleShowGate(int, const Json& data) {
    auto record = decode<data::battle::BattleGateInfo>(data);
    if (listenerSet(listener, "onShowGate")) listener->onShowGate(std::move(record));
}

void BattleProcessor::handleSelectYestadayBuff(int, const Json& data) {
    auto record = decode<data::battle::BattleYestodayBuff>(data);
    if (listenerSet(listener, "onShowYestodayBuff")) listener->onShowYestodayBuff(std::move(record));
}

void BattleProcessor::handleSelectNodeBuff(int, const Json& data) {
    auto record = decode<data::battle::BattleNodeBuff>(data);
    if (listenerSet(listener, "onShowNodeBuff")) listener->onShowNodeBuff(std::move(record));
}

void BattleProcessor::handleFight(int, const Json& data) {
    auto record = decode<data::battle::BattleResult>(data);
    if (listenerSet(listener, "onBattleFail")) listener->onBattleFail(std::move(record));
}

void BattleProcessor::handleShowPaihang(int, const Json& data) {
    auto record = decode<data::battle::BattlePaiHang>(data);
    if (listenerSet(listener, "onPaiHang")) listener->onPaiHang(std::move(record));
}

void BattleProcessor::handleShowNodePrize(int, const Json& data) {
    auto record = decode<data::battle::BattleNodePrize>(data);
    if (listenerSet(listener, "onShowNodePrize")) listener->onShowNodePrize(std::move(record));
}

void BattleProcessor::handlePaihangPrize(int, const Json& data) {
    auto record = decode<data::battle::BattlePaihangPrize>(data);
    if (listenerSet(listener, "onShowPaihangPrize")) listener->onShowPaihangPrize(std::move(record));
}

}  // namespace client::net::client::handlers
