/*
 * Sends the world boss requests and routes the module's incoming actions directly to the listener,
 * with no handler methods of its own. Opening, entering, the ranking and the ranking prize use the
 * same action number for request and reply. The other requests are sent without a matching route,
 * and the other routes have no request method here.
 */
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
    ROUTE(ACT_OPEN_PANEL, listener, onOpenResult);
    ROUTE(ACT_ENTER_FIGHT, listener, onEnterFight);
    // Actions 4, 6, 9 and 10 are bound although nothing in this class requests them, so the
    // listener must not assume that a call to it follows a request made here.
    ROUTE(ACT_SHOW_DAMAGE, listener, onPlayerFight);
    ROUTE(ACT_SHOW_PAIHANG, listener, onPaiHang);
    ROUTE(ACT_FIGHT_PRIZE, listener, onShowFightPrize);
    ROUTE(ACT_PAIHANG_PRIZE, listener, onShowPaihangPrize);
    ROUTE(ACT_ACTIVE_PAIHANG, listener, onActivePaiHang);
    ROUTE(ACT_SHOW_SUMMARY, listener, onShowSummary);
}

// Requests without parameters still carry an empty JSON object as their body.
void WorldBossProcessor::requestOpen() { sendRequest(ACT_OPEN_PANEL, Json::object()); }

void WorldBossProcessor::requestEnterFight() { sendRequest(ACT_ENTER_FIGHT, Json::object()); }

// requestTuoguan sends the same "type" key, so the action number, 3 here and 11 there, is what
// separates the two messages.
void WorldBossProcessor::requestFight(const std::string& type) { sendRequest(ACT_FIGHT, {{"type", type}}); }

void WorldBossProcessor::requestShowPaihang() { sendRequest(ACT_SHOW_PAIHANG, Json::object()); }

void WorldBossProcessor::requestGainPaihangPrize() { sendRequest(ACT_PAIHANG_PRIZE, Json::object()); }

void WorldBossProcessor::requestLeave() { sendRequest(ACT_LEAVE, Json::object()); }

void WorldBossProcessor::requestTuoguan(const std::string& type) { sendRequest(ACT_TUOGUAN, {{"type", type}}); }

}  // namespace client::net::client::handlers
