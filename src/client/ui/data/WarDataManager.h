#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/data/ITiLiPop.h"
#include "client/ui/kit/OpenKey.h"
#include "engine/codec/Json.h"
#include "engine/core/InterfaceRef.h"

namespace client::common::dat {
class QuestRow;
}  // namespace client::common::dat
namespace client::net::data::quest {
class QuestChapter;
class QuestChapterEat;
class QuestData;
class QuestMission;
class QuestRefreshRes;
class RandEventRes;
class BuyTiliRes;
class SweepMissionRes;
class KillSweepCdRes;
}  // namespace client::net::data::quest
namespace client::net::data::player {
class HistoryRes;
class HistoryItem;
}  // namespace client::net::data::player
namespace client::net::data::equip {
class EquipData;
}  // namespace client::net::data::equip
namespace client::net::data::role {
class RoleData;
}  // namespace client::net::data::role
namespace client::net::data::skill {
class SkillData;
}  // namespace client::net::data::skill

namespace client::ui::data {

struct SuZhanResultInfo;
struct WarBookEntry;
struct WarChapterRow;
struct WarMapRow;

// The story missions' data: the chapter progress under "ChapterData", the rows the story map
// and the chapter page draw from it and the static tables, mission fights and quick battles,
// random-event windows, the stamina window, and the handbook's seen-and-owned lists. It also
// holds what every fight flow hands the fight pages: how soon the next playback may be
// skipped, the page the result page returns to, and a chapter's fight background. One
// instance for the run (DataCenter::warData); logout resets only the chapter shown.
class WarDataManager {
public:
    using Json = engine::codec::Json;

    static constexpr int JUMP_ROUND_REST = 4;
    static constexpr int CHAPTER_COUNT = 27;
    // A chapter page never lists more missions than this.
    static constexpr int MAX_MISSIONS = 50;
    // The fight background of chapter c at position c - 1.
    static const std::array<int, CHAPTER_COUNT> bgArr;

    // Row kinds of the chapter page and of the map.
    static constexpr int ROW_MISSION = 2;
    static constexpr int ROW_MEAL = 3;
    static constexpr int ROW_STORY = 4;
    static constexpr int MAP_CURRENT = 1;
    static constexpr int MAP_CLEARED = 2;
    static constexpr int MAP_LOCKED = 3;

    static constexpr const char* MEAL_NOTICE = "恢复10点体力~";
    static constexpr const char* LUCKY_TITLE = "意外收获";

    // A piece of equipment, a skill or an item found on a mission, for its window: the item's
    // id and the window's title.
    struct FoundItem {
        int itemId = 0;
        std::string title;
    };

    // The windows the manager opens (their rows are in the window table).
    static constexpr kit::OpenKey<kit::NoRecord, ITiLiPop> TILI_WINDOW{"TILI_WINDOW"};
    // The story talk of a just-completed chapter, by its talk id.
    static constexpr kit::OpenKey<int> STORY_TALK_WINDOW{"STORY_TALK_WINDOW"};
    // A soul or a master's coaching found on a mission.
    static constexpr kit::OpenKey<net::data::quest::RandEventRes> RANDOM_FIND_WINDOW{"RANDOM_FIND_WINDOW"};
    static constexpr kit::OpenKey<net::data::skill::SkillData> FOUND_SKILL_WINDOW{"FOUND_SKILL_WINDOW"};
    static constexpr kit::OpenKey<net::data::equip::EquipData> FOUND_EQUIP_WINDOW{"FOUND_EQUIP_WINDOW"};
    static constexpr kit::OpenKey<FoundItem> FOUND_ITEM_WINDOW{"FOUND_ITEM_WINDOW"};
    static constexpr kit::OpenKey<kit::NoRecord> SWEEP_WINDOW{"SWEEP_WINDOW"};

    WarDataManager();
    ~WarDataManager();
    WarDataManager(const WarDataManager&) = delete;
    WarDataManager& operator=(const WarDataManager&) = delete;

