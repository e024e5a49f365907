#pragma once

#include <memory>

namespace client::net::data::battle {
class BattleGateInfo;
class BattleNodeBuff;
class BattleNodePrize;
class BattleOpenInfo;
class BattlePaiHang;
class BattlePaihangPrize;
class BattleResult;
class BattleYestodayBuff;
}  // namespace client::net::data::battle

namespace client::net::client::listeners {

// The replies of module 24. Records are fresh per packet; a listener may keep them.
class IBattleListener {
public:
    virtual ~IBattleListener() = default;
    // Blood-battle page (action 1).
    virtual void onOpenResult(std::shared_ptr<data::battle::BattleOpenInfo> data) = 0;
    // The current stage and its opponents (action 2).
    virtual void onShowGate(std::shared_ptr<data::battle::BattleGateInfo> data) = 0;
    // Fight outcome at a stage (action 5).
    virtual void onBattleFail(std::shared_ptr<data::battle::BattleResult> data) = 0;
    // Yesterday's bonus choice (action 3).
    virtual void onShowYestodayBuff(std::shared_ptr<data::battle::BattleYestodayBuff> data) = 0;
    // Stage bonus choice (action 4).
    virtual void onShowNodeBuff(std::shared_ptr<data::battle::BattleNodeBuff> data) = 0;
    // Ranking (action 6).
    virtual void onPaiHang(std::shared_ptr<data::battle::BattlePaiHang> data) = 0;
    // Stage prize (action 7).
    virtual void onShowNodePrize(std::shared_ptr<data::battle::BattleNodePrize> data) = 0;
    // Ranking prize (action 9).
    virtual void onShowPaihangPrize(std::shared_ptr<data::battle::BattlePaihangPrize> data) = 0;
};

}  // namespace client::net::client::listeners
