#pragma once

#include <memory>
#include <vector>

#include "client/ui/data/WarChapterRow.h"

namespace client::idea::fb::protocol {
class FBData;
class FBSubData;
class FBSubMission;
}  // namespace client::idea::fb::protocol

namespace client::ui::data {

// The dungeons' data: the last dungeon list and the last dungeon asked for, the rows of a
// dungeon's mission page, and the dungeon requests (module 99). One instance for the run
// (DataCenter::fbDataM).
class FBDataManager {
public:
    // The kinds of the mission page's rows (WarChapterRow::state).
    static constexpr int ROW_DESC = 1;
    static constexpr int ROW_MISSION = 2;
    static constexpr int ROW_RETURN = 4;

    std::shared_ptr<idea::fb::protocol::FBData> fbData;
    std::shared_ptr<idea::fb::protocol::FBSubData> fbSubData;
    // The dungeon page "9902" shows: the last one asked for; 0 before any.
    int shownDungeon() const;

    void requestOpenFB();
    void requestSubFB(int fbId);
    void resetSubFB(int fbId);
    // Opens the stamina window instead when the player has no stamina left.
    // As the story's: the stamina window instead when stamina is below the mission's cost.
    void requestFight(int fbId, int missionId, int stars, int cost = 0);

    // The list: kept, and shown on page "9901".
    void receiveFBResult(std::shared_ptr<idea::fb::protocol::FBData> data);
    // One dungeon: kept, and shown on page "9902".
    void receiveSubFBResult(std::shared_ptr<idea::fb::protocol::FBSubData> data);
    // A mission's new state, copied into the kept dungeon, which goes out under "FBSubData".
    void onUpdateMission(std::shared_ptr<idea::fb::protocol::FBSubMission> update);

    // The mission page's rows: the description, the missions won and the next, the return row.
    std::vector<WarChapterRow> getFBSubListData(int fbId, int poolId = 0) const;
};

}  // namespace client::ui::data