    // 0 skip at once, 1 after 10 s, 2 after 20 s, 3 or more never; 4 at rest.
    int jumpRound = JUMP_ROUND_REST;
    // A page id for the result page to return to; empty: the default of the report's type.
    std::string fightFromPage;
    // The chapter the chapter page shows (openWarSub, the page's next button); 0 before any,
    // and again after a logout.
    int currentChapter = 0;
    // The chapter page's expanded mission when its fight was asked for; -1 for none.
    int selectExtendMission = -1;
    // Quick-battle cool-down, seconds, as it stood at suZhanCDSince (the arrival clock's ms): it
    // runs on from there whether a cell shows it or not (the server's does; counting it only
    // while a cell showed it let it stand still through every fight). Set by setSuZhanCD.
    int suZhanCD = 0;
    int suZhanCDSince = 0;
    void setSuZhanCD(int seconds);
    // The cool-down left now, in whole seconds.
    int suZhanLeft() const;
    // The story talk last queued when a chapter was completed.
    int lastTalkId = -1;
    // The stamina window a fight request opened; the window clears it when it goes.
    engine::core::InterfaceRef<ITiLiPop> tiliPop;

    // The background of the chapter as text; a chapter outside 1..27 takes the nearest one.
    static std::string getBgId(int chapter);

    // Opens the stamina window over the screen and keeps it as the open one.
    void openTiliPop();

    // Requests of the quest module and the handbook.
    void requestOpen();
    // Opens the stamina window instead when the player's stamina is below the mission's cost
    // (at least 1): the server would only refuse the fight.
    void requestFight(int chapter, int mission, int stars, int cost = 0);
    void requestRefreshMission(int chapter, int mission);
    void requestBuyTili();
    void requestQueryBuyTili();
    void requestQueryHistory(int type);
    // A chapter's meal, a mission's quick battle and clearing the quick battle's cool-down.
    void requestEat(int chapter);
    void requestSweepMission(int chapter, int mission);
    void requestKillSweepCd();

    // Replies and pushes, from the quest and player listeners.
    void onUpdateChapter(std::shared_ptr<net::data::quest::QuestChapter> record);
    void onUpdateMission(std::shared_ptr<net::data::quest::QuestMission> record);
    void onUpdateChapterEat(std::shared_ptr<net::data::quest::QuestChapterEat> record);
    void onRandomEvent(std::shared_ptr<net::data::quest::RandEventRes> event);
    void onRefreshMission(std::shared_ptr<net::data::quest::QuestRefreshRes> record);
    void onBuyTiliResult(std::shared_ptr<net::data::quest::BuyTiliRes> record);
    void onSweepMissionRes(std::shared_ptr<net::data::quest::SweepMissionRes> record);
    void onKillSweepCdRes(std::shared_ptr<net::data::quest::KillSweepCdRes> record);
    void onHistoryData(std::shared_ptr<net::data::player::HistoryRes> record);
    void onHistoryItemUpdate(std::shared_ptr<net::data::player::HistoryItem> record);

    // The current chapter of a progress: the newest, or the next once the newest is complete;
    // at most 27.
    static int getRecentChapterIndex(const net::data::quest::QuestData* data);
    // The map rows, one per chapter of the chapter table.
    static std::vector<WarMapRow> getChapterListData(int current);
    // The chapter page rows: the missions won, the next one, a locked preview, and for a
    // complete chapter the meal (until eaten) and the story-and-next row.
    std::vector<WarChapterRow> getMissionListData(int chapter, int poolId = 0) const;
    static std::string getChapterName(int chapter);
    // The handbook entries of a tab; none while that tab's list is asked for.
    std::optional<std::vector<WarBookEntry>> getWarBookData(int tab);
    std::vector<SuZhanResultInfo> getSuZhanResultInfo() const;
    std::string getSuZhanChapter() const;
    // Shows the chapter page of that chapter: the chapter becomes the current one and goes
    // out under WARSUB_DATA, which rebuilds the page.
    void openWarSub(int chapter);

    // The number of missions of a chapter (its "Quest_title" row); 0 without one.
    static int missionCount(int chapter);
    // The chapter's row of table "Quest", or null.
    static const ::client::common::dat::QuestRow* questRow(int chapter);
    // Whether the chapter table has that chapter; the map lists 1, 2, ... up to the first gap.
    static bool hasChapter(int chapter);

private:
    std::shared_ptr<net::data::quest::QuestData> chapterData() const;
    void storeChapterData(const std::shared_ptr<net::data::quest::QuestData>& data) const;
    void queueStoryTalk(const net::data::quest::QuestMission& record, const net::data::quest::QuestData& data);
    void openRandomFind(const net::data::quest::RandEventRes& event);

    std::shared_ptr<net::data::quest::SweepMissionRes> _sweep;
    std::vector<long long> _roleIds;
    std::vector<long long> _equipIds;
    std::vector<long long> _skillIds;
};

}  // namespace client::ui::data
