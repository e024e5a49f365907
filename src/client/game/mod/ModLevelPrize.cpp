/*
 * Traces the replies of two features that share one module and sends them to different managers:
 * level prizes to QiYuDataManager, VIP gift boxes to the CashShopDataManager held in
 * DataCenter::cashShopData.
 */
#include "client/game/mod/ModLevelPrize.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/LevelPrizeGainRes.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/QiYuDataManager.h"

namespace client::game::mod {

using dataCenter::DataCenter;
using ui::data::CashShopDataManager;
using ui::data::QiYuDataManager;

MOD_ROW(ModLevelPrize, onQueryResult, trace(), manager(&QiYuDataManager::onLevelPrizeQueryResult));
MOD_ROW(ModLevelPrize, onGainResult, trace(), manager(&QiYuDataManager::onLevelPrizeGainResult));
// The VIP replies reuse the level-prize payload types, so only the callback tells the two features
// apart; a mixed-up row would not show in the types.
MOD_ROW(ModLevelPrize, onQueryVipLibaoResult, trace(),
        manager(&DataCenter::cashShopData, &CashShopDataManager::onQueryVipLibaoResult));
MOD_ROW(ModLevelPrize, onBuyVipLibaoResult, trace(),
        manager(&DataCenter::cashShopData, &CashShopDataManager::onBuyVipLibaoResult));

}  // namespace client::game::mod
