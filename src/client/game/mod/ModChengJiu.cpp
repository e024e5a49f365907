#include "client/game/mod/ModChengJiu.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/ui/data/ChengHaoManager.h"

namespace client::game::mod {

using ui::data::ChengHaoManager;

// No trace.
MOD_ROW(ModChengJiu, onUpdateOne, manager(&ChengHaoManager::showChengHaoUpGrade));

}  // namespace client::game::mod
