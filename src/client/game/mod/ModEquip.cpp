#include "client/game/mod/ModEquip.h"

#include <utility>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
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

namespace {

using dataCenter::ClientDataType;
using namespace net::data::equip;

constexpr const char* EQUIP = "equipment manager";
constexpr const char* GEMS = "gem manager";

// The equipment manager takes the record, when the game has one.
template <class Method, class... Args>
void toEquip(const char* callback, Method method, Args&&... args) {
    auto& manager = support::data().equipData;
    if (!manager) return support::skipped(callback, EQUIP);
    ((*manager).*method)(std::forward<Args>(args)...);
}

}  // namespace

void ModEquip::onOpenBag(std::shared_ptr<EquipBagData> data) {
    support::trace("onOpenBag", *data);
    support::hub().sendDataToUI(ClientDataType::EQUIP_BAG_DATA, data);
}

void ModEquip::onStrengthResult(std::shared_ptr<EquipData> data) {
    support::trace("onStrengthResult", *data);
    toEquip("onStrengthResult", &ui::data::EquipDataManager::onStrengthResult, std::move(data));
}

void ModEquip::onUpdateEquipInfo(std::shared_ptr<EquipData> data) {
    support::trace("onUpdateEquipInfo", *data);
    toEquip("onUpdateEquipInfo", &ui::data::EquipDataManager::updateEquipData, *data);
}

void ModEquip::onSellEquip(std::shared_ptr<EquipSellRes> data) {
    support::trace("onSellEquip", *data);
    toEquip("onSellEquip", &ui::data::EquipDataManager::onSellEquip, *data);
}

void ModEquip::onOpenFragmentBag(std::shared_ptr<FragmentBagData> data) {
    support::trace("onOpenFragmentBag", *data);
    toEquip("onOpenFragmentBag", &ui::data::EquipDataManager::onOpenFragmentBag, std::move(data));
}

void ModEquip::onUpdateFragmentInfo(std::shared_ptr<net::data::role::SoulData> data) {
    support::trace("onUpdateFragmentInfo", *data);
    toEquip("onUpdateFragmentInfo", &ui::data::EquipDataManager::onUpdateFragmentInfo, *data);
}

void ModEquip::onReslutJingLIian(const Json& data) {
    support::trace("onReslutJingLIian", data);
    toEquip("onReslutJingLIian", &ui::data::EquipDataManager::onReslutJingLIian, data);
}

void ModEquip::onOpenStoneBag(std::shared_ptr<StoneBagData> data) {
    support::trace("onOpenStoneBag", *data);
    support::hub().sendDataToUI(ClientDataType::BAOSHI_OPEN_RES, data);
}

void ModEquip::onMergeStoneRes(std::shared_ptr<MergeStoneRes> data) {
    support::trace("onMergeStoneRes", *data);
    support::toManager(support::data().gemHooks.updateStoneLevelUpPop, "onMergeStoneRes", GEMS, std::move(data));
}

void ModEquip::onInlayStoneRes(std::shared_ptr<EquipData> data) {
    support::trace("onInlayStoneRes", *data);
    support::hub().sendDataToUI(ClientDataType::BAOSHI_XIANGQIAN_RES, data);
}

void ModEquip::onUnlayStoneRes(std::shared_ptr<EquipData> data) {
    support::trace("onUnlayStoneRes", *data);
    support::hub().sendDataToUI(ClientDataType::BAOSHI_CHAIQU_RES, data);
}

void ModEquip::onSmeltEquip(std::shared_ptr<EquipSmeltRes> data) {
    support::trace("onSmeltEquip", *data);
    support::hub().sendDataToUI(ClientDataType::EQUIP_FENJIE_RES, data);
}

void ModEquip::onReslutRecart(const Json& data) {
    support::trace("onReslutRecart", data);
    support::hub().sendDataToUI(ClientDataType::CHONGZHU_PAGE_RES, std::make_shared<Json>(data));
}

void ModEquip::onShowMerge(int v) { toEquip("onShowMerge", &ui::data::EquipDataManager::showMergeMV, v); }

}  // namespace client::game::mod
