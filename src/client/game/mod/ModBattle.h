#pragma once

#include "client/net/client/listeners/IBattleListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the blood battle: every reply goes to the blood battle's manager, by its operation of the same name,
// through the data centre's hook. Holds no state.
class ModBattle : public engine::core::Trackable, public net::client::listeners::IBattleListener {
public:
    void onOpenResult(std::shared_ptr<net::data::battle::BattleOpenInfo> data) override;
    void onShowGate(std::shared_ptr<net::data::battle::BattleGateInfo> data) override;
    void onBattleFail(std::shared_ptr<net::data::battle::BattleResult> data) override;
    void onShowYestodayBuff(std::shared_ptr<net::data::battle::BattleYestodayBuff> data) override;
    void onShowNodeBuff(std::shared_ptr<net::data::battle::BattleNodeBuff> data) override;
    void onPaiHang(std::shared_ptr<net::data::battle::BattlePaiHang> data) override;
    void onShowNodePrize(std::shared_ptr<net::data::battle::BattleNodePrize> data) override;
    void onShowPaihangPrize(std::shared_ptr<net::data::battle::BattlePaihangPrize> data) override;
};

}  // namespace client::game::mod
