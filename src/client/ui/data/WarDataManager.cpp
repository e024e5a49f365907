/*
 * Turns server replies about missions, stamina, quick battles and the handbook into stored state,
 * and joins that state with the quest tables into rows for the screens. The request methods only
 * send commands, and the matching on... handlers take the results later. Mission progress lives in
 * one shared QuestData under CHAPTER_DATA, which the handlers edit in place and save again, so
 * without it they have no progress to change. In that data chapter n sits at position n - 1 and
 * mission i at position i, and the growing loops exist to keep this true. The row builders read
 * the tables afresh, apart from the handbook's id lists, which are kept after first use.
 */
#include "client/ui/data/WarDataManager.h"

#include <algorithm>

#include "client/common/dat/DatTool.h"
#include "client/common/dat/rows/FBRow.h"
#include "client/common/dat/rows/QuestRow.h"
#include "client/common/dat/rows/QuestTitleRow.h"
#include "client/common/enum/ItemType.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/client/KLClient.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/client/handlers/PlayerProcessor.h"
#include "client/net/client/handlers/QuestProcessor.h"
#include "client/net/data/canjuan/CanjuanRobRes.h"
#include "client/net/data/equip/EquipData.h"
#include "client/net/data/player/HistoryItem.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/net/data/quest/KillSweepCdRes.h"
#include "client/net/data/quest/QuestChapter.h"
#include "client/net/data/quest/QuestChapterEat.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/QuestMission.h"
#include "client/net/data/quest/QuestRefreshRes.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/quest/SweepMissionRes.h"
#include "client/net/data/skill/SkillData.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/components/Loading.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/data/CanJuanDataManager.h"
#include "client/ui/data/CommandClient.h"
#include "client/ui/data/EquipDataManager.h"
#include "client/ui/data/OpenWindow.h"
#include "client/ui/data/SkillDataManager.h"
#include "client/ui/data/SuZhanResultInfo.h"
#include "client/ui/data/WarBookEntry.h"
#include "client/ui/data/WarChapterRow.h"
#include "client/ui/data/WarMapRow.h"
#include "client/ui/GameUI.h"
#include "client/ui/data/KLUiType.h"

