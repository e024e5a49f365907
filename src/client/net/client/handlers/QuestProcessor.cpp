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
    registerAction(ACT_OPEN, [this](int a, const Json& d) { handleOpen(a, d); });
    registerAction(ACT_UPDATE_CHAPTER, [this](int a, const Json& d) { handleUpdateChapter(a, d); });
    registerAction(ACT_UPDATE_MISSION, [this](int a, const Json& d) { handleUpdateMission(a, d); });
    registerAction(ACT_EAT, [this](int a, const Json& d) { handleEat(a, d); });
    registerAction(ACT_RAND_EVENT, [this](int a, const Json& d) { handleRandEvent(a, d); });
    registerAction(ACT_REFRESH_MISSION, [this](int a, const Json& d) { handleRefreshMission(a, d); });
    registerAction(ACT_QUERY_BUY_TILI, [this](int a, const Json& d) { handleQueryBuyTili(a, d); });
    registerAction(ACT_SWEEP_MISSION, [this](int a, const Json& d) { handleSweepMission(a, d); });
    registerAction(ACT_SWEEP_CD, [this](int a, const Json& d) { handleSweepCd(a, d); });
}

void QuestProcessor::requestOpen() { sendRequest(ACT_OPEN, Json::object()); }

void QuestProcessor::requestUpdateChapter(int chapter) {
    Json payload = Json::object();
    payload["chapter"] = chapter;
    sendRequest(ACT_UPDATE_CHAPTER, payload);
}

void QuestProcessor::requestUpdateMission(int chapter, int mission) {
    Json payload = Json::object();
    payload["chapter"] = chapter;
    payload["mission"] = mission;
    sendRequest(ACT_UPDATE_MISSION, payload);
}

void QuestProcessor::requestFight(int chapter, int mission) {
    Json payload = Json::object();
    payload["chapter"] = chapter;
    payload["mission"] = mission;
    sendRequest(ACT_FIGHT, payload);
}

void QuestProcessor::requestEat(int chapter) {
    Json payload = Json::object();
    payload["chapter"] = chapter;
    sendRequest(ACT_EAT, payload);
}

void QuestProcessor::requestRefreshMission(int chapter, int mission) {
    Json payload = Json::object();
    payload["chapter"] = chapter;
    payload["mission"] = mission;
    sendRequest(ACT_REFRESH_MISSION, payload);
}

void QuestProcessor::requestBuyTili() { sendRequest(ACT_BUY_TILI, Json::object()); }

void QuestProcessor::requestQueryBuyTili() { sendRequest(ACT_QUERY_BUY_TILI, Json::object()); }

void QuestProcessor::requestSweepMission(int chapter, int mission) {
    Json payload = Json::object();
    payload["chapter"] = chapter;
    payload["mission"] = mission;
    sendRequest(ACT_SWEEP_MISSION, payload);
}

void QuestProcessor::requestKillSweepCd() { sendRequest(ACT_SWEEP_CD, Json::object()); }

void QuestProcessor::handleOpen(int, const Json& data) {
    auto record = decode<data::quest::QuestData>(data);
    if (listenerSet(listener, "onUpdateAll")) listener->onUpdateAll(std::move(record));
}

void QuestProcessor::handleUpdateChapter(int, const Json& data) {
    auto record = decode<data::quest::QuestChapter>(data);
    if (listenerSet(listener, "onUpdateChapter")) listener->onUpdateChapter(std::move(record));
}

void QuestProcessor::handleUpdateMission(int, const Json& data) {
    auto record = decode<data::quest::QuestMission>(data);
    if (listenerSet(listener, "onUpdateMission")) listener->onUpdateMission(std::move(record));
}

void QuestProcessor::handleEat(int, const Json& data) {
    auto record = decode<data::quest::QuestChapterEat>(data);
    if (listenerSet(listener, "onUpdateChapterEat")) listener->onUpdateChapterEat(std::move(record));
}

void QuestProcessor::handleRandEvent(int, const Json& data) {
    auto record = decode<data::quest::RandEventRes>(data);
    if (listenerSet(listener, "onRandomEvent")) listener->onRandomEvent(std::move(record));
}

void QuestProcessor::handleRefreshMission(int, const Json& data) {
    auto record = decode<data::quest::QuestRefreshRes>(data);
    if (listenerSet(listener, "onRefreshMission")) listener->onRefreshMission(std::move(record));
}

void QuestProcessor::handleQueryBuyTili(int, const Json& data) {
    auto record = decode<data::quest::BuyTiliRes>(data);
    if (listenerSet(listener, "onBuyTiliResult")) listener->onBuyTiliResult(std::move(record));
}

void QuestProcessor::handleSweepMission(int, const Json& data) {
    auto record = decode<data::quest::SweepMissionRes>(data);
    if (listenerSet(listener, "onSweepMissionRes")) listener->onSweepMissionRes(std::move(record));
}

void QuestProcessor::handleSweepCd(int, const Json& data) {
    auto record = decode<data::quest::KillSweepCdRes>(data);
    if (listenerSet(listener, "onKillSweepCdRes")) listener->onKillSweepCdRes(std::move(record));
}

}  // namespace client::net::client::handlers
