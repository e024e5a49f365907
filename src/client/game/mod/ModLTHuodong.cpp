/*
 * Passes the timed-activity replies to RewardDataManager, where the method names differ from the
 * callbacks': handleLTGain, for one, ends in onGainResult.
 */
#include "client/game/mod/ModLTHuodong.h"

#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/mod/ModRow.h"
#include "client/net/data/huodong/lt/LTHuodongGainRes.h"
#include "client/net/data/huodong/lt/LTHuodongRes.h"
#include "client/ui/data/RewardDataManager.h"

namespace client::game::mod {

using dataCenter::ClientDataType;
using ui::data::RewardDataManager;

// No callback writes a trace.
MOD_ROW(ModLTHuodong, onLTQuery, manager(&RewardDataManager::onQueryResult));
MOD_ROW(ModLTHuodong, onLTUpdate, manager(&RewardDataManager::onUpdateResult));
MOD_ROW(ModLTHuodong, handleLTGain, manager(&RewardDataManager::onGainResult));

// This callback gets two integers where a row carries one payload, so it packs them into a Json
// object and calls runRow itself. With num 3 and open 1 the manager receives {"num": 3, "open":
// 1}; it reads the values by these names.
void ModLTHuodong::handleLTGainNum(int num, int open) {
    const engine::codec::Json count{{"num", num}, {"open", open}};
    runRow("handleLTGainNum", count, manager(&RewardDataManager::onGainNum));
}

}  // namespace client::game::mod
