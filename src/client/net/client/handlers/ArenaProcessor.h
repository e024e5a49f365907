/*
 * Gives the client one object through which arena requests go out. Callers use the request
 * methods, which return nothing, so no result can be read from the call itself. The action numbers
 * say which operation a message concerns, and the two links tie the processor to collaborators it
 * only refers to: a listener and the holder of the skip mode.
 */
#pragma once

#include <string>
#include "client/net/client/IJumpRound.h"
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IArenaListener;
}

namespace client::net::client::handlers {

// The arena module (13): the server's arena and the cross-server arena.
class ArenaProcessor : public AbstractProcessor {
public:
    static constexpr int ACT_OPEN_ARENA = 1;
    static constexpr int ACT_UPDATE_SCORE = 2;
    static constexpr int ACT_FIGHT = 3;
    static constexpr int ACT_OPEN_PRIZE = 4;
    static constexpr int ACT_GAIN_PRIZE = 5;
    static constexpr int ACT_GAIN_TZF = 6;
    static constexpr int ACT_BUY_YIZHI = 7;
    static constexpr int ACT_QUERY_BUY_YIZHI = 8;
    // The numbering jumps from 8 to 21, so 9 to 20 name no action of this class. The values
    // identify actions to the server, so add new ones under free numbers and leave the existing
    // ones as they are.
    static constexpr int ACT_OPEN_WORLD_PLAYERS = 21;
    static constexpr int ACT_OPEN_WORLD_REPORTS = 22;
    static constexpr int ACT_OPEN_WORLD_REPORT = 23;
    static constexpr int ACT_OPEN_WORLD_STATUS = 24;
    static constexpr int ACT_WORLD_FIGHT = 25;
    static constexpr int ACT_VIEW_TEAM = 26;
    static constexpr int ACT_WORLD_ENCOURAGE = 27;
    static constexpr int ACT_WORLD_GAIN_PRIZE = 28;

    ArenaProcessor();

    // links_ is not declared here; it is inherited, and the base class is constructed before this
    // initialiser uses it.
    Link<listeners::IArenaListener> listener{links_, "ArenaProcessor::listener"};
    // Where the fight requests set the skip mode of the coming fight; set by the game core.
    Link<IJumpRound> jumpRound{links_, "ArenaProcessor::jumpRound"};

    void requestOpen();
    void requestUpdateScore();
    void requestFight(int serverId, int playerId);
    void requestOpenPrize();
    void requestGainPrize(int prizeId);
    void requestUseItem(int itemId, const Json& data = Json());
    void requestBuyYiZhi();
    void requestQueryBuyYiZhi();
    void requestQueryWorldPlayers();
    void requestQueryWorldReports();
    void requestQueryWorldReport(int reportId);
    void requestQueryWorldStatus();
    // Names the opponent by rank, whereas requestFight takes a server id and a player id.
    void requestWorldFight(int rank);
    void requestViewTeam(int serverId, int playerId);
    void requestEncourage(int attr, int type);
    void requestWorldGainPrize(int prizeId);

protected:
    void onInit() override;
};

}  // namespace client::net::client::handlers
