/*
 * Splits the equipment replies between three receivers. Bags and results that a screen reads
 * directly are pushed under a UI key, replies that change equipment or fragments go to the
 * EquipDataManager held in DataCenter::equipData, and a gem merge goes through a hook to the
 * window that asked. The manager form used here takes two members: where DataCenter holds the
 * manager, then the method to call on it.
 */
#include "client/game/mod/ModEquip.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/equip/EquipBagData.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/equip/EquipSellRes.h"
#include "client/net/data/equip/EquipSmeltRes.h"
#include "client/net/data/equip/FragmentBagData.h"
#include "client/net/data/equip/MergeStoneRes.h"
#include "client/net/data/equip/StoneBagData.h"
#include "client/net/data/role/SoulData.h"
#include "client/ui/data/EquipDataManager.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using dataCenter::DataCenter;
using ui::data::EquipDataManager;

namespace {

// The gem rules hand the merge to the window that asked for it; one closed since hears nothing.
void toMergeWindow(const std::shared_ptr<net::data::equip::MergeStoneRes>& res) {
    // The hook is looked up at each reply, so a window that registers or leaves between two merges
    // is respected.
    const auto& merged = support::data().hooks.onMergeStoneRes;
    // An unset hook is reported as skipped under the callback's name, even when the result itself
    // is null.
    if (!merged) return support::skipped("onMergeStoneRes", "gem rules");
    // A null result is dropped quietly. The window gets a reference, not the shared pointer, so it
    // must copy what it wants to keep.
    if (res) merged(*res);
}

}  // namespace

MOD_ROW(ModEquip, onOpenBag, trace(), push(ClientDataType::EQUIP_BAG_DATA));
MOD_ROW(ModEquip, onStrengthResult, trace(), manager(&DataCenter::equipData, &EquipDataManager::onStrengthResult));
MOD_ROW(ModEquip, onUpdateEquipInfo, trace(), manager(&DataCenter::equipData, &EquipDataManager::updateEquipData));
MOD_ROW(ModEquip, onSellEquip, trace(), manager(&DataCenter::equipData, &EquipDataManager::onSellEquip));
MOD_ROW(ModEquip, onOpenFragmentBag, trace(), manager(&DataCenter::equipData, &EquipDataManager::onOpenFragmentBag));
MOD_ROW(ModEquip, onUpdateFragmentInfo, trace(),
        manager(&DataCenter::equipData, &EquipDataManager::onUpdateFragmentInfo));
MOD_ROW(ModEquip, onReslutJingLIian, trace(), manager(&DataCenter::equipData, &EquipDataManager::onReslutJingLIian));
MOD_ROW(ModEquip, onOpenStoneBag, trace(), push(ClientDataType::BAOSHI_OPEN_RES));
MOD_ROW(ModEquip, onMergeStoneRes, trace(), call(&toMergeWindow));
// Inlaying and removing a gem answer with the same EquipData type as onStrengthResult and
// onUpdateEquipInfo, but these two rows push to gem keys and do not call the equipment manager.
MOD_ROW(ModEquip, onInlayStoneRes, trace(), push(ClientDataType::BAOSHI_XIANGQIAN_RES));
MOD_ROW(ModEquip, onUnlayStoneRes, trace(), push(ClientDataType::BAOSHI_CHAIQU_RES));
MOD_ROW(ModEquip, onSmeltEquip, trace(), push(ClientDataType::EQUIP_FENJIE_RES));
MOD_ROW(ModEquip, onReslutRecart, trace(), push(ClientDataType::CHONGZHU_PAGE_RES));
MOD_ROW(ModEquip, onShowMerge, manager(&DataCenter::equipData, &EquipDataManager::showMergeMV));

}  // namespace client::game::mod
