/*
 * Merges a pushed title into the team record kept in the data centre, then tells the player about
 * it. The record is patched and sent to the UI first, so the new level is out before the notice
 * opens. The notice is filled from the push itself and completed by TeamDataManager from the
 * title's row.
 */
#include "client/ui/data/ChengHaoManager.h"

#include <algorithm>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/EcmaConvert.h"
#include "client/net/data/chengjiu/ChengJiuInfo.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/TeamDataManager.h"

namespace client::ui::data {

namespace {

using game::dataCenter::ClientDataType;
using net::data::EcmaConvert;

}  // namespace

// The bound is exclusive: id 1000 is queued, 1001 pops up.
bool ChengHaoManager::showsAtOnce(int id) { return id == 102 || id == 106 || id == 107 || id > 1000; }

void ChengHaoManager::showChengHaoUpGrade(std::shared_ptr<net::data::chengjiu::ChengJiuInfo> pushed) {
    auto& hub = croe::GameHandle::getInstance();
    const auto team = hub.data().get(ClientDataType::TEAM_RES);
    // Without a stored team record there is no list to patch, and the notice is dropped too.
    if (!team || !pushed) return;
    auto& titles = team->chengJiu.value();
    const auto held = std::find_if(titles.begin(), titles.end(), [&](const auto& t) { return t.id == pushed->id; });
    if (held != titles.end()) {
        held->lastLevel = pushed->lastLevel;
        held->level = pushed->level;
        held->available = pushed->available;
    } else {
        titles.push_back(*pushed);
    }
    hub.sendDataToUI(ClientDataType::TEAM_RES, team);

    TeamDataManager& lineUp = *hub.data().teamData;
    lineUp.loadChengHaoRows();
    crew::ChengHaoInfo info;
    info.id = pushed->id;
    info.level = pushed->level;
    info.lastLevel = pushed->lastLevel;
    info.available = pushed->available;
    info.lastUpdateTime = pushed->lastUpdateTime;
    info.left = pushed->left;
    info.owen = true;
    // Without a matching row the notice still opens, with just the pushed values.
    if (const auto* row = lineUp.getOneChengHaoInfoByID(pushed->id)) TeamDataManager::describeTitle(info, *row);
    openWindow(UPGRADE_WINDOW, info, showsAtOnce(pushed->id) ? Show::POP_UP : Show::QUEUED);
}

}  // namespace client::ui::data
