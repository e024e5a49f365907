// The story mission data: the rows of the map and of a chapter page from the progress and the
// static tables, the pushes and replies that edit the progress, the random-event windows, the
// quick battle's rows, the fight request's stamina check and skip allowance, and the handbook.
#include "client/ui/data/WarDataManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../UiFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/GameHandle.h"
#include "client/idea/fb/protocol/FBSubData.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/player/HistoryItem.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/quest/BuyTiliRes.h"
#include "client/net/data/quest/QuestChapter.h"
#include "client/net/data/quest/QuestChapterEat.h"
#include "client/net/data/quest/QuestData.h"
#include "client/net/data/quest/QuestMission.h"
#include "client/net/data/quest/QuestRefreshRes.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/net/data/quest/SweepMissionRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/VJBaseControl.h"
#include "client/ui/displays/bag/ItemInfoWindow.h"
#include "client/ui/displays/equip/EquipInfoPanel.h"
#include "client/ui/displays/pop/TiLiAddPopWindow.h"
#include "client/ui/displays/qiyu/CanJuanSuccessPopWindow.h"
#include "client/ui/displays/skill/SkillInfoPanel.h"
#include "client/ui/displays/war/JuQingView.h"
#include "client/ui/displays/war/RandomResPopWindow.h"
#include "client/ui/data/FBDataManager.h"
#include "client/ui/data/SuZhanResultInfo.h"
#include "client/ui/data/WarBookEntry.h"
#include "client/ui/data/WarChapterRow.h"
#include "client/ui/data/WarMapRow.h"
#include "engine/codec/TableFile.h"

