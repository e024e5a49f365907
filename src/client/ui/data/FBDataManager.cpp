/*
 * Keeps the latest dungeon list and the latest single dungeon, builds the mission page's rows and
 * passes dungeon requests to the connection's processor. The receive methods store a reply first,
 * then swap the page, then hand the stored object to the UI. A mission update edits the stored
 * dungeon in place and sends that same object out again, so it needs a dungeon received earlier.
 * The rows join the static dungeon table with the stars and counts of the stored dungeon.
 */
#include "client/ui/data/FBDataManager.h"

#include <algorithm>

#include "client/common/dat/rows/FBRow.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/idea/fb/protocol/FBData.h"
#include "client/idea/fb/protocol/FBProcessor.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/idea/fb/protocol/FBSubMission.h"
#include "client/net/client/KLClient.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/WarDataManager.h"

namespace client::ui::data {

namespace {

using common::dat::FBMissionRow;
using common::dat::FBRow;
using idea::fb::protocol::FBSubMission;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

// Null when there is no client to send through; the callers test for it and then send nothing.
idea::fb::protocol::FBProcessor* fb(const char* what) {
    net::client::KLClient* client = commandClient(what);
    return client ? &client->fbProcessor() : nullptr;
}

}  // namespace

void FBDataManager::requestOpenFB() {
    if (auto* p = fb("dungeon list")) p->requestOpen();
}

void FBDataManager::requestSubFB(int fbId) {
    if (auto* p = fb("dungeon")) p->requestQuery(fbId);
}

void FBDataManager::resetSubFB(int fbId) {
    if (auto* p = fb("dungeon reset")) p->requestReset(fbId);
}

void FBDataManager::requestFight(int fbId, int missionId, int stars, int cost) {
    auto& store = dataCenter();
    // The max makes a cost of 0 still ask for 1 stamina; a cost of 6 turns away a player holding
    // 5. While no player record is held the test is skipped and the request goes out.
    if (store.player && store.player->tili < std::max(1, cost)) {
        // The stamina window is opened with a record in place: a blank one if none is held,
        // otherwise the one already there.
        if (!store.tili) store.tili = std::make_shared<net::data::quest::BuyTiliRes>();
        store.warData->openTiliPop();
        return;
    }
    // 3 stars give 0 and 1 star gives 2; with 0 stars the earlier value stays.
    if (stars > 0) store.warData->jumpRound = 3 - stars;
    if (auto* p = fb("dungeon fight")) p->requestFight(fbId, missionId);
}

int FBDataManager::shownDungeon() const { return fbSubData ? fbSubData->id : 0; }

void FBDataManager::receiveFBResult(std::shared_ptr<idea::fb::protocol::FBData> data) {
    fbData = std::move(data);
    // Without a current GameUI the swap is skipped, but the list is still kept and sent out.
    if (GameUI* ui = GameUI::current()) ui->swapPage(KLUiType::FB_PAGE);
    croe::GameHandle::getInstance().sendDataToUI(game::dataCenter::ClientDataType::FB_DATA, fbData);
}

void FBDataManager::receiveSubFBResult(std::shared_ptr<idea::fb::protocol::FBSubData> data) {
    fbSubData = std::move(data);
    if (GameUI* ui = GameUI::current()) ui->swapPage(KLUiType::FBSUB_PAGE);
    croe::GameHandle::getInstance().sendDataToUI(game::dataCenter::ClientDataType::FBSUB_DATA, fbSubData);
}

void FBDataManager::onUpdateMission(std::shared_ptr<FBSubMission> update) {
    // An update that arrives before any dungeon is kept has nothing to change and is dropped.
    if (!fbSubData || !update) return;
    if (auto* chapter = fbSubData->chapters.at(0)) {
        for (FBSubMission& mission : chapter->missions) {
            // Matched by mission number, not by position in the list; the first match ends the
            // loop.
            if (mission.mission != update->mission) continue;
            mission.challenge = update->challenge;
            mission.star = update->star;
            mission.refreshCount = update->refreshCount;
            break;
        }
    }
    // Sent even when no mission matched, so receivers may get an unchanged dungeon.
    croe::GameHandle::getInstance().sendDataToUI(game::dataCenter::ClientDataType::FBSUB_DATA, fbSubData);
}

std::vector<WarChapterRow> FBDataManager::getFBSubListData(int fbId, int poolId) const {
    std::vector<WarChapterRow> rows;
    const auto* table = common::dat::row(common::dat::FB_SHEET, fbId);
    // A dungeon without a table row gives an empty list, without even the return row.
    if (!table) return rows;
    const auto* chapter = fbSubData ? fbSubData->chapters.at(0) : nullptr;
    // One more than the missions with stars: two won give 3, so indexes 0, 1 and 2 are shown. With
    // no dungeon kept, just mission 0 is offered.
    int open = 1;
    if (chapter)
        for (const FBSubMission& m : chapter->missions) open += m.star != 0 ? 1 : 0;
    WarChapterRow desc;
    desc.state = ROW_DESC;
    desc.chapter = fbId;
    desc.bg = "descBg";
    desc.title = common::dat::text(table, &FBRow::desc);
    rows.push_back(std::move(desc));
    for (int i = 0; i < open; ++i) {
        const FBMissionRow* mission = table->missions.at(i);
        // When every mission is won, the count runs one past the table's last mission; that index
        // is skipped here.
        if (!mission) continue;
        // Null for a mission the kept dungeon does not hold; its stars and counts then show as 0.
        const FBSubMission* held = chapter ? chapter->missions.at(i) : nullptr;
        WarChapterRow row;
        row.state = ROW_MISSION;
        row.chapter = fbId;
        row.id = i;
        row.title = common::dat::text(mission, &FBMissionRow::missionName);
        row.missionDesc = common::dat::text(mission, &FBMissionRow::missionDesc);
        row.bossLevel = std::clamp(mission->bossLevel, 0, 2);
        // Levels 0, 1 and 2 give list_1, list_2 and list_3; the clamp above keeps a table value of
        // 5 at list_3.
        row.bg = "list_" + std::to_string(1 + row.bossLevel);
        row.mobid = mission->mobid;
        row.poolid = poolId;
        row.challenge = mission->challenge;
        row.challengeTimes = held ? held->challenge : 0;
        row.adviceLevel = mission->adviceLevel;
        row.tili = mission->tili;
        row.star = held ? held->star : 0;
        row.refreshCount = held ? held->refreshCount : 0;
        rows.push_back(std::move(row));
    }
    WarChapterRow back;
    back.state = ROW_RETURN;
    back.chapter = fbId;
    back.bg = "btn6_skin";
    rows.push_back(std::move(back));
    return rows;
}

}  // namespace client::ui::data
