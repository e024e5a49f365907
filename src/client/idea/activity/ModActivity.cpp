#include "client/idea/activity/ModActivity.h"

#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModRow.h"
#include "client/idea/activity/ActivityDataManager.h"
#include "client/idea/activity/monthsign/MonthSignData.h"
#include "client/net/data/item/LibaoData.h"

namespace client::idea::activity {

using game::dataCenter::DataCenter;
using namespace game::mod;

MOD_ROW(ModActivity, onOpen, trace(), manager(&DataCenter::activityDataM, &ActivityDataManager::openMonthSign));
MOD_ROW(ModActivity, onSignResult, manager(&DataCenter::activityDataM, &ActivityDataManager::signResult));
MOD_ROW(ModActivity, onGainGoods, trace(), manager(&DataCenter::activityDataM, &ActivityDataManager::gainGoods));

}  // namespace client::idea::activity
