#include "client/net/client/handlers/ArenaProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IArenaListener.h"
#include "client/net/data/arena/ArenaChallenge.h"
#include "client/net/data/arena/ArenaFightResult.h"
#include "client/net/data/arena/ArenaPanel.h"
#include "client/net/data/arena/ArenaPrize.h"
#include "client/net/data/arena/ArenaScore.h"
#include "client/net/data/arena/Attributes.h"
#include "client/net/data/arena/BuyYiZhiRes.h"
#include "client/net/data/arena/ReportList.h"
#include "client/net/data/arena/WorldPrizeRes.h"
#include "client/net/data/fight/FightReport.h"

namespace client::net::client::handlers {

ArenaProcessor::ArenaProcessor() : AbstractProcessor(ModuleCodes::MOD_ARENA) {}

void ArenaProcessor::onInit() {
    registerAction(ACT_OPEN_ARENA, [this](int a, const Json& d) { handleOpenArena(a, d); });
    registerAction(ACT_UPDATE_SCORE, [this](int a, const Json& d) { handleUpdateScore(a, d); });
    registerAction(ACT_FIGHT, [this](int a, const Json& d) { handleFight(a, d); });
    registerAction(ACT_OPEN_PRIZE, [this](int a, const Json& d) { handleOpenPrize(a, d); });
    registerAction(ACT_GAIN_PRIZE, [this](int a, const Json& d) { handleGainPrize(a, d); });
    registerAction(ACT_GAIN_TZF, [this](int a, const Json& d) { handleGainTzf(a, d); });
    registerAction(ACT_QUERY_BUY_YIZHI, [this](int a, const Json& d) { handleQueryBuyYizhi(a, d); });
    registerAction(ACT_OPEN_WORLD_PLAYERS, [this](int a, const Json& d) { handleOpenWorldPlayers(a, d); });
    registerAction(ACT_OPEN_WORLD_REPORTS, [this](int a, const Json& d) { handleOpenWorldReports(a, d); });
    registerAction(ACT_OPEN_WORLD_REPORT, [this](int a, const Json& d) { handleOpenWorldReport(a, d); });
    registerAction(ACT_OPEN_WORLD_STATUS, [this](int a, const Json& d) { handleOpenWorldStatus(a, d); });
    registerAction(ACT_WORLD_GAIN_PRIZE, [this](int a, const Json& d) { handleWorldGainPrize(a, d); });
}

void ArenaProcessor::requestOpen() { sendRequest(ACT_OPEN_ARENA, Json::object()); }

void ArenaProcessor::requestUpdateScore() { sendRequest(ACT_UPDATE_SCORE, Json::object()); }

void ArenaProcessor::requestFight(int serverId, int playerId) {
    if (auto* mode = jumpRound.get()) mode->setJumpRound(1);
    Json payload = Json::object();
    payload["serverid"] = serverId;
    payload["playerid"] = playerId;
    sendRequest(ACT_FIGHT, payload);
}

void ArenaProcessor::requestOpenPrize() { sendRequest(ACT_OPEN_PRIZE, Json::object()); }

void ArenaProcessor::requestGainPrize(int prizeId) {
    Json payload = Json::object();
    payload["prizeId"] = prizeId;
    sendRequest(ACT_GAIN_PRIZE, payload);
}

void ArenaProcessor::requestUseItem(int itemId, const Json& data) {
    Json payload = Json::object();
    payload["itemid"] = itemId;
    payload["data"] = data;
    sendRequest(ACT_GAIN_TZF, payload);
}

void ArenaProcessor::requestBuyYiZhi() { sendRequest(ACT_BUY_YIZHI, Json::object()); }

void ArenaProcessor::requestQueryBuyYiZhi() { sendRequest(ACT_QUERY_BUY_YIZHI, Json::object()); }

void ArenaProcessor::requestQueryWorldPlayers() { sendRequest(ACT_OPEN_WORLD_PLAYERS, Json::object()); }

void ArenaProcessor::requestQueryWorldReports() { sendRequest(ACT_OPEN_WORLD_REPORTS, Json::object()); }

void ArenaProcessor::requestQueryWorldReport(int reportId) {
    Json payload = Json::object();
    payload["reportId"] = reportId;
    sendRequest(ACT_OPEN_WORLD_REPORT, payload);
}

void ArenaProcessor::requestQueryWorldStatus() { sendRequest(ACT_OPEN_WORLD_STATUS, Json::object()); }

void ArenaProcessor::requestWorldFight(int rank) {
    if (auto* mode = jumpRound.get()) mode->setJumpRound(1);
    Json payload = Json::object();
    payload["rank"] = rank;
    sendRequest(ACT_WORLD_FIGHT, payload);
}

void ArenaProcessor::requestViewTeam(int serverId, int playerId) {
    Json payload = Json::object();
    payload["serverId"] = serverId;
    payload["playerId"] = playerId;
    sendRequest(ACT_VIEW_TEAM, payload);
}

void ArenaProcessor::requestEncourage(int attr, int type) {
    Json payload = Json::object();
    payload["attr"] = attr;
    payload["type"] = type;
    sendRequest(ACT_WORLD_ENCOURAGE, payload);
}

void ArenaProcessor::requestWorldGainPrize(int prizeId) {
    Json payload = Json::object();
    payload["prizeId"] = prizeId;
    sendRequest(ACT_WORLD_GAIN_PRIZE, payload);
}

void ArenaProcessor::handleOpenArena(int, const Json& data) {
    auto record = decode<data::arena::ArenaPanel>(data);
    if (listenerSet(listener, "onArenaPanel")) listener->onArenaPanel(std::move(record));
}

void ArenaProcessor::handleUpdateScore(int, const Json& data) {
    auto record = decode<data::arena::ArenaScore>(data);
    if (listenerSet(listener, "onArenaScore")) listener->onArenaScore(std::move(record));
}

void ArenaProcessor::handleFight(int, const Json& data) {
    auto record = decode<data::arena::ArenaFightResult>(data);
    if (listenerSet(listener, "onArenaFightResult")) listener->onArenaFightResult(std::move(record));
}

void ArenaProcessor::handleOpenPrize(int, const Json& data) {
    auto record = decode<data::arena::ArenaScore>(data);
    if (listenerSet(listener, "onArenaPrizePanel")) listener->onArenaPrizePanel(std::move(record));
}

void ArenaProcessor::handleGainPrize(int, const Json& data) {
    auto record = decode<data::arena::ArenaPrize>(data);
    if (listenerSet(listener, "onArenaGainPrizeResult")) listener->onArenaGainPrizeResult(std::move(record));
}

void ArenaProcessor::handleGainTzf(int, const Json& data) {
    auto record = decode<data::arena::ArenaChallenge>(data);
    if (listenerSet(listener, "onArenaGainTzfResult")) listener->onArenaGainTzfResult(std::move(record));
}

void ArenaProcessor::handleQueryBuyYizhi(int, const Json& data) {
    auto record = decode<data::arena::BuyYiZhiRes>(data);
    if (listenerSet(listener, "onArenaQueryBuyYiZhiResult")) listener->onArenaQueryBuyYiZhiResult(std::move(record));
}

void ArenaProcessor::handleOpenWorldPlayers(int, const Json& data) {
    auto record = decode<data::arena::ArenaPanel>(data);
    if (listenerSet(listener, "onOpenWorldPlayers")) listener->onOpenWorldPlayers(std::move(record));
}

void ArenaProcessor::handleOpenWorldReports(int, const Json& data) {
    auto record = decode<data::arena::ReportList>(data);
    if (listenerSet(listener, "onOpenWorldReports")) listener->onOpenWorldReports(std::move(record));
}

void ArenaProcessor::handleOpenWorldReport(int, const Json& data) {
    auto record = decode<data::fight::FightReport>(data);
    if (listenerSet(listener, "onOpenWorldReport")) listener->onOpenWorldReport(std::move(record));
}

void ArenaProcessor::handleOpenWorldStatus(int, const Json& data) {
    auto record = decode<data::arena::Attributes>(data);
    if (listenerSet(listener, "onOpenWorldStatus")) listener->onOpenWorldStatus(std::move(record));
}

void ArenaProcessor::handleWorldGainPrize(int, const Json& data) {
    auto record = decode<data::arena::WorldPrizeRes>(data);
    if (listenerSet(listener, "onGainWorldPrizeRes")) listener->onGainWorldPrizeRes(std::move(record));
}

}  // namespace client::net::client::handlers
