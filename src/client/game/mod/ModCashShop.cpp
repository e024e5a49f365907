/*
 * Splits the shop replies between two managers: recruiting and purchases go to CashShopDataManager
 * through DataCenter::cashShopData, and secret-shop offers go to CorvasseDataManager, named by its
 * method alone.
 */
#include "client/game/mod/ModCashShop.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/cashshop/BuyItemRes.h"
#include "client/net/data/cashshop/RecruitInfoRes.h"
#include "client/net/data/cashshop/RecruitRes.h"
#include "client/net/data/mystery/MysteryData.h"
#include "client/ui/data/CashShopDataManager.h"
#include "client/ui/data/CorvasseDataManager.h"

namespace client::game::mod {

using dataCenter::DataCenter;
using ui::data::CashShopDataManager;
using ui::data::CorvasseDataManager;

// Only the recruit cool-down writes a trace, indented.
MOD_ROW(ModCashShop, onRecruitCooldown, traceIndented(),
        manager(&DataCenter::cashShopData, &CashShopDataManager::onRecruitCooldown));
MOD_ROW(ModCashShop, onRoleRecruit, manager(&DataCenter::cashShopData, &CashShopDataManager::onRoleRecruit));
MOD_ROW(ModCashShop, onBuyItem, manager(&DataCenter::cashShopData, &CashShopDataManager::onBuyItem));
MOD_ROW(ModCashShop, onOpenMystery, manager(&CorvasseDataManager::onOpenMystery));
// Updates share the method of the opening reply, so a change to onOpenMystery affects both
// callbacks.
MOD_ROW(ModCashShop, updateMystery, manager(&CorvasseDataManager::onOpenMystery));

}  // namespace client::game::mod
