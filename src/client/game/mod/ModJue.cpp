/*
 * Hands both replies, the list and a single upgraded entry, to the XinFaDataManager held in
 * DataCenter::xinFaData, without a trace or a push.
 */
#include "client/game/mod/ModJue.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/jue/JueData.h"
#include "client/net/data/jue/JueListData.h"
#include "client/ui/data/XinFaDataManager.h"

namespace client::game::mod {

using dataCenter::DataCenter;
using ui::data::XinFaDataManager;

MOD_ROW(ModJue, onJueInfoList, manager(&DataCenter::xinFaData, &XinFaDataManager::onJueInfoList));
MOD_ROW(ModJue, onUpgradeJue, manager(&DataCenter::xinFaData, &XinFaDataManager::onUpgradeJue));

}  // namespace client::game::mod
