#include "client/game/mod/ModChengJiu.h"

#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/ui/data/ChengHaoManager.h"

namespace client::game::mod {

using dataCenter::DataCenter;
using ui::data::ChengHaoManager;

// No trace.
MOD_ROW(ModChengJiu, onUpdateOne, manager(&DataCenter::chengHaoData, &ChengHaoManager::showChengHaoUpGrade));

}  // namespace client::game::mod
