/*
 * Traces the item replies and passes them to the BagDataManager held in DataCenter::bagData. No
 * row pushes to the UI itself, so bag screens depend on what the manager does with a reply.
 */
#include "client/game/mod/ModItem.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/item/ExpCardUseRes.h"
#include "client/net/data/item/ItemBagData.h"
#include "client/net/data/item/LibaoData.h"
#include "client/ui/data/BagDataManager.h"

namespace client::game::mod {

using dataCenter::DataCenter;
using ui::data::BagDataManager;

MOD_ROW(ModItem, onOpenBag, trace(), manager(&DataCenter::bagData, &BagDataManager::onOpenBag));
MOD_ROW(ModItem, onItemUpdate, traceIndented(), manager(&DataCenter::bagData, &BagDataManager::onItemUpdate));
MOD_ROW(ModItem, onOpenLibao, trace(), manager(&DataCenter::bagData, &BagDataManager::onOpenLibao));
// Opening boxes answers with the same LibaoData type as onOpenLibao, but has its own manager
// method, so the two cases stay distinct.
MOD_ROW(ModItem, onOpenBoxes, trace(), manager(&DataCenter::bagData, &BagDataManager::onOpenBoxes));
MOD_ROW(ModItem, onUseExpCardRes, trace(), manager(&DataCenter::bagData, &BagDataManager::onUseExpCardRes));

}  // namespace client::game::mod
