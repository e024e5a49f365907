#include "client/game/mod/ModFight.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/FightDataManager.h"

namespace client::game::mod {

using dataCenter::DataCenter;
using ui::data::FightDataManager;

// Opens the fight page with the report, then keeps it as the last one, replay off.
MOD_ROW(ModFight, onFight, traceName(), manager(&DataCenter::fightData, &FightDataManager::onFight));

}  // namespace client::game::mod
