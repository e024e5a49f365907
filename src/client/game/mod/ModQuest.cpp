/*
 * Turns each quest reply into a fixed sequence of steps, run left to right on the same shared
 * record. The first row pushes its record to the screens; the others call a method of the object
 * held in DataCenter::warData, which is looked up on each reply. While that pointer is unset, the
 * row writes a skip line and drops the reply.
 */
#include "client/game/mod/ModQuest.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/net/data/quest/KillSweepCdRes.h"
#include "client/net/data/quest/QuestChapter.h"
#include "client/net/data/quest/QuestChapterEat.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/QuestMission.h"
#include "client/net/data/quest/QuestRefreshRes.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/quest/SweepMissionRes.h"
#include "client/ui/data/WarDataManager.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using dataCenter::DataCenter;
using ui::data::WarDataManager;

MOD_ROW(ModQuest, onUpdateAll, trace(), push(ClientDataType::CHAPTER_DATA));
MOD_ROW(ModQuest, onUpdateChapter, trace(), manager(&DataCenter::warData, &WarDataManager::onUpdateChapter));
MOD_ROW(ModQuest, onUpdateMission, trace(), manager(&DataCenter::warData, &WarDataManager::onUpdateMission));
MOD_ROW(ModQuest, onUpdateChapterEat, trace(), manager(&DataCenter::warData, &WarDataManager::onUpdateChapterEat));
// This row and those below have no trace step, so a delivered reply writes no line here. A missing
// manager still shows, as "onRandomEvent: no manager yet, skipped".
MOD_ROW(ModQuest, onRandomEvent, manager(&DataCenter::warData, &WarDataManager::onRandomEvent));
MOD_ROW(ModQuest, onRefreshMission, manager(&DataCenter::warData, &WarDataManager::onRefreshMission));
MOD_ROW(ModQuest, onBuyTiliResult, manager(&DataCenter::warData, &WarDataManager::onBuyTiliResult));
MOD_ROW(ModQuest, onSweepMissionRes, manager(&DataCenter::warData, &WarDataManager::onSweepMissionRes));
MOD_ROW(ModQuest, onKillSweepCdRes, manager(&DataCenter::warData, &WarDataManager::onKillSweepCdRes));

}  // namespace client::game::mod
