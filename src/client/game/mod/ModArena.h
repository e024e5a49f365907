#pragma once

#include "client/net/client/listeners/IArenaListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the arena module: the panels and the cross-server lists go to the arena page by
// their keys, every other reply to the arena data. Holds no state.
class ModArena : public engine::core::Trackable, public net::client::listeners::IArenaListener {
public:
    // A panel waits this long when one is already stored, so a newer one within it replaces it.
    static constexpr int PANEL_DELAY_MS = 1000;

    void onArenaPanel(std::shared_ptr<net::data::arena::ArenaPanel> data) override;
    void onArenaScore(std::shared_ptr<net::data::arena::ArenaScore> data) override;
    void onArenaFightResult(std::shared_ptr<net::data::arena::ArenaFightResult> data) override;
    void onArenaPrizePanel(std::shared_ptr<net::data::arena::ArenaScore> data) override;
    void onArenaGainPrizeResult(std::shared_ptr<net::data::arena::ArenaPrize> data) override;
    void onArenaGainTzfResult(std::shared_ptr<net::data::arena::ArenaChallenge> data) override;
    void onArenaQueryBuyYiZhiResult(std::shared_ptr<net::data::arena::BuyYiZhiRes> data) override;
    void onOpenWorldPlayers(std::shared_ptr<net::data::arena::ArenaPanel> data) override;
    void onOpenWorldReports(std::shared_ptr<net::data::arena::ReportList> data) override;
    void onOpenWorldReport(std::shared_ptr<net::data::fight::FightReport> data) override;
    void onOpenWorldStatus(std::shared_ptr<net::data::arena::Attributes> data) override;
    void onGainWorldPrizeRes(std::shared_ptr<net::data::arena::WorldPrizeRes> data) override;
};

}  // namespace client::game::mod
