/*
 * Hands the month sign-in replies on to ActivityDataManager, which opens the windows for them.
 */
#include "client/idea/activity/ModActivity.h"

#include "client/game/mod/ModRow.h"
#include "client/idea/activity/ActivityDataManager.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/net/data/item/LibaoData.h"

namespace client::idea::activity {

using namespace game::mod;

MOD_ROW(ModActivity, onOpen, trace(), manager(&ActivityDataManager::openMonthSign));
// signResult has an empty body, so this row changes nothing on screen.
MOD_ROW(ModActivity, onSignResult, manager(&ActivityDataManager::signResult));
MOD_ROW(ModActivity, onGainGoods, trace(), manager(&ActivityDataManager::gainGoods));

}  // namespace client::idea::activity