namespace {

using client::common::dat::DatTool;
using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::components::VJBaseControl;
using client::ui::data::WarBookEntry;
using client::ui::data::WarChapterRow;
using client::ui::data::WarDataManager;
using client::ui::displays::bag::ItemInfoWindow;
using client::ui::displays::equip::EquipInfoPanel;
using client::ui::displays::pop::TiLiAddPopWindow;
using client::ui::displays::qiyu::CanJuanSuccessPopWindow;
using client::ui::displays::skill::SkillInfoPanel;
using client::ui::displays::war::JuQingView;
using client::ui::displays::war::RandomResPopWindow;
using Json = engine::codec::Json;
namespace quest = client::net::data::quest;

// Chapter 1 has 3 missions, chapter 2 has 10, chapter 3 has 2 (one a boss); chapters 4 to 30
// have one mission each, so the map can run past 27.
Json questTable() {
    // Missions are keyed by text from "0" while chapters start at "1", the same bases the progress
    // uses. Only mission 1 has a boss level, and its 5 is above the limit of 2 that the row test
    // expects.
    Json table = Json::object();
    // The talk id equals the chapter number, so a queued talk shows directly which chapter it
    // belongs to.
    auto chapter = [](int count, int talkId) {
        Json missions = Json::object();
        for (int i = 0; i < count; ++i)
            missions[std::to_string(i)] = {{"missionName", "关" + std::to_string(i)},
                                           {"missionDesc", "d"},
                                           {"adviceLevel", i + 1},
                                           {"bossLevel", i == 1 ? 5 : 0},
                                           {"challenge", 10},
                                           {"mobid", 100 + i},
                                           {"tili", 2}};
        return Json{{"name", "第" + std::to_string(talkId) + "章"},
                    {"desc", "海图"},
                    {"talkId", talkId},
                    {"missions", missions}};
    };
    table["1"] = chapter(3, 1);
    table["2"] = chapter(10, 2);
    table["3"] = chapter(2, 3);
    for (int c = 4; c <= 30; ++c) table[std::to_string(c)] = chapter(1, c);
    return table;
}

// The mission counts are held in a sheet apart from the missions, so they must be changed together
// with the chapter calls in questTable: 3, 10, 2 and then 1 for each later chapter.
Json titleSheet() {
    Json sheet = Json::object();
    const int counts[] = {3, 10, 2};
    for (int c = 1; c <= 30; ++c) sheet[std::to_string(c)] = {{"count", c <= 3 ? counts[c - 1] : 1}};
    return Json{{"Quest_title", sheet}};
}

quest::QuestMission mission(int chapter, int index, int star, int challenge = 0, int refreshCount = 0) {
    quest::QuestMission m;
    m.chapter = chapter;
    m.mission = index;
    m.star = star;
    m.challenge = challenge;
    m.refreshCount = refreshCount;
    return m;
}

// Each mission's challenge count is set to its own index, so mission 1 starts at 1. Several tests
// rely on that number to tell whether a push or a reply changed it. The list may be shorter than
// the chapter, which stands for a chapter under way.
quest::QuestChapter chapterOf(int number, std::vector<int> stars, bool eated = false) {
    quest::QuestChapter c;
    c.chapter = number;
    c.eated = eated;
    std::vector<quest::QuestMission> missions;
    for (std::size_t i = 0; i < stars.size(); ++i) missions.push_back(mission(number, int(i), stars[i], int(i)));
    c.missions.assign(std::move(missions));
    return c;
}

// Each test starts with small tables written to its own folder, a team of one and no story
// progress. A test sets the progress itself through progress(), calls the manager through war(),
// and reads the outcome from stored(), from the returned rows or from the pop-up queue.
class WarDataManagerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::filesystem::create_directories(dir / "dat");
        write("Quest", questTable());
        write("Etc", titleSheet());
        // The roles are given out of id order, while the handbook test expects its rows in rising
        // order.
        write("Role",
              Json{{"Role",
                    {{"10000003", {{"name", "c"}}}, {"10000001", {{"name", "a"}}}, {"10000002", {{"name", "b"}}}}}});
        DatTool::reset();
        // The lambda holds this fixture's pointer, so the resolver must not be used once the test
        // object is gone; TearDown resets DatTool for that reason. It returns a path for any name,
        // whether or not such a file was written.
        DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
        // A story talk is told to the crew's lead.
        auto team = std::make_shared<client::net::data::team::TeamRes>();
        team->fromObject(Json::parse(R"({"team": {"members": [{"role": {"role_id": 10000001}}]}})"));
        data().save(ClientDataType::TEAM_RES, team);
    }
    void TearDown() override {
        DatTool::reset();
        UiFixture::TearDown();
    }
    void write(const std::string& name, const Json& members) {
        // The table goes through the real encoder, so the tests read it by the same route as a
        // shipped table. Binary mode keeps the encoded bytes from being changed by newline
        // translation.
        const auto bytes = engine::codec::encodeTableFile(members);
        std::ofstream(dir / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    static WarDataManager& war() { return *data().warData; }
    // Replaces whatever progress was held, so each case starts from its own chapters. They must be
    // listed from chapter 1 without gaps, as chapter n is kept at position n - 1.
    static std::shared_ptr<quest::QuestData> progress(std::vector<quest::QuestChapter> chapters) {
        auto d = std::make_shared<quest::QuestData>();
        d->chapters.assign(std::move(chapters));
        data().save(ClientDataType::CHAPTER_DATA, d);
        return d;
    }
    // Fetched anew on each call, so a check sees what the manager left in the data centre. It is
    // null until a test has saved some progress.
    static std::shared_ptr<quest::QuestData> stored() { return data().get(ClientDataType::CHAPTER_DATA); }
    // The rows as "state:star" texts, "m2:-1" for a locked mission, "meal:1" for an edible meal.
    static std::vector<std::string> shapes(const std::vector<WarChapterRow>& rows) {
        std::vector<std::string> out;
        for (const WarChapterRow& r : rows) {
            // Any state other than mission or meal is written as "story", so the story row is
            // recognised by exclusion.
            if (r.state == WarDataManager::ROW_MISSION)
                out.push_back("m" + std::to_string(r.id) + ":" + std::to_string(r.star));
            else if (r.state == WarDataManager::ROW_MEAL)
                out.push_back(std::string("meal:") + (r.canEat ? "1" : "0"));
            else
                out.push_back("story");
        }
        return out;
    }

    static int openTiliWindows() {
        int open = 0;
        KLPopUpManager::findPopUp([&](const engine::display::DisplayObject& o) {
            // The comparison adds 1 for a stamina window and 0 for any other. Returning false
            // reports no match, so the search goes on and all the open windows are counted.
            open += dynamic_cast<const TiLiAddPopWindow*>(&o) != nullptr;
            return false;
        });
        return open;
    }
    // The talks waiting in the delayed pop-up queue, the one shown next last.
    static std::vector<int> talks() {
        std::vector<int> ids;
        // Delayed windows of other kinds are skipped, so this list can be shorter than
        // delayCount(); the push test checks both.
        for (const auto* window : KLPopUpManager::delayed())
            if (const auto* talk = dynamic_cast<const JuQingView*>(window)) ids.push_back(talk->talkId());
        return ids;
    }
};

TEST_F(WarDataManagerTest, MissionRowsShowTheWonTheNextTheLockedThenTheMealAndTheStory) {
    struct Case {
        const char* name;
        int chapter;
        std::vector<quest::QuestChapter> progress;
        std::vector<std::string> rows;
    };
    using V = std::vector<std::string>;
    // With four of chapter 2's ten missions won, the list has the four with their stars, the next
    // at 0 and one locked at -1, then stops: m6 to m9 get no row. The meal and story rows come
    // only once all missions are won. A single 2-star mission leaves the meal at "meal:0", and an
    // eaten meal loses its row while the story stays.
    const Case cases[] = {
        {"chapter not reached", 1, {}, V{"m0:0", "m1:-1"}},
        {"four of ten won",
         2,
         {chapterOf(1, {3, 3, 3}), chapterOf(2, {3, 2, 1, 3})},
         V{"m0:3", "m1:2", "m2:1", "m3:3", "m4:0", "m5:-1"}},
        {"all won, not all three stars", 1, {chapterOf(1, {3, 2, 3})}, V{"m0:3", "m1:2", "m2:3", "meal:0", "story"}},
        {"all three stars", 1, {chapterOf(1, {3, 3, 3})}, V{"m0:3", "m1:3", "m2:3", "meal:1", "story"}},
        {"meal eaten", 1, {chapterOf(1, {3, 3, 3}, true)}, V{"m0:3", "m1:3", "m2:3", "story"}},
        {"below 1 counts as 1", 0, {}, V{"m0:0", "m1:-1"}},
        {"no such chapter", 99, {}, V{}},
    };
    // Holding no progress at all gives no rows, unlike progress with no chapters, which gives the
    // first mission and a locked preview.
    EXPECT_TRUE(war().getMissionListData(1).empty()) << "no progress held";
    for (const Case& c : cases) {
        progress(c.progress);
        EXPECT_EQ(shapes(war().getMissionListData(c.chapter, 7)), c.rows) << c.name;
    }
    progress({chapterOf(1, {3, 2, 3})});
    // Chapter 1's three missions take rows 0 to 2, so the meal is row 3 and the story row 4.
    const auto rows = war().getMissionListData(1, 7);
    EXPECT_EQ(rows[1].bg, "list_3") << "boss level 5 is held at 2";
    EXPECT_EQ(rows[1].bossLevel, 2);
    EXPECT_EQ(rows[1].title, "关1");
    // This 1 is the count chapterOf gave the mission, not the "challenge" of 10 in the table.
    EXPECT_EQ(rows[1].challengeTimes, 1);
    EXPECT_EQ(rows[1].poolid, 7);
    EXPECT_EQ(rows[1].chapter, 1);
    EXPECT_EQ(rows[3].title, "大火腿肉，肥而不腻\r美味可口，吃了会恢\r复10点体力");
    EXPECT_EQ(rows[3].bg, "list_4");
    EXPECT_EQ(rows[3].chapter, 1) << "the meal is eaten by its chapter";
    EXPECT_EQ(rows[4].talkId, 1);
    EXPECT_EQ(rows[4].chapter, 1);
    progress({});
    // The row is copied out, because the returned list is gone at the end of this statement.
    const auto locked = war().getMissionListData(1)[1];
    EXPECT_EQ(locked.star, -1);
    EXPECT_EQ(locked.challengeTimes, 0) << "the locked preview has none";
}

TEST_F(WarDataManagerTest, TheCurrentChapterAndTheMapRows) {
    struct Case {
        const char* name;
        std::vector<quest::QuestChapter> progress;
        int current;
    };
    std::vector<quest::QuestChapter> all;
    // The list lengths match questTable's counts, so each chapter counts as complete with one star
    // per mission. Chapter 28 would be next and the table has it, but the result is held at 27.
    for (int c = 1; c <= 27; ++c)
        all.push_back(chapterOf(c, std::vector<int>(c == 1 ? 3 : c == 2 ? 10 : c == 3 ? 2 : 1, 1)));
    // The current chapter is the newest one held, or the one after it when all its missions have a
    // star. For chapter 1 with three missions, {3, 3} is one short and gives 1, {3, 3, 1} gives 2,
    // and {3, 3, 0} gives 1 because a mission at 0 stars is not won.
    const Case cases[] = {
        {"nothing reached", {}, 1},
        {"newest under way", {chapterOf(1, {3, 3})}, 1},
        {"newest complete", {chapterOf(1, {3, 3, 1})}, 2},
        {"last mission unstarred", {chapterOf(1, {3, 3, 0})}, 1},
        {"never above 27", all, 27},
    };
    for (const Case& c : cases) {
        const auto d = progress(c.progress);
        EXPECT_EQ(WarDataManager::getRecentChapterIndex(d.get()), c.current) << c.name;
    }
    // A null progress is accepted and means the same as nothing reached.
    EXPECT_EQ(WarDataManager::getRecentChapterIndex(nullptr), 1);
    // The states follow the argument, not the stored progress: the last case above left 27
    // complete chapters in place, yet chapter 3 is locked here. The map lists all 30 chapters of
    // the table and is not cut at 27.
    const auto map = WarDataManager::getChapterListData(2);
    ASSERT_EQ(map.size(), 30u);
    EXPECT_EQ(map[0], (client::ui::data::WarMapRow{1, "海图", WarDataManager::MAP_CLEARED}));
    EXPECT_EQ(map[1].state, WarDataManager::MAP_CURRENT);
    EXPECT_EQ(map[2].state, WarDataManager::MAP_LOCKED);
    EXPECT_EQ(WarDataManager::getChapterName(2), "第2章");
    // A chapter missing from the table gives an empty name.
    EXPECT_EQ(WarDataManager::getChapterName(99), "");
}

// The steps build on one another: after the second progress() call, later pushes extend the same
// stored chapters, so the expected sizes depend on the order.
TEST_F(WarDataManagerTest, PushesEditTheProgressSafelyAndTheTalkOfANewlyCompletedChapterQueuesOnce) {
    // Each push gets its own copy of the mission, so a later push cannot alter an object the
    // manager may have kept.
    auto push = [](quest::QuestMission m) { war().onUpdateMission(std::make_shared<quest::QuestMission>(m)); };
    push(mission(1, 0, 3));
    EXPECT_EQ(stored(), nullptr) << "nothing held, nothing made";

    progress({chapterOf(1, {3, 3})});
    push(mission(1, 1, 0, 5));
    // The count is still the 1 from chapterOf, though the push carried 5.
    EXPECT_EQ(stored()->chapter(1)->mission(1)->challenge, 1) << "a push without a star is not stored";
    push(mission(1, -1, 3));
    push(mission(-2, 0, 3));
    EXPECT_EQ(stored()->chapters.size(), 1u) << "negative indexes are ignored";

    // Chapter 1 has three missions and two were won, so a star on mission 2 completes it and
    // queues the talk with id 1.
    push(mission(1, 2, 2));
    EXPECT_EQ(talks(), std::vector<int>{1}) << "the newest chapter was just completed";
    EXPECT_EQ(KLPopUpManager::delayCount(), 1u);
    EXPECT_EQ(stored()->chapter(1)->mission(2)->star, 2);
    // Puts chapter 1 back to two missions won, so the next push completes it again while its talk
    // is still waiting in the queue.
    progress({chapterOf(1, {3, 3})});
    push(mission(1, 2, 3));
    EXPECT_EQ(talks(), std::vector<int>{1}) << "the same talk is never queued twice in a row";
    EXPECT_EQ(stored()->chapter(1)->mission(2)->star, 3);

    // Chapter 2 was not held yet; the first push for it adds the chapter and its mission together.
    push(mission(2, 0, 1));
    ASSERT_EQ(stored()->chapters.size(), 2u);
    EXPECT_EQ(stored()->chapter(2)->chapter, 2);
    EXPECT_EQ(stored()->chapter(2)->mission(0)->star, 1);
    // Only mission 0 was held, so index 6 makes the list seven long. The missions filled in
    // between have 0 stars and carry their own index, as mission 4 shows.
    push(mission(2, 6, 2));
    ASSERT_EQ(stored()->chapter(2)->missions.size(), 7u) << "a mission past the list grows it";
    EXPECT_EQ(stored()->chapter(2)->mission(4)->star, 0);
    EXPECT_EQ(stored()->chapter(2)->mission(4)->mission, 4);
    // Chapters 3 and 4 are filled in to keep the numbering whole. Without them chapter 5 would
    // land at position 2, where a lookup expects chapter 3.
    push(mission(5, 0, 1));
    ASSERT_EQ(stored()->chapters.size(), 5u) << "a chapter past the next one keeps chapter n at n - 1";
    EXPECT_EQ(stored()->chapter(4)->chapter, 4);
    // Growing the list to fit, as index 6 did, would make 900001 entries from one message.
    push(mission(2, 900000, 1));
    EXPECT_EQ(stored()->chapter(2)->missions.size(), 7u) << "an index past any chapter's missions is ignored";

    // A whole pushed chapter is placed by its own number in the same way, so 8 after 5 also fills
    // in chapters 6 and 7.
    auto chapter = std::make_shared<quest::QuestChapter>(chapterOf(8, {1}));
    war().onUpdateChapter(chapter);
    ASSERT_EQ(stored()->chapters.size(), 8u);
    EXPECT_EQ(stored()->chapter(8)->mission(0)->star, 1);
    EXPECT_EQ(stored()->chapter(7)->chapter, 7);
    // A whole chapter with a negative number must be turned away just as a single mission is.
    chapter->chapter = -1;
    war().onUpdateChapter(chapter);
    EXPECT_EQ(stored()->chapters.size(), 8u);

    auto eat = std::make_shared<quest::QuestChapterEat>();
    eat->chapter = 1;
    eat->eated = true;
    war().onUpdateChapterEat(eat);
    EXPECT_TRUE(stored()->chapter(1)->eated);
    // Mission 1 still holds the count of 1 from chapterOf, so the 0 expected below can only come
    // from the refresh.
    auto reset = std::make_shared<quest::QuestRefreshRes>();
    reset->chapter = 1;
    reset->mission = 1;
    war().onRefreshMission(reset);
    EXPECT_EQ(stored()->chapter(1)->mission(1)->challenge, 0);
}

TEST_F(WarDataManagerTest, RandomEventsMakeTheWindowOfTheirKind) {
    // What the newest queued window shows.
    const auto newest = []() -> std::string {
        const auto waiting = KLPopUpManager::delayed();
        if (waiting.empty()) return "";
        // The text carries what the window shows as well as its kind, so the right window with the
        // wrong item or mode fails too.
        const VJBaseControl* window = waiting.back();
        if (dynamic_cast<const RandomResPopWindow*>(window)) return "random";
        if (const auto* skill = dynamic_cast<const SkillInfoPanel*>(window))
            return "skill " + std::to_string(skill->skill().itemid) + " " + std::to_string(skill->index());
        if (const auto* piece = dynamic_cast<const EquipInfoPanel*>(window))
            return "equip " + std::to_string(piece->kind());
        if (const auto* item = dynamic_cast<const ItemInfoWindow*>(window)) return "item " + item->titleText();
        if (dynamic_cast<const CanJuanSuccessPopWindow*>(window)) return "fragment";
        return "other";
    };
    struct Case {
        int type, id, num;
        std::string made;
    };
    // A found skill shows in the view-only mode 100, a piece in kind 2, a fragment in the
    // fragment manager's own window.
    const Case cases[] = {
        {2, 11000002, 1, "random"},
        {2, 21010001, 1, "skill 21010001 100"},
        {2, 22010001, 1, "equip 2"},
        {2, 24000001, 1, "item 哈哈！捡到宝啦！"},
        {2, 24000001, 3, "item 哈哈！捡到3个宝啦！"},
        {2, 12010001, 1, "fragment"},
        {1, 7, 1, "random"},
        {2, 99, 1, ""},
        {3, 11000002, 1, ""},
    };
    for (const Case& c : cases) {
        // Cleared before each event, so an empty answer means that this event made no window and
        // the count below covers this event alone.
        KLPopUpManager::getInstance().clearDelayPops();
        auto e = std::make_shared<quest::RandEventRes>();
        e->type = c.type;
        e->id = c.id;
        e->num = c.num;
        war().onRandomEvent(e);
        EXPECT_EQ(newest(), c.made) << c.type << " " << c.id;
        EXPECT_EQ(KLPopUpManager::delayCount(), c.made.empty() ? 0u : 1u) << c.id;
    }
}

TEST_F(WarDataManagerTest, AQuickBattleReplyCountsItsChallengesAndGivesItsRows) {
    // Before a reply arrives the rows and the title are empty, so a page may ask for them at once.
    EXPECT_TRUE(war().getSuZhanResultInfo().empty());
    EXPECT_EQ(war().getSuZhanChapter(), "");
    // Mission 1 must already be held for the reply to have a count to update; it starts at 1 from
    // chapterOf.
    progress({chapterOf(1, {3, 3})});
    auto res = std::make_shared<quest::SweepMissionRes>();
    // The reply's challenge of 9 replaces the held 1 and is not added to it. The wait of 300 goes
    // both to the manager and to the stored progress.
    res->fromObject(Json::parse(R"({"chapter": 1, "mission": 1, "cd": 300, "challenge": 9, "gains": [
        {"weiwang": 20, "yinbi": 100, "itemid": 0, "quantity": 0, "expGains": [{"role": 10000001, "exp": 5}]},
        {"weiwang": 21, "yinbi": 101, "itemid": 24000001, "quantity": 2, "expGains": []}]})"));
    war().onSweepMissionRes(res);
    EXPECT_EQ(war().suZhanCD, 300);
    EXPECT_EQ(stored()->cd, 300);
    EXPECT_EQ(stored()->chapter(1)->mission(1)->challenge, 9);
    const auto rows = war().getSuZhanResultInfo();
    ASSERT_EQ(rows.size(), 2u);
    // The row's exp is filled from the gain's "weiwang". The experience of the team members is
    // kept apart, in duiYuanExp, and comes from "expGains".
    EXPECT_EQ(rows[0].exp, 20);
    EXPECT_EQ(rows[0].index, 0);
    ASSERT_EQ(rows[0].duiYuanExp.size(), 1u);
    EXPECT_EQ(rows[0].duiYuanExp[0].role, 10000001);
    // The index is the gain's position in the reply, from 0.
    EXPECT_EQ(rows[1].index, 1);
    EXPECT_EQ(rows[1].itemid, 24000001);
    // The title is the name of the swept mission, looked up in the quest table, not the name of
    // its chapter.
    EXPECT_EQ(war().getSuZhanChapter(), "关1");
}

