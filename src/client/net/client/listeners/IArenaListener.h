#pragma once

#include <memory>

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
namespace client::net::data::fight {
class FightReport;
}  // namespace client::net::data::fight

namespace client::net::client::listeners {

// The replies of module 13. Records are fresh per packet; a listener may keep them.
class IArenaListener {
public:
    virtual ~IArenaListener() = default;
    // Arena page: rank and opponents (action 1).
    virtual void onArenaPanel(std::shared_ptr<data::arena::ArenaPanel> data) = 0;
    // Arena score (action 2).
    virtual void onArenaScore(std::shared_ptr<data::arena::ArenaScore> data) = 0;
    // Arena fight outcome (action 3).
    virtual void onArenaFightResult(std::shared_ptr<data::arena::ArenaFightResult> data) = 0;
    // Arena prize page (action 4).
    virtual void onArenaPrizePanel(std::shared_ptr<data::arena::ArenaScore> data) = 0;
    // Prize claimed (action 5).
    virtual void onArenaGainPrizeResult(std::shared_ptr<data::arena::ArenaPrize> data) = 0;
    // Challenges after using a challenge item (action 6).
    virtual void onArenaGainTzfResult(std::shared_ptr<data::arena::ArenaChallenge> data) = 0;
    // Energy purchases (action 8).
    virtual void onArenaQueryBuyYiZhiResult(std::shared_ptr<data::arena::BuyYiZhiRes> data) = 0;
    // Cross-server arena opponents (action 21).
    virtual void onOpenWorldPlayers(std::shared_ptr<data::arena::ArenaPanel> data) = 0;
    // Cross-server fight reports list (action 22).
    virtual void onOpenWorldReports(std::shared_ptr<data::arena::ReportList> data) = 0;
    // One cross-server fight report (action 23).
    virtual void onOpenWorldReport(std::shared_ptr<data::fight::FightReport> data) = 0;
    // Cross-server encouragement state (action 24).
    virtual void onOpenWorldStatus(std::shared_ptr<data::arena::Attributes> data) = 0;
    // Cross-server prize claimed (action 28).
    virtual void onGainWorldPrizeRes(std::shared_ptr<data::arena::WorldPrizeRes> data) = 0;
};

}  // namespace client::net::client::listeners
