#pragma once

#include "client/net/client/listeners/IEquipListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the equipment module: the bags and results the equipment screens read go under
// their UI keys, the rest to the equipment and gem managers. Holds no state.
class ModEquip : public engine::core::Trackable, public net::client::listeners::IEquipListener {
public:
    void onOpenBag(std::shared_ptr<net::data::equip::EquipBagData> data) override;
    void onStrengthResult(std::shared_ptr<net::data::equip::EquipData> data) override;
    void onUpdateEquipInfo(std::shared_ptr<net::data::equip::EquipData> data) override;
    void onSellEquip(std::shared_ptr<net::data::equip::EquipSellRes> data) override;
    void onOpenFragmentBag(std::shared_ptr<net::data::equip::FragmentBagData> data) override;
    void onUpdateFragmentInfo(std::shared_ptr<net::data::role::SoulData> data) override;
    void onReslutJingLIian(const Json& data) override;
    void onOpenStoneBag(std::shared_ptr<net::data::equip::StoneBagData> data) override;
    void onMergeStoneRes(std::shared_ptr<net::data::equip::MergeStoneRes> data) override;
    void onInlayStoneRes(std::shared_ptr<net::data::equip::EquipData> data) override;
    void onUnlayStoneRes(std::shared_ptr<net::data::equip::EquipData> data) override;
    void onSmeltEquip(std::shared_ptr<net::data::equip::EquipSmeltRes> data) override;
    void onReslutRecart(const Json& data) override;
    // The equipment a fragment merge made: no trace, the manager plays its effect.
    void onShowMerge(int v) override;
};

}  // namespace client::game::mod
