#pragma once

#include "client/net/client/listeners/IWorldBossListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the world boss: its state, the fight and the live rankings under their keys; the ranking and the prizes
// go to the world boss's manager through the data centre's hooks. Holds no state.
class ModWorldBoss : public engine::core::Trackable, public net::client::listeners::IWorldBossListener {
public:
    void onOpenResult(std::shared_ptr<net::data::worldboss::WorldBossOpenInfo> data) override;
    void onEnterFight(std::shared_ptr<net::data::worldboss::WorldBossPlayerInfo> data) override;
    void onPlayerFight(std::shared_ptr<net::data::worldboss::WorldBossAttackInfo> data) override;
    void onActivePaiHang(std::shared_ptr<net::data::worldboss::WorldBossActivePaiHang> data) override;
    void onPaiHang(std::shared_ptr<net::data::worldboss::WorldBossPaiHang> data) override;
    void onShowFightPrize(std::shared_ptr<net::data::worldboss::WorldBossFightPrize> data) override;
    void onShowPaihangPrize(std::shared_ptr<net::data::worldboss::WorldBossPaihangPrize> data) override;
    void onShowSummary(std::shared_ptr<net::data::worldboss::WorldBossSummary> data) override;
};

}  // namespace client::game::mod
