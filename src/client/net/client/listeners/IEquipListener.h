#pragma once

#include <memory>

#include "engine/codec/JsonFwd.h"

namespace client::net::data::equip {
class EquipBagData;
class EquipData;
class EquipSellRes;
class EquipSmeltRes;
class FragmentBagData;
class MergeStoneRes;
class StoneBagData;
}  // namespace client::net::data::equip
namespace client::net::data::role {
class SoulData;
}  // namespace client::net::data::role

namespace client::net::client::listeners {

// The replies of module 5. Records are fresh per packet; a listener may keep them.
class IEquipListener {
public:
    using Json = engine::codec::Json;

    virtual ~IEquipListener() = default;
    // Owned equipment (action 1).
    virtual void onOpenBag(std::shared_ptr<data::equip::EquipBagData> data) = 0;
    // The strengthened item (action 2).
    virtual void onStrengthResult(std::shared_ptr<data::equip::EquipData> data) = 0;
    // One item changed (action 3).
    virtual void onUpdateEquipInfo(std::shared_ptr<data::equip::EquipData> data) = 0;
    // Silver gained, items sold (action 4).
    virtual void onSellEquip(std::shared_ptr<data::equip::EquipSellRes> data) = 0;
    // Equipment fragments owned (action 7).
    virtual void onOpenFragmentBag(std::shared_ptr<data::equip::FragmentBagData> data) = 0;
    // One fragment count changed (action 8).
    virtual void onUpdateFragmentInfo(std::shared_ptr<data::role::SoulData> data) = 0;
    // Refining outcome (action 9).
    virtual void onReslutJingLIian(const Json& data) = 0;
    // Gems owned (action 11).
    virtual void onOpenStoneBag(std::shared_ptr<data::equip::StoneBagData> data) = 0;
    // Gem merge outcome (action 12).
    virtual void onMergeStoneRes(std::shared_ptr<data::equip::MergeStoneRes> data) = 0;
    // The item after inlaying a gem (action 13).
    virtual void onInlayStoneRes(std::shared_ptr<data::equip::EquipData> data) = 0;
    // The item after removing a gem (action 14).
    virtual void onUnlayStoneRes(std::shared_ptr<data::equip::EquipData> data) = 0;
    // Decomposition outcome (action 15).
    virtual void onSmeltEquip(std::shared_ptr<data::equip::EquipSmeltRes> data) = 0;
    // Reforging outcome (action 16).
    virtual void onReslutRecart(const Json& data) = 0;
    // Fragment merge outcome code (action 6).
    virtual void onShowMerge(int v) = 0;
};

}  // namespace client::net::client::listeners
