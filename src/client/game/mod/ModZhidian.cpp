/*
 * Binds both reply callbacks to methods of QiYuDataManager and traces each reply on the way, so
 * what a reply changes is decided in that manager.
 */
#include "client/game/mod/ModZhidian.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/ZhidianGainResult.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/ui/data/QiYuDataManager.h"

namespace client::game::mod {

using ui::data::QiYuDataManager;

MOD_ROW(ModZhidian, onQueryResult, trace(), manager(&QiYuDataManager::onQueryResult));
MOD_ROW(ModZhidian, onGainResult, trace(), manager(&QiYuDataManager::onGainResult));

}  // namespace client::game::mod
