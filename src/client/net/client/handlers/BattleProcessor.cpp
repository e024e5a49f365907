/*
 * Sends the blood battle's requests and routes its replies to a listener. Two requests do more
 * than pack arguments: a fight first sets the playback mode through a second link, and the ranking
 * prize claim carries a callback for both ways it can end.
 */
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
    ROUTE(ACT_OPEN_BATTLE, listener, onOpenResult);
    ROUTE(ACT_SHOW_GATE, listener, onShowGate);
    ROUTE(ACT_SELECT_YESTADAY_BUFF, listener, onShowYestodayBuff);
    ROUTE(ACT_SELECT_NODE_BUFF, listener, onShowNodeBuff);
    // The one handler tied to a fight's reply is onBattleFail; this class routes no separate
    // handler for a win.
    ROUTE(ACT_FIGHT, listener, onBattleFail);
    ROUTE(ACT_SHOW_PAIHANG, listener, onPaiHang);
    // Only received here: the request for the node prize goes out as ACT_GAIN_NODE_PRIZE, which
    // has no route.
    ROUTE(ACT_SHOW_NODE_PRIZE, listener, onShowNodePrize);
    ROUTE(ACT_PAIHANG_PRIZE, listener, onShowPaihangPrize);
}

void BattleProcessor::requestOpen() { sendRequest(ACT_OPEN_BATTLE, Json::object()); }

void BattleProcessor::requestShowGate() { sendRequest(ACT_SHOW_GATE, Json::object()); }

void BattleProcessor::requestSelectYestodayBuff(const std::string& type) {
    sendRequest(ACT_SELECT_YESTADAY_BUFF, {{"type", type}});
}

void BattleProcessor::requestSeleteNodeBuff(int select) { sendRequest(ACT_SELECT_NODE_BUFF, {{"select", select}}); }

void BattleProcessor::requestFight(int mobIndex, bool skip) {
    // The mode is set before sending, so it is in place when the reply arrives. skip true gives 0
    // and false gives 1; the flag itself is not sent. With nothing linked, the fight is still
    // requested and the mode stays untouched.
    if (auto* mode = jumpRound.get()) mode->setJumpRound(skip ? 0 : 1);
    sendRequest(ACT_FIGHT, {{"mobIndex", mobIndex}});
}

void BattleProcessor::requestShowPaihang(int players) { sendRequest(ACT_SHOW_PAIHANG, {{"players", players}}); }

void BattleProcessor::requestGainNodePrize() { sendRequest(ACT_GAIN_NODE_PRIZE, Json::object()); }

void BattleProcessor::requestGainPaihangPrize(std::function<void()> onSettled) {
    // The same callback fills both slots, handled reply and given-up post, so it is copied; moving
    // it into one could leave the other empty.
    sendRequest(ACT_PAIHANG_PRIZE, Json::object(), onSettled, onSettled);
}

}  // namespace client::net::client::handlers