namespace client::ui::data {

namespace {

using common::dat::DatTool;
using common::enum_::ItemType;
using game::dataCenter::ClientDataType;
using net::data::quest::QuestChapter;
using net::data::quest::QuestData;
using net::data::quest::QuestMission;

game::dataCenter::DataCenter& dataCenter() { return croe::GameHandle::getInstance().data(); }

// The key of a history tab; null for no tab.
const ClientDataType::UiKey<net::data::player::HistoryRes>* historyKey(int kind) {
    // These tab numbers are also the ids onHistoryData switches on and the types
    // requestQueryHistory sends, so the three must change together.
    switch (kind) {
        case 0:
            return &ClientDataType::HISTORY_RES_ROLE;
        case 1:
            return &ClientDataType::HISTORY_RES_EQUIP;
        case 2:
            return &ClientDataType::HISTORY_RES_SKILL;
        default:
            return nullptr;
    }
}

// A linear scan. The number test comes before the conversion, so an entry that is not a number
// counts as no match.
bool listHolds(const std::vector<engine::codec::Json>& list, long long id) {
    return std::any_of(list.begin(), list.end(),
                       [id](const engine::codec::Json& v) { return v.is_number() && v.get<long long>() == id; });
}

// The result may be null, so the request methods test it before sending; with a null client the
// request is dropped. The text only labels the request.
net::client::KLClient* quest(const char* what) { return commandClient(what); }

// A fragment found on a mission, as the won robbery the fragment manager shows.
std::shared_ptr<net::data::canjuan::CanjuanRobRes> foundFragment(int canjuanId) {
    // Only the win flag and the fragment id are filled in; the other fields keep their defaults.
    auto res = std::make_shared<net::data::canjuan::CanjuanRobRes>();
    res->win = 1;
    res->canjuan_id = canjuanId;
    return res;
}

}  // namespace

// Position 0 belongs to chapter 1. The pictures now have the chapters' own numbers, but getBgId
// reads them through this table, so a chapter can be given another picture here.
const std::array<int, WarDataManager::CHAPTER_COUNT> WarDataManager::bgArr = {
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

WarDataManager::WarDataManager() = default;

WarDataManager::~WarDataManager() = default;

std::string WarDataManager::getBgId(int chapter) {
    // The clamp keeps the index inside the table: chapter 0 or below takes the first picture, and
    // a chapter past the last takes the last one. Chapter 5 reads position 4 and gives "5".
    const int at = std::clamp(chapter, 1, CHAPTER_COUNT) - 1;
    return std::to_string(bgArr[std::size_t(at)]);
}

int WarDataManager::missionCount(int chapter) {
    // A chapter without a title row counts 0 missions. Callers take 0 as "unknown" and test for
    // it, since otherwise an empty chapter would pass as completed.
    const auto* title = common::dat::row(common::dat::QUEST_TITLE_SHEET, chapter);
    return title ? title->count : 0;
}

bool WarDataManager::hasChapter(int chapter) {
    return common::dat::row(common::dat::QUEST_TITLE_SHEET, chapter) != nullptr;
}

const common::dat::QuestRow* WarDataManager::questRow(int chapter) {
    // Null for a chapter the sheet lacks, so test the result before reading a field from it
    // directly.
    return common::dat::row(common::dat::QUEST_SHEET, chapter);
}

std::string WarDataManager::getChapterName(int chapter) {
    return common::dat::text(questRow(chapter), &common::dat::QuestRow::name);
}

std::shared_ptr<QuestData> WarDataManager::chapterData() const {
    // Null until chapter data has been stored. The pointer is shared, so a change made through it
    // is seen by the other holders of the same object even before storeChapterData runs.
    return dataCenter().get(ClientDataType::CHAPTER_DATA);
}

void WarDataManager::storeChapterData(const std::shared_ptr<QuestData>& data) const {
    // This saves without pushing to the screens. onUpdateChapter and onUpdateMission follow it
    // with sendDataToUI, while the meal, reset and cool-down handlers only save.
    dataCenter().save(ClientDataType::CHAPTER_DATA, data);
}

// --- requests -----------------------------------------------------------------------------

void WarDataManager::requestOpen() {
    if (auto* c = quest("quest open")) c->modQuest().requestOpen();
}

void WarDataManager::openTiliPop() {
    // The window's handle is kept so that onBuyTiliResult can refresh it if it is still open when
    // a reply comes.
    components::Loading::hideLoading();
    tiliPop = openWindow(TILI_WINDOW);
}

void WarDataManager::requestFight(int chapter, int mission, int stars, int cost) {
    auto& store = dataCenter();
    // At least 1 stamina is asked for even when the cost is 0 or negative: with cost 0 and 0
    // stamina the window opens and no fight is sent. With no player record yet the check is
    // skipped and the request goes out.
    if (store.player && store.player->tili < std::max(1, cost)) {
        // A blank record replaces the last stamina reply before the window opens, so an old result
        // is not left in the store for it.
        store.tili = std::make_shared<net::data::quest::BuyTiliRes>();
        openTiliPop();
        return;
    }
    // Three stars give 0 and one star gives 2. A mission with no stars, or the -1 of one not
    // fought yet, leaves jumpRound unchanged.
    if (stars > 0) jumpRound = 3 - stars;
    if (auto* c = quest("quest fight")) c->modQuest().requestFight(chapter, mission);
}

void WarDataManager::requestRefreshMission(int chapter, int mission) {
    if (auto* c = quest("mission reset")) c->modQuest().requestRefreshMission(chapter, mission);
}

void WarDataManager::requestBuyTili() {
    if (auto* c = quest("stamina meal")) c->modQuest().requestBuyTili();
}

void WarDataManager::requestQueryBuyTili() {
    if (auto* c = quest("stamina meal status")) c->modQuest().requestQueryBuyTili();
}

void WarDataManager::requestQueryHistory(int type) {
    if (auto* c = quest("handbook list")) c->modPlayer().requestQueryHistory(type);
}

void WarDataManager::requestEat(int chapter) {
    if (auto* c = quest("chapter meal")) c->modQuest().requestEat(chapter);
}

void WarDataManager::requestSweepMission(int chapter, int mission) {
    if (auto* c = quest("quick battle")) c->modQuest().requestSweepMission(chapter, mission);
}

void WarDataManager::requestKillSweepCd() {
    if (auto* c = quest("clear quick-battle cool-down")) c->modQuest().requestKillSweepCd();
}

// --- replies ------------------------------------------------------------------------------

void WarDataManager::onUpdateChapter(std::shared_ptr<QuestChapter> record) {
    const auto data = chapterData();
    // The range is checked before the number becomes an unsigned index, where chapter 0 would wrap
    // to a huge position. The upper bound also limits how far the loop below can grow the list.
    if (!data || !record || record->chapter < 1 || record->chapter > CHAPTER_COUNT) return;
    auto& chapters = data->chapters.value();
    const auto at = std::size_t(record->chapter - 1);
    // A chapter beyond the list grows it; the chapters between keep their own numbers.
    while (chapters.size() <= at) {
        // With 3 chapters stored and a record for chapter 6, this adds places 4, 5 and 6; the
        // assignment after the loop then overwrites the sixth.
        QuestChapter gap;
        gap.chapter = int(chapters.size()) + 1;
        chapters.push_back(std::move(gap));
    }
    // The whole chapter is replaced, its missions and meal flag included, so nothing held locally
    // for it survives.
    chapters[at] = *record;
    storeChapterData(data);
    croe::GameHandle::getInstance().sendDataToUI(ClientDataType::CHAPTER_DATA, data);
}

void WarDataManager::queueStoryTalk(const QuestMission& record, const QuestData& data) {
    const auto& chapters = data.chapters.value();
    if (chapters.empty()) return;
    // The list's size is the newest chapter's number, because chapter n is at position n - 1. The
    // talk is due when that chapter is one mission short and the record wins its last one: with 10
    // missions, 9 are stored and the record has index 9 and at least one star.
    const int count = missionCount(int(chapters.size()));
    if (count < 1 || int(chapters.back().missions.size()) != count - 1) return;
    if (record.mission != count - 1 || record.star <= 0) return;
    const auto* row = questRow(record.chapter);
    const int talkId = row ? row->talkId : 0;
    // Remembering the last talk keeps a repeated push of the same mission from queueing it again.
    if (talkId == lastTalkId) return;
    lastTalkId = talkId;
    openWindow(STORY_TALK_WINDOW, talkId, Show::QUEUED_LAST);
}

void WarDataManager::onUpdateMission(std::shared_ptr<QuestMission> record) {
    const auto data = chapterData();
    // Both numbers become list positions below, so they are checked first. MAX_MISSIONS also caps
    // the growth of a chapter's mission list.
    if (!data || !record || record->chapter < 1 || record->chapter > CHAPTER_COUNT || record->mission < 0 ||
        record->mission >= MAX_MISSIONS)
        return;
    auto& chapters = data->chapters.value();
    if (int(chapters.size()) < record->chapter) {
        // Only the chapter right after the newest can begin; a push further on grows the list
        // with empty chapters so that chapter n stays at position n - 1.
        while (int(chapters.size()) < record->chapter - 1) {
            // With 2 chapters stored and a record for chapter 5, this adds empty chapters 3 and 4,
            // and the fresh chapter 5 follows after the loop.
            QuestChapter gap;
            gap.chapter = int(chapters.size()) + 1;
            chapters.push_back(std::move(gap));
        }
        QuestChapter fresh;
        fresh.chapter = record->chapter;
        fresh.missions.assign({*record});
        chapters.push_back(std::move(fresh));
    } else {
        // This must run before the record is stored: it looks for a chapter still one mission
        // short, and storing the last mission first would make that test fail.
        queueStoryTalk(*record, *data);
        // A record without stars changes nothing in a chapter already listed, though the data is
        // still saved and pushed below.
        if (record->star > 0) {
            auto& missions = chapters[std::size_t(record->chapter - 1)].missions.value();
            // A mission past the stored list grows it with unstarred places.
            while (missions.size() <= std::size_t(record->mission)) {
                // With 2 missions stored and a record for index 4, places 2, 3 and 4 are added and
                // the last is then overwritten. The empty places have no star, so
                // getMissionListData does not count them as won.
                QuestMission gap;
                gap.chapter = record->chapter;
                gap.mission = int(missions.size());
                missions.push_back(std::move(gap));
            }
            missions[std::size_t(record->mission)] = *record;
        }
    }
    storeChapterData(data);
    croe::GameHandle::getInstance().sendDataToUI(ClientDataType::CHAPTER_DATA, data);
}

void WarDataManager::onUpdateChapterEat(std::shared_ptr<net::data::quest::QuestChapterEat> record) {
    const auto data = chapterData();
    if (data && record) {
        croe::GameHandle::getInstance().addSystemNotice(MEAL_NOTICE);
        // The flag set here makes getMissionListData leave out the chapter's meal row. For a
        // chapter not in the data the notice still shows, but nothing is marked.
        if (QuestChapter* chapter = data->chapter(record->chapter)) chapter->eated = record->eated;
        storeChapterData(data);
    }
    // Kept outside the test so that the loading screen goes away even when the reply or the
    // chapter data is null.
    components::Loading::hideLoading();
}

void WarDataManager::openRandomFind(const net::data::quest::RandEventRes& event) {
    using net::data::quest::RandEventRes;
    // This type is handled before the item lookup, so its id is not looked up as an item.
    if (event.type == RandEventRes::T_ZHIDIAN) {
        openWindow(RANDOM_FIND_WINDOW, event, Show::QUEUED);
        return;
    }
    if (event.type != RandEventRes::T_ITEM) return;
    // An id with no known kind opens nothing, and neither does a kind that the chain below does
    // not name.
    const auto kind = ItemType::getDatTypeByItemid(event.id);
    if (!kind) return;
    if (*kind == ItemType::Soul()) {
        openWindow(RANDOM_FIND_WINDOW, event, Show::QUEUED);
    } else if (*kind == ItemType::Skill()) {
        openWindow(FOUND_SKILL_WINDOW, SkillDataManager::baseSkill(event.id), Show::QUEUED);
    } else if (*kind == ItemType::ZhuangBei()) {
        openWindow(FOUND_EQUIP_WINDOW, EquipDataManager::basePiece(event.id), Show::QUEUED);
    } else if (*kind == ItemType::FuZhu() || *kind == ItemType::TeShu() || *kind == ItemType::LiBao()) {
        // A count of 0 or 1 gets the plain title; a count of 3 is written into it as "3个".
        const std::string title =
            event.num <= 1 ? std::string("哈哈！捡到宝啦！") : "哈哈！捡到" + std::to_string(event.num) + "个宝啦！";
        openWindow(FOUND_ITEM_WINDOW, {event.id, title}, Show::QUEUED);
    } else if (*kind == ItemType::CanJuan()) {
        // The fragment manager takes it as a won robbery and queues its own window.
        dataCenter().canjuanData->onCanjuanRobberyRes(foundFragment(event.id), CanJuanDataManager::MODE_FOUND);
    }
}

void WarDataManager::onRandomEvent(std::shared_ptr<net::data::quest::RandEventRes> event) {
    if (event) openRandomFind(*event);
}

void WarDataManager::onRefreshMission(std::shared_ptr<net::data::quest::QuestRefreshRes> record) {
    const auto data = chapterData();
    if (!data || !record) return;
    QuestChapter* chapter = data->chapter(record->chapter);
    QuestMission* mission = chapter ? chapter->mission(record->mission) : nullptr;
    // This is the number of challenges used, which the mission row shows as challengeTimes, so 0
    // gives the whole day's allowance back. The reset count is not touched here.
    if (mission) mission->challenge = 0;
    storeChapterData(data);
}

void WarDataManager::onBuyTiliResult(std::shared_ptr<net::data::quest::BuyTiliRes> record) {
    // The reply is stored before the window is refreshed, so the store already holds the new state
    // at that point. The window may have closed meanwhile, hence the null test on its handle.
    dataCenter().tili = std::move(record);
    if (auto* pop = tiliPop.get()) pop->refreshTili();
}

void WarDataManager::onSweepMissionRes(std::shared_ptr<net::data::quest::SweepMissionRes> record) {
    if (!record) return;
    // Kept before the window opens, because getSuZhanResultInfo and getSuZhanChapter build their
    // results from it. It stays until the next quick battle replaces it.
    _sweep = record;
    openWindow(SWEEP_WINDOW);
    if (const auto data = chapterData()) {
        data->cd = record->cd;
        // The mission is found by its chapter and mission numbers, not by position, so a reply for
        // one not in the data changes no count.
        for (QuestChapter& chapter : data->chapters)
            if (chapter.chapter == record->chapter)
                for (QuestMission& mission : chapter.missions)
                    if (mission.mission == record->mission) mission.challenge = record->challenge;
        storeChapterData(data);
    }
    // Outside the test above, so the countdown starts even when there is no chapter data to hold
    // it.
    setSuZhanCD(record->cd);
}

void WarDataManager::setSuZhanCD(int seconds) {
    // The countdown is kept as a length and a starting moment, with no timer; suZhanLeft works out
    // the rest when asked. The two must be set together, or a new length would be measured from an
    // old start.
    suZhanCD = seconds;
    suZhanCDSince = net::data::ArrivalClock::nowMs();
}

int WarDataManager::suZhanLeft() const {
    // Whole seconds only: 1500 ms into a 10 second cool-down the division gives 1, so 9 are left.
    // After the end the difference goes negative and is held at 0.
    const int elapsed = (net::data::ArrivalClock::nowMs() - suZhanCDSince) / 1000;
    return std::max(0, suZhanCD - elapsed);
}

void WarDataManager::onKillSweepCdRes(std::shared_ptr<net::data::quest::KillSweepCdRes> record) {
    if (!record) return;
    if (const auto data = chapterData()) {
        // The new value goes both into the stored data and into the running countdown, as after a
        // quick battle, so that the two agree.
        data->cd = record->cd;
        storeChapterData(data);
    }
    setSuZhanCD(record->cd);
}

void WarDataManager::onHistoryData(std::shared_ptr<net::data::player::HistoryRes> record) {
    if (!record) return;
    // One push per kind, so that each key's writer is plain to see; other ids reach no screen.
    auto& hub = croe::GameHandle::getInstance();
    switch (record->id) {
        case 0:
            hub.sendDataToUI(ClientDataType::HISTORY_RES_ROLE, record);
            break;
        case 1:
            hub.sendDataToUI(ClientDataType::HISTORY_RES_EQUIP, record);
            break;
        case 2:
            hub.sendDataToUI(ClientDataType::HISTORY_RES_SKILL, record);
            break;
        default:
            break;
    }
}

void WarDataManager::onHistoryItemUpdate(std::shared_ptr<net::data::player::HistoryItem> record) {
    if (!record) return;
    const auto kind = ItemType::getItemTypeByItemid(record->itemid);
    if (!kind) return;
    // Only crew members, equipment and skills have a handbook tab; -1 marks other kinds, which are
    // dropped.
    const int tab = *kind == ItemType::Role()        ? 0
                    : *kind == ItemType::ZhuangBei() ? 1
                    : *kind == ItemType::Skill()     ? 2
                                                     : -1;
    if (tab < 0) return;
    const auto* key = historyKey(tab);
    const auto list = key ? dataCenter().get(*key) : nullptr;
    // With no list loaded for the tab the update is dropped. getWarBookData asks for the full list
    // when it finds none.
    if (!list) return;
    list->apply(*record);
    dataCenter().save(*key, list);
}

// --- rows ---------------------------------------------------------------------------------

int WarDataManager::getRecentChapterIndex(const QuestData* data) {
    const int n = data ? int(data->chapters.size()) : 0;
    if (n < 1) return 1;
    const QuestChapter& newest = data->chapters.value().back();
    const int count = missionCount(n);
    int current = n;
    // The next chapter counts as current only when the newest one holds its full number of
    // missions and the last has a star. With 3 chapters stored and 10 missions in the third, a
    // star on index 9 gives 4; with only 9 missions stored the result stays 3.
    if (count > 0 && int(newest.missions.size()) == count) {
        const QuestMission* last = newest.mission(count - 1);
        if (last && last->star >= 1) current = n + 1;
    }
    // Finishing the last chapter would otherwise point one past the end.
    return std::min(current, CHAPTER_COUNT);
}

std::vector<WarMapRow> WarDataManager::getChapterListData(int current) {
    std::vector<WarMapRow> rows;
    // The list ends at the first chapter number missing from the title sheet, so a gap there hides
    // the chapters after it.
    for (int k = 1; hasChapter(k); ++k) {
        // With current 3, chapters 1 and 2 are cleared, 3 is current and 4 onwards are locked.
        const int state = k < current ? MAP_CLEARED : k == current ? MAP_CURRENT : MAP_LOCKED;
        rows.push_back({k, common::dat::text(questRow(k), &common::dat::QuestRow::desc), state});
    }
    return rows;
}

std::vector<WarChapterRow> WarDataManager::getMissionListData(int chapter, int poolId) const {
    std::vector<WarChapterRow> rows;
    chapter = std::max(chapter, 1);
    const auto data = chapterData();
    const auto* quest = questRow(chapter);
    if (!data || !quest) return rows;
    const int count = missionCount(chapter);
    const QuestChapter* cached = data->chapter(chapter);
    // One more than the number of missions with stars; the loop below shows indexes 0 up to and
    // including it. With missions 0 to 2 starred it is 4: index 3 is listed with 0 stars and index
    // 4 with -1. With nothing stored, indexes 0 and 1 are listed.
    int open = 1;
    if (cached)
        for (const QuestMission& m : cached->missions) open += m.star != 0 ? 1 : 0;
    int threeStars = 0;
    int starred = 0;
    for (int i = 0; i < MAX_MISSIONS && i <= open; ++i) {
        const common::dat::FBMissionRow* mission = quest->mission(i);
        // The table may hold fewer missions than the open index allows, and the page then ends
        // with its last mission.
        if (!mission) break;
        // The clamp keeps the picture within list_1 to list_3, whatever the table holds; list_4 is
        // used by the meal row.
        const int boss = std::clamp(mission->bossLevel, 0, 2);
        const std::string name = common::dat::text(mission, &common::dat::FBMissionRow::missionName);
        WarChapterRow& row = rows.emplace_back();
        row.state = ROW_MISSION;
        row.chapter = chapter;
        row.id = i;
        row.title = name;
        row.missionDesc = common::dat::text(mission, &common::dat::FBMissionRow::missionDesc);
        row.bg = "list_" + std::to_string(1 + boss);
        row.mobid = mission->mobid;
        row.poolid = poolId;
        row.bossLevel = boss;
        row.challenge = mission->challenge;
        row.adviceLevel = mission->adviceLevel;
        row.tili = mission->tili;
        const QuestMission* held = cached ? cached->mission(i) : nullptr;
        // Tested before the stored mission, so the row at the open index shows -1 whatever is held
        // for it. A row with neither keeps the zero defaults.
        if (i == open) {
            row.star = -1;
        } else if (held) {
            row.star = held->star;
            row.challengeTimes = held->challenge;
            row.refreshCount = held->refreshCount;
        }
        threeStars += row.star == 3 ? 1 : 0;
        starred += row.star >= 1 && row.star <= 3 ? 1 : 0;
    }
    // The closing rows appear once the starred missions reach the chapter's count. Testing the
    // count first keeps a chapter without a title row, whose count is 0, from passing as finished.
    if (count > 0 && starred == count) {
        if (!cached || !cached->eated) {
            WarChapterRow& meal = rows.emplace_back();
            meal.state = ROW_MEAL;
            meal.chapter = chapter;
            meal.bg = "list_4";
            meal.title = "大火腿肉，肥而不腻\r美味可口，吃了会恢\r复10点体力";
            // One star in each mission shows the meal, but eating needs three in each: with 10
            // missions won and 8 of them at three stars, the row is there with canEat false. Once
            // eaten the meal row goes, while the story row stays.
            meal.canEat = threeStars == count;
        }
        WarChapterRow& story = rows.emplace_back();
        story.state = ROW_STORY;
        story.chapter = chapter;
        story.talkId = quest->talkId;
    }
    return rows;
}

std::optional<std::vector<WarBookEntry>> WarDataManager::getWarBookData(int tab) {
    std::vector<long long>* ids = nullptr;
    if (tab == 0) {
        // The ids are read from the tables on first use and kept; a list that came back empty is
        // read again on the next call.
        if (_roleIds.empty()) _roleIds = DatTool::getAllRoleId(true);
        ids = &_roleIds;
    } else if (tab == 1) {
        if (_equipIds.empty()) _equipIds = DatTool::getAllEquipId(true);
        ids = &_equipIds;
    } else if (tab == 2) {
        if (_skillIds.empty()) _skillIds = DatTool::getAllSkillId(true);
        ids = &_skillIds;
    } else {
        // An unknown tab gives an empty list, not nullopt, because nullopt tells the caller that
        // the history has been requested and is still to come.
        return std::vector<WarBookEntry>();
    }
    const auto* key = historyKey(tab);
    const auto list = key ? dataCenter().get(*key) : nullptr;
    if (!list) {
        // The answer arrives through onHistoryData, which pushes it under this tab's key. Until a
        // list is stored, each further call sends the request again.
        requestQueryHistory(tab);
        return std::nullopt;
    }
    std::vector<WarBookEntry> rows;
    rows.reserve(ids->size());
    for (const long long id : *ids) {
        WarBookEntry& row = rows.emplace_back(WarBookEntry{id, WarBookEntry::UNSEEN});
        // The player's own list is tested first, so an id found in both lists shows as owned.
        if (listHolds(list->self.value(), id))
            row.show = WarBookEntry::OWNED;
        else if (listHolds(list->others.value(), id))
            row.show = WarBookEntry::SEEN;
    }
    return rows;
}

std::vector<SuZhanResultInfo> WarDataManager::getSuZhanResultInfo() const {
    std::vector<SuZhanResultInfo> infos;
    if (!_sweep) return infos;
    int index = 0;
    for (const auto& gain : _sweep->gains) {
        SuZhanResultInfo info;
        info.exp = gain.weiwang;
        info.yinbi = gain.yinbi;
        info.itemid = gain.itemid;
        info.quantity = gain.quantity;
        // Numbered from 0 in the order of the reply's gains.
        info.index = index++;
        for (const auto& exp : gain.expGains) info.duiYuanExp.push_back({exp.role, exp.exp});
        infos.push_back(std::move(info));
    }
    return infos;
}

std::string WarDataManager::getSuZhanChapter() const {
    if (!_sweep) return {};
    const auto* quest = questRow(_sweep->chapter);
    // A chapter or mission missing from the tables passes a null row to the text lookup, so
    // neither is read through a null pointer here.
    return common::dat::text(quest ? quest->mission(_sweep->mission) : nullptr,
                             &common::dat::FBMissionRow::missionName);
}

void WarDataManager::openWarSub(int chapter) {
    // Set before the interface is looked up, so the chapter is remembered even when there is no
    // interface and neither the page swap nor the push happens.
    currentChapter = chapter;
    GameUI* ui = GameUI::current();
    if (!ui) return;
    ui->swapPage(KLUiType::WARSUB_PAGE);
    croe::GameHandle::getInstance().sendDataToUI(ClientDataType::WARSUB_DATA, std::make_shared<int>(chapter));
}

}  // namespace client::ui::data
