#pragma once

#include <memory>

namespace client::net::data::worldboss {
class WorldBossActivePaiHang;
class WorldBossAttackInfo;
class WorldBossFightPrize;
class WorldBossOpenInfo;
class WorldBossPaiHang;
class WorldBossPaihangPrize;
class WorldBossPlayerInfo;
class WorldBossSummary;
}  // namespace client::net::data::worldboss

namespace client::net::client::listeners {

// The replies of module 27. Records are fresh per packet; a listener may keep them.
class IWorldBossListener {
public:
    virtual ~IWorldBossListener() = default;
    // World-boss page (action 1).
    virtual void onOpenResult(std::shared_ptr<data::worldboss::WorldBossOpenInfo> data) = 0;
    // The player's state on entering (action 2).
    virtual void onEnterFight(std::shared_ptr<data::worldboss::WorldBossPlayerInfo> data) = 0;
    // An attack's damage (action 4).
    virtual void onPlayerFight(std::shared_ptr<data::worldboss::WorldBossAttackInfo> data) = 0;
    // Live damage ranking (action 9).
    virtual void onActivePaiHang(std::shared_ptr<data::worldboss::WorldBossActivePaiHang> data) = 0;
    // Ranking (action 5).
    virtual void onPaiHang(std::shared_ptr<data::worldboss::WorldBossPaiHang> data) = 0;
    // Prize of an attack (action 6).
    virtual void onShowFightPrize(std::shared_ptr<data::worldboss::WorldBossFightPrize> data) = 0;
    // Ranking prize (action 7).
    virtual void onShowPaihangPrize(std::shared_ptr<data::worldboss::WorldBossPaihangPrize> data) = 0;
    // Summary at the end (action 10).
    virtual void onShowSummary(std::shared_ptr<data::worldboss::WorldBossSummary> data) = 0;
};

}  // namespace client::net::client::listeners
