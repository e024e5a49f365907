/*
 * Traces the query and sign replies and passes each to its own QiYuDataManager method, which the
 * row names by member pointer alone.
 */
#include "client/game/mod/ModCanBai.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/CanBaiQueryResult.h"
#include "client/net/data/huodong/CanBaiSignResult.h"
#include "client/ui/data/QiYuDataManager.h"

namespace client::game::mod {

using ui::data::QiYuDataManager;

MOD_ROW(ModCanBai, onQueryResult, trace(), manager(&QiYuDataManager::onCanBaiQueryResult));
MOD_ROW(ModCanBai, onSignResult, trace(), manager(&QiYuDataManager::onCanBaiSignResult));

}  // namespace client::game::mod
