#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "engine/core/NodeRef.h"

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
namespace client::ui::components {
class VJBaseControl;
}  // namespace client::ui::components
namespace client::net::data::role {
class RoleData;
}
namespace client::ui::displays::war {
struct SuZhanResultInfo;
}  // namespace client::ui::displays::war
namespace client::ui::displays::pop {
class TiLiAddPopWindow;
}  // namespace client::ui::displays::pop

namespace client::ui::data {

// The story missions' data: the chapter progress under "ChapterData", the rows the story map
// and the chapter page draw from it and the static tables, mission fights and quick battles,
// random-event windows, the stamina window, and the handbook's seen-and-owned lists. It also
// holds what every fight flow hands the fight pages: how soon the next playback may be
// skipped, the page the result page returns to, and a chapter's fight background. One
// instance for the run (DataCenter::warData); logout resets none of its fields.
class WarDataManager {
public:
    using Json = engine::codec::Json;
    using Window = std::unique_ptr<components::VJBaseControl>;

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

    // The windows the manager opens. The story's own are installed when the manager is made;
    // those of other features (skill, equipment and item windows, the fragment manager) by
    // their features. An unset one is skipped.
    struct Windows {
        std::function<Window()> tiliAdd;
        std::function<Window(int talkId)> juQing;
        std::function<Window(const net::data::quest::RandEventRes& event)> randomRes;
        std::function<Window()> suZhan;
        std::function<Window(int skillId)> skillInfo;
        std::function<Window(int equipId)> equipInfo;
        std::function<Window(int itemId, const std::string& title)> itemInfo;
        // A skill fragment found: the fragment manager queues its own window.
        std::function<void(int canjuanId)> canjuanFound;
        // The handbook's view-only windows: a crew member at level 1 with the table's base
        // values, a skill at level 1, a piece of equipment at strength 1.
        std::function<Window(std::shared_ptr<net::data::role::RoleData> role)> handbookRole;
        std::function<Window(int skillId)> handbookSkill;
        std::function<Window(int equipId)> handbookEquip;
    };

    WarDataManager();
    ~WarDataManager();
    WarDataManager(const WarDataManager&) = delete;
    WarDataManager& operator=(const WarDataManager&) = delete;

    Windows windows;

    // 0 skip at once, 1 after 10 s, 2 after 20 s, 3 or more never; 4 at rest.
    int jumpRound = JUMP_ROUND_REST;
    // A page id for the result page to return to; empty: the default of the report's type.
    std::string fightFromPage;
    // The chapter page's expanded mission when its fight was asked for; -1 for none.
    int selectExtendMission = -1;
    // Quick-battle cool-down still to run, seconds; counted down by the expanded mission cell.
    int suZhanCD = 0;
    // The story talk last queued when a chapter was completed.
    int lastTalkId = -1;
    // The stamina window a fight request opened; the window clears it when it goes.
    engine::core::NodeRef<displays::pop::TiLiAddPopWindow> tiliPop;

    // The background of the chapter as text; a chapter outside 1..27 takes the nearest one.
    static std::string getBgId(int chapter);

    // Opens the stamina window over the screen and keeps it as the open one.
    void openTiliPop();

    // Requests of the quest module and the handbook.
    void requestOpen();
    // Opens the stamina window instead when the player has no stamina left.
    void requestFight(int chapter, int mission, int stars);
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
    // The map rows: {mapId, desc, state} per chapter of the chapter table.
    static std::vector<Json> getChapterListData(int current);
    // The chapter page rows: the missions won, the next one, a locked preview, and for a
    // complete chapter the meal (until eaten) and the story-and-next row.
    std::vector<Json> getMissionListData(int chapter, int poolId = 0) const;
    static std::string getChapterName(int chapter);
    // The handbook rows of a tab ({id, show}); none while that tab's list is asked for.
    std::optional<std::vector<Json>> getWarBookData(int tab);
    std::vector<displays::war::SuZhanResultInfo> getSuZhanResultInfo() const;
    std::string getSuZhanChapter() const;
    // Shows the chapter page of that chapter.
    void openWarSub(int chapter);

    // The number of missions of a chapter (its "Quest_title" row); 0 without one.
    static int missionCount(int chapter);
    // The chapter's row of table "Quest", or null.
    static std::shared_ptr<Json> questRow(int chapter);
    // Whether the chapter table has that chapter; the map lists 1, 2, ... up to the first gap.
    static bool hasChapter(int chapter);

private:
    std::shared_ptr<net::data::quest::QuestData> chapterData() const;
    void storeChapterData(const std::shared_ptr<net::data::quest::QuestData>& data) const;
    void queueStoryTalk(const net::data::quest::QuestMission& record, const net::data::quest::QuestData& data);
    Window randomEventWindow(const net::data::quest::RandEventRes& event);
    void installStoryWindows();

    std::shared_ptr<net::data::quest::SweepMissionRes> _sweep;
    std::vector<long long> _roleIds;
    std::vector<long long> _equipIds;
    std::vector<long long> _skillIds;
};

}  // namespace client::ui::data
