/*
 * Sends the story map's requests and routes the module's incoming packets to the quest listener.
 * It keeps no quest state and has no handler of its own, so anything a packet needs beyond
 * decoding is up to the listener. Callers name a mission by the pair of chapter and mission.
 */
#include "client/net/client/handlers/QuestProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IQuestListener.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/net/data/quest/KillSweepCdRes.h"
#include "client/net/data/quest/QuestChapter.h"
#include "client/net/data/quest/QuestChapterEat.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/QuestMission.h"
#include "client/net/data/quest/QuestRefreshRes.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/quest/SweepMissionRes.h"

namespace client::net::client::handlers {

QuestProcessor::QuestProcessor() : AbstractProcessor(ModuleCodes::MOD_QUEST) {}

void QuestProcessor::onInit() {
    ROUTE(ACT_OPEN, listener, onUpdateAll);
    ROUTE(ACT_UPDATE_CHAPTER, listener, onUpdateChapter);
    ROUTE(ACT_UPDATE_MISSION, listener, onUpdateMission);
    ROUTE(ACT_EAT, listener, onUpdateChapterEat);
    // No request method here sends ACT_RAND_EVENT, so these packets do not answer a call made
    // through this class.
    ROUTE(ACT_RAND_EVENT, listener, onRandomEvent);
    ROUTE(ACT_REFRESH_MISSION, listener, onRefreshMission);
    // onBuyTiliResult is tied to the query's number (9), not to that of the purchase (8).
    ROUTE(ACT_QUERY_BUY_TILI, listener, onBuyTiliResult);
    ROUTE(ACT_SWEEP_MISSION, listener, onSweepMissionRes);
    ROUTE(ACT_SWEEP_CD, listener, onKillSweepCdRes);
}

void QuestProcessor::requestOpen() { sendRequest(ACT_OPEN, Json::object()); }

void QuestProcessor::requestUpdateChapter(int chapter) { sendRequest(ACT_UPDATE_CHAPTER, {{"chapter", chapter}}); }

void QuestProcessor::requestUpdateMission(int chapter, int mission) {
    sendRequest(ACT_UPDATE_MISSION, {{"chapter", chapter}, {"mission", mission}});
}

// ACT_FIGHT (4) has no route in onInit, so the outcome of a fight does not reach the quest
// listener under this number.
void QuestProcessor::requestFight(int chapter, int mission) {
    sendRequest(ACT_FIGHT, {{"chapter", chapter}, {"mission", mission}});
}

void QuestProcessor::requestEat(int chapter) { sendRequest(ACT_EAT, {{"chapter", chapter}}); }

void QuestProcessor::requestRefreshMission(int chapter, int mission) {
    sendRequest(ACT_REFRESH_MISSION, {{"chapter", chapter}, {"mission", mission}});
}

// Sends the purchase itself, under a number that onInit does not route. A caller that waits for
// onBuyTiliResult depends on a packet under ACT_QUERY_BUY_TILI.
void QuestProcessor::requestBuyTili() { sendRequest(ACT_BUY_TILI, Json::object()); }

void QuestProcessor::requestQueryBuyTili() { sendRequest(ACT_QUERY_BUY_TILI, Json::object()); }

void QuestProcessor::requestSweepMission(int chapter, int mission) {
    sendRequest(ACT_SWEEP_MISSION, {{"chapter", chapter}, {"mission", mission}});
}

void QuestProcessor::requestKillSweepCd() { sendRequest(ACT_SWEEP_CD, Json::object()); }

}  // namespace client::net::client::handlers