// The chapter and the dungeon the pages show are the managers' state: they go with a logout,
// so the next player's pages start from none.
TEST_F(WarDataManagerTest, TheChapterAndTheDungeonShownGoWithALogout) {
    // Both values are made non-zero first; otherwise the zeros after the logout would prove
    // nothing.
    war().openWarSub(2);
    EXPECT_EQ(war().currentChapter, 2);
    auto dungeon = std::make_shared<client::idea::fb::protocol::FBSubData>();
    dungeon->id = 3;
    // shownDungeon takes its number from this held object, so the logout has to clear it for the
    // answer to return to 0.
    data().fbDataM->fbSubData = dungeon;
    EXPECT_EQ(data().fbDataM->shownDungeon(), 3);
    session->logout();
    EXPECT_EQ(war().currentChapter, 0);
    EXPECT_EQ(data().fbDataM->shownDungeon(), 0);
}

TEST_F(WarDataManagerTest, AFightAtNoStaminaOpensTheStaminaWindowAndStarsSetTheSkipAllowance) {
    auto player = std::make_shared<client::net::data::player::PlayerData>();
    player->tili = 0;
    data().initPlayerData(player);
    data().tili = std::make_shared<quest::BuyTiliRes>();
    // The 3 marks this status as the old one. Reading 0 after the refused fight shows that the
    // window was opened with a new status.
    data().tili->used = 3;
    war().requestFight(1, 0, 3);
    // The window found open must be the very one the manager keeps, not just one of the same
    // class.
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<TiLiAddPopWindow>(), war().tiliPop.get());
    EXPECT_TRUE(war().tiliPop) << "the stamina window opens and is kept";
    EXPECT_EQ(data().tili->used, 0) << "a fresh, empty status";
    EXPECT_EQ(war().jumpRound, WarDataManager::JUMP_ROUND_REST) << "nothing sent, nothing set";
    // The data centre holds this same player object, so changing it here changes what the next
    // fight request sees.
    player->tili = 10;
    struct Case {
        int stars, jumpRound;
    };
    // The order matters, because 0 stars leave the allowance as it was: 4 at the start, but 2
    // after the 1-star fight. The others set it outright: 3 stars give 0, 2 give 1 and 1 gives 2.
    for (const Case c : {Case{0, 4}, Case{3, 0}, Case{2, 1}, Case{1, 2}, Case{0, 2}}) {
        war().requestFight(1, 0, c.stars);
        EXPECT_EQ(war().jumpRound, c.jumpRound) << c.stars;
    }
    // The one window is still the first; the five fights above had enough stamina and opened none.
    EXPECT_EQ(openTiliWindows(), 1);
    // Stamina short of the mission's cost: the window too, not a fight the server would refuse.
    player->tili = 3;
    // The last argument is the mission's stamina cost. With 3 held, a cost of 4 opens a window
    // beside the first, while a cost of exactly 3 below is allowed.
    war().requestFight(1, 0, 3, 4);
    EXPECT_EQ(openTiliWindows(), 2);
    war().requestFight(1, 0, 3, 3);
    EXPECT_EQ(openTiliWindows(), 2) << "enough for this one";
}

