/*
 * Turns arena calls into commands of module 13 and routes replies to the arena listener. It covers
 * two groups of actions, the plain arena and the world arena, each with its own fight and prize
 * commands. Requests only queue a command and return nothing; results come later through the
 * routes set up in onInit. The two fight requests also set the skip mode of the coming playback
 * before they send.
 */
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

// Each route ties one action id to one listener method, so a reply's action alone decides who gets
// it. No handler stands between, unlike the version reply of the account module.
void ArenaProcessor::onInit() {
    ROUTE(ACT_OPEN_ARENA, listener, onArenaPanel);
    ROUTE(ACT_UPDATE_SCORE, listener, onArenaScore);
    ROUTE(ACT_FIGHT, listener, onArenaFightResult);
    ROUTE(ACT_OPEN_PRIZE, listener, onArenaPrizePanel);
    ROUTE(ACT_GAIN_PRIZE, listener, onArenaGainPrizeResult);
    ROUTE(ACT_GAIN_TZF, listener, onArenaGainTzfResult);
    ROUTE(ACT_QUERY_BUY_YIZHI, listener, onArenaQueryBuyYiZhiResult);
    ROUTE(ACT_OPEN_WORLD_PLAYERS, listener, onOpenWorldPlayers);
    ROUTE(ACT_OPEN_WORLD_REPORTS, listener, onOpenWorldReports);
    ROUTE(ACT_OPEN_WORLD_REPORT, listener, onOpenWorldReport);
    ROUTE(ACT_OPEN_WORLD_STATUS, listener, onOpenWorldStatus);
    ROUTE(ACT_WORLD_GAIN_PRIZE, listener, onGainWorldPrizeRes);
}

// Commands without arguments send an empty JSON object as their payload.
void ArenaProcessor::requestOpen() { sendRequest(ACT_OPEN_ARENA, Json::object()); }

void ArenaProcessor::requestUpdateScore() { sendRequest(ACT_UPDATE_SCORE, Json::object()); }

// Mode 1 makes the skip button of the playback appear only after a while. It is set before sending
// so that it is in place when the fight comes back; with no skip setting connected, the request
// still goes out. requestFight(3, 42) sends {"serverid": 3, "playerid": 42}.
void ArenaProcessor::requestFight(int serverId, int playerId) {
    if (auto* mode = jumpRound.get()) mode->setJumpRound(1);
    sendRequest(ACT_FIGHT, {{"serverid", serverId}, {"playerid", playerId}});
}

void ArenaProcessor::requestOpenPrize() { sendRequest(ACT_OPEN_PRIZE, Json::object()); }

void ArenaProcessor::requestGainPrize(int prizeId) { sendRequest(ACT_GAIN_PRIZE, {{"prizeId", prizeId}}); }

// Using an item goes out as ACT_GAIN_TZF, so its reply reaches onArenaGainTzfResult. The data
// argument is nested unchanged under its own key.
void ArenaProcessor::requestUseItem(int itemId, const Json& data) {
    sendRequest(ACT_GAIN_TZF, {{"itemid", itemId}, {"data", data}});
}

void ArenaProcessor::requestBuyYiZhi() { sendRequest(ACT_BUY_YIZHI, Json::object()); }

// A separate action from the purchase above; its reply goes to onArenaQueryBuyYiZhiResult.
void ArenaProcessor::requestQueryBuyYiZhi() { sendRequest(ACT_QUERY_BUY_YIZHI, Json::object()); }

void ArenaProcessor::requestQueryWorldPlayers() { sendRequest(ACT_OPEN_WORLD_PLAYERS, Json::object()); }

void ArenaProcessor::requestQueryWorldReports() { sendRequest(ACT_OPEN_WORLD_REPORTS, Json::object()); }

// Asks for one report by id. Its action differs by a single letter from the list's
// ACT_OPEN_WORLD_REPORTS, and the replies go to different listener methods.
void ArenaProcessor::requestQueryWorldReport(int reportId) {
    sendRequest(ACT_OPEN_WORLD_REPORT, {{"reportId", reportId}});
}

void ArenaProcessor::requestQueryWorldStatus() { sendRequest(ACT_OPEN_WORLD_STATUS, Json::object()); }

// Sets the same skip mode as requestFight, but names the opponent by rank alone, with no server or
// player id.
void ArenaProcessor::requestWorldFight(int rank) {
    if (auto* mode = jumpRound.get()) mode->setJumpRound(1);
    sendRequest(ACT_WORLD_FIGHT, {{"rank", rank}});
}

// The keys here are "serverId" and "playerId", while requestFight writes them in lower case. JSON
// keys are case-sensitive, so the two spellings are not interchangeable.
void ArenaProcessor::requestViewTeam(int serverId, int playerId) {
    sendRequest(ACT_VIEW_TEAM, {{"serverId", serverId}, {"playerId", playerId}});
}

// Both numbers are sent as given, with no range check on this side.
void ArenaProcessor::requestEncourage(int attr, int type) {
    sendRequest(ACT_WORLD_ENCOURAGE, {{"attr", attr}, {"type", type}});
}

// Same payload as requestGainPrize; only the action id tells a world prize from a plain arena
// prize.
void ArenaProcessor::requestWorldGainPrize(int prizeId) { sendRequest(ACT_WORLD_GAIN_PRIZE, {{"prizeId", prizeId}}); }

}  // namespace client::net::client::handlers
