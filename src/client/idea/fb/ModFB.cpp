/*
 * Ties the dungeon module's listener callbacks to methods of the dungeon data manager, each row
 * naming the DataCenter member to go through and the method to call, so this class keeps no data
 * itself.
 */
#include "client/idea/fb/ModFB.h"

#include "client/game/mod/ModRow.h"
#include "client/idea/fb/protocol/FBData.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/idea/fb/protocol/FBSubMission.h"
#include "client/idea/fb/protocol/FBTimesRes.h"
#include "client/idea/fb/protocol/GainEventRes.h"
#include "client/ui/data/FBDataManager.h"

namespace client::idea::fb {

using game::dataCenter::DataCenter;
using game::mod::manager;
using ui::data::FBDataManager;

MOD_ROW(ModFB, onUpdateAll, manager(&DataCenter::fbDataM, &FBDataManager::receiveFBResult));
MOD_ROW(ModFB, onQuerySubFBResult, manager(&DataCenter::fbDataM, &FBDataManager::receiveSubFBResult));
// No packet of the module delivers these two.
void ModFB::onRandomEvent(std::shared_ptr<protocol::GainEventRes>) {}
// IFBListener declares both as pure virtual, so ModFB could not be instantiated without these
// bodies.
void ModFB::onBuyTimes(std::shared_ptr<protocol::FBTimesRes>) {}
MOD_ROW(ModFB, onUpdateMission, manager(&DataCenter::fbDataM, &FBDataManager::onUpdateMission));

}  // namespace client::idea::fb