TEST_F(WarDataManagerTest, HandbookRowsShowSeenAndOwnedWithOwnedWinning) {
    // No value means that the list has not arrived yet, which a caller can tell apart from a list
    // without rows.
    EXPECT_FALSE(war().getWarBookData(0).has_value()) << "asked for while no list is held";
    auto list = std::make_shared<client::net::data::player::HistoryRes>();
    // 10000002 is in both lists and must show as owned. 10000001 is in neither and still gets a
    // row, since the rows come from the role table and the lists only set their state.
    list->fromObject(Json::parse(R"({"id": 0, "self": [10000002], "others": [10000002, 10000003]})"));
    war().onHistoryData(list);
    auto rows = war().getWarBookData(0);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows,
              (std::vector<WarBookEntry>{
                  {10000001, WarBookEntry::UNSEEN}, {10000002, WarBookEntry::OWNED}, {10000003, WarBookEntry::SEEN}}));
    auto seen = std::make_shared<client::net::data::player::HistoryItem>();
    seen->itemid = 10000001;
    // A "from" of 0 puts the item among the seen and 1 among the owned. So 10000001 goes from
    // unseen to seen, and 10000003 from seen to owned.
    seen->from = 0;
    war().onHistoryItemUpdate(seen);
    seen->itemid = 10000003;
    seen->from = 1;
    war().onHistoryItemUpdate(seen);
    // The rows are a snapshot, so they are fetched again to see the two updates.
    rows = war().getWarBookData(0);
    EXPECT_EQ((*rows)[0].show, WarBookEntry::SEEN);
    EXPECT_EQ((*rows)[2].show, WarBookEntry::OWNED);
}

}  // namespace
