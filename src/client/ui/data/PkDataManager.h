#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/ui/data/ArenaListRow.h"
#include "client/ui/data/ArenaPrizeRow.h"
#include "client/ui/data/ArenaReportRow.h"
#include "client/ui/data/IJiLiPop.h"
#include "engine/codec/Json.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/core/InterfaceRef.h"

namespace client::net::data::arena {
class ArenaChallenge;
class ArenaFightResult;
class ArenaPanel;
class ArenaPrize;
class ArenaScore;
class Attributes;
class BuyYiZhiRes;
class ReportList;
class WorldPrizeRes;
}  // namespace client::net::data::arena
namespace client::net::data::item {
class ItemData;
}  // namespace client::net::data::item
namespace client::skills::effects {
class EffectSet;
}  // namespace client::skills::effects
namespace client::ui::components {
class VJBaseControl;
}  // namespace client::ui::components

namespace client::ui::data {

// The arena's and the cross-server arena's data: the requests the screens make, the patches
// that smaller replies make to the stored panel and score, and the rows of the four arena
// lists. The last value of each arena UI data key, kept by the data centre, is the cache. One
// instance for the run (DataCenter::pkData); logout keeps the selected tab and the open
// encouragement window.
class PkDataManager {
public:
    using Json = engine::codec::Json;
    // How long a later panel or a score waits before it reaches the screens.
    static constexpr int DELIVERY_DELAY_MS = 1000;
    // The exchange effect ("getjuanzhou").
    static constexpr int EXCHANGE_EFFECT_KEY = 13;
    // Prize ids of the arena table are tried up to this one; of the cross-server table up to 49.
    static constexpr int LAST_ARENA_PRIZE = 99;
    static constexpr int LAST_KUAFU_PRIZE = 49;
    // A cross-server player may challenge the five ranks above his own; unranked counts as 101.
    static constexpr int UNRANKED_LIMIT = 101;
    static constexpr int CHALLENGE_SPAN = 5;

    // The windows the arena opens (their rows are in the window table).
    static constexpr kit::OpenKey<net::data::arena::ArenaPrize> PRIZE_RESULT_WINDOW{"PRIZE_RESULT_WINDOW"};
    static constexpr kit::OpenKey<net::data::arena::BuyYiZhiRes> REFILL_WINDOW{"REFILL_WINDOW"};
    // The encouragement window: the manager keeps it and updates it while it is open.
    static constexpr kit::OpenKey<std::shared_ptr<net::data::arena::Attributes>, IJiLiPop> JILI_WINDOW{"JILI_WINDOW"};
    // The player window a tap on another player's row opens: the row, and whether it offers a
    // friend invitation beside the message (the cross-server list's offers the line-up only).
    struct PlayerPick {
        ArenaListRow row;
        bool invite = true;
    };
    static constexpr kit::OpenKey<PlayerPick> PLAYER_WINDOW{"PLAYER_WINDOW"};

    PkDataManager();
    ~PkDataManager();
    PkDataManager(const PkDataManager&) = delete;
    PkDataManager& operator=(const PkDataManager&) = delete;

    // The arena page's tab selected last: 0 challenges, 1 prizes, 2 cross-server, 3 reports.
    int curPageIndex = 0;
    // The open encouragement window, or none.
    engine::core::InterfaceRef<IJiLiPop> jiLiPop;

    void requestOpen();
    void requestOpenPrize();
    void requestGainPrize(int prizeId);
    void requestKuaFuPkOpen();
    void requestKuaFuZhanBaoOpen();
    void requestWorldGainPrize(int prizeId);
    // What the arena's rows and windows ask for; each is one command of the arena module.
    void requestUpdateScore();
    // A challenge: the next fight skips as a challenge does (the processor sets it).
    void requestFight(int serverId, int playerId);
    // Spends one challenge token.
    void requestUseItem(int itemId);
    void requestBuyYiZhi();
    void requestQueryBuyYiZhi();
    void requestQueryWorldStatus();
    void requestQueryWorldReport(int reportId);
    void requestWorldFight(int rank);
    void requestViewTeam(int serverId, int playerId);
    void requestEncourage(int attr, int type);

    // The cross-server arena is offered (its prizes, both scores, and its tabs from level 25).
    static bool canOpenKuaFuPk() { return true; }

    // Rows of the challenge list: shown, enemies, challengeable, the own row, then the lower ranks.
    static std::vector<ArenaListRow> getArenaListData(const net::data::arena::ArenaPanel& panel, int poolId);
    // The same for the cross-server ladder, with the open flag and who may be challenged.
    static std::vector<ArenaListRow> getArenaKuaFuListData(const net::data::arena::ArenaPanel& panel, int poolId);
    // Prizes not yet taken: the first two arena prizes, the cross-server ones from the highest
    // id down, then the other arena prizes.
    static std::vector<ArenaPrizeRow> getPrizeListData(const net::data::arena::ArenaScore& score);
    static std::vector<ArenaReportRow> getZhanBaoListData(const net::data::arena::ReportList& list, int poolId);
    // Points per 10 minutes for a rank, by a RankPoint sheet: the first band whose last rank is
    // at least the rank, else the last band; an empty or missing sheet gives 0.
    static int rankPoints(const char* table, double rank);

    // Replies of the arena module, from its listener.
    void onArenaScore(std::shared_ptr<net::data::arena::ArenaScore> score);
    void onArenaFightResult(std::shared_ptr<net::data::arena::ArenaFightResult> result);
    void onArenaPrizePanel(std::shared_ptr<net::data::arena::ArenaScore> score);
    void onArenaGainPrizeResult(std::shared_ptr<net::data::arena::ArenaPrize> prize);
    void onArenaGainTzfResult(std::shared_ptr<net::data::arena::ArenaChallenge> challenge);
    void onArenaQueryBuyYiZhiResult(std::shared_ptr<net::data::arena::BuyYiZhiRes> state);
    void showJiLiPopWindow(std::shared_ptr<net::data::arena::Attributes> attrs);
    void onKuaFuPrizeResult(std::shared_ptr<net::data::arena::WorldPrizeRes> prize);
    // Every stat push, after the data centre has applied it.
    void updatePlayerData(const Json* stats);

    bool exchangeEffectPlaying() const { return _exchangeEffect != nullptr; }

private:
    void takeScore(const std::shared_ptr<net::data::arena::ArenaScore>& score);

    std::unique_ptr<skills::effects::EffectSet> _exchangeEffect;
};

}  // namespace client::ui::data
