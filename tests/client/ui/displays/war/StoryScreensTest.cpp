// The story's screens on a headless stage and a manual clock: a mission cell's quick-battle
// count, cool-down and the windows and notices of its buttons, and the story talk's lines in
// order to its end.
#include "../GameRootFixture.h"
#include "client/common/dat/DatTool.h"
#include "client/croe/PopNoticeWindow.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/team/TeamRes.h"
#include "client/ui/components/KLPopUpManager.h"
#include "client/ui/data/WarDataManager.h"
#include "client/ui/displays/team/RoleInfoPanel.h"
#include "client/ui/displays/war/JuQingView.h"
#include "client/ui/displays/war/QuestTimePopWindow.h"
#include "client/ui/displays/war/RandomResPopWindow.h"
#include "client/net/data/quest/RandEventRes.h"
#include "client/common/image/ResTexturePool.h"
#include "client/ui/displays/war/WarListCell.h"
#include "client/ui/displays/war/WarSubPage.h"
#include "client/net/data/player/HistoryRes.h"
#include "client/net/data/role/RoleData.h"
#include "client/ui/displays/warbook/WarBookItemRender.h"
#include "client/ui/displays/warbook/WarBookPage.h"
#include "engine/codec/TableFile.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/UiEventType.h"

namespace {

using client::common::dat::DatTool;
using client::game::dataCenter::ClientDataType;
using client::ui::components::KLPopUpManager;
using client::ui::displays::war::JuQingView;
using client::ui::displays::war::QuestTimePopWindow;
using client::ui::displays::war::WarListCell;
using Json = engine::codec::Json;

// Gives each test its own data tables, a clock it moves by hand and helpers that build players,
// mission rows and cells. Tables are written as files under the test's directory and read back
// through DatTool, so the screens go through the normal table loading.
class StoryScreensTest : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        writeAtlas("ui_war", {"list_1", "list_2", "descBg", "star"});
        writeAtlas("ui_juqing", {"bg"});
        std::filesystem::create_directories(dir / "dat");
        // The first role is the crew member put into the team and the handbook. Its atk 60 and hp
        // 320 are the base values expected at the end of the handbook test. The other two supply
        // names for the talk.
        table("Role",
              Json{{"Role",
                    {{"10000001",
                      {{"name", "杰克"}, {"face", 1}, {"apt", "C"}, {"atk", 60}, {"def", 35}, {"hp", 320}, {"mp", 40}}},
                     {"10000007", {{"name", "老船长"}, {"face", 7}}},
                     {"10000008", {{"name", "海妖"}, {"face", 8}}}}}});
        // Face 0 marks the lines expected under the team member's name. The two other faces
        // differ, so the talk test can tell whether a line uses its own face or the first one.
        table("QuestTalk", Json{{"5",
                                 {{"0", {{"face", 0}, {"content", "出发！"}}},
                                  {"1", {{"face", 52000007}, {"content", "小心前面。"}}},
                                  {"2", {{"face", 52000008}, {"content", "我是谁？"}}},
                                  {"3", {{"face", 0}, {"content", "知道了。"}}}}}});
        DatTool::reset();
        DatTool::setFileResolver(
            [this](const std::string& relative) -> std::optional<std::filesystem::path> { return dir / relative; });
        // The source captures this fixture, so TearDown must take it away before the fixture is
        // gone.
        client::net::data::ArrivalClock::setSource([this] { return int(clock.nowMs()); });
    }
    void TearDown() override {
        client::net::data::ArrivalClock::setSource({});
        DatTool::reset();
        GameRootFixture::TearDown();
    }
    // Writes one encoded table into the dat directory, which SetUp has to create first. The stream
    // is a temporary, so the file is closed by the time the call returns. A test may add a table
    // of its own as long as it does so before the screen reads it.
    void table(const std::string& name, const Json& members) {
        const auto bytes = engine::codec::encodeTableFile(members);
        std::ofstream(dir / "dat" / (name + ".dat"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    // Installs a new player object each time, so nothing set on the previous one carries over.
    static void player(int level, int tili, int vip = 0) {
        auto p = std::make_shared<client::net::data::player::PlayerData>();
        p->level = level;
        p->tili = tili;
        p->vip = vip;
        data().initPlayerData(p);
    }
    // A mission row that differs between tests in stars, daily challenges, challenges used, boss
    // flag and resets used. Everything else is fixed, including a stamina cost of 2.
    static WarListCell::Row mission(int star, int challenge, int used, int boss = 0, int refreshCount = 0) {
        WarListCell::Row row;
        row.state = client::ui::data::WarDataManager::ROW_MISSION;
        row.chapter = 1;
        row.id = 0;
        row.title = "浅滩";
        row.missionDesc = "d";
        row.bg = "list_1";
        row.mobid = 101;
        row.bossLevel = boss;
        row.challenge = challenge;
        row.challengeTimes = used;
        row.adviceLevel = 1;
        row.tili = 2;
        row.star = star;
        row.refreshCount = refreshCount;
        return row;
    }
    // A cell on the stage showing the row, expanded.
    WarListCell& expanded(const WarListCell::Row& row) {
        // The row is set before the cell is selected. Cells are not removed afterwards, so those
        // from earlier steps of a test stay on the root. loadWarAtlas has to run first, otherwise
        // warAtlas is still null.
        auto& cell = root->addChild(std::make_unique<WarListCell>(warAtlas));
        cell.setData(row);
        cell.setSelected(true);
        return cell;
    }
    // The chapter page's atlas, loaded by a control that holds it as the page does.
    void loadWarAtlas() {
        auto& holder = root->addChild(std::make_unique<uitest::Probe>(std::vector<std::string>{"ui_war"}));
        // Loading takes a number of turns, so this polls for up to ten and then fails instead of
        // hanging.
        for (int i = 0; i < 10 && !holder.atlasLoadComplete(); ++i) turn();
        ASSERT_TRUE(holder.atlasLoadComplete());
        warAtlas = client::ui::components::UIAtlasManager::getInstance().getAtlas(holder, "ui_war");
        ASSERT_NE(warAtlas, nullptr);
    }
    // A button's press as its trigger reports it (the stand-in skins are too small to hit).
    void press(engine::display::DisplayObject* button) {
        // A missing button is recorded as a failure and nothing is dispatched. The turn afterwards
        // lets the effects of the press settle before the test looks at them.
        ASSERT_NE(button, nullptr);
        button->dispatchEventWith(engine::ui::UiEventType::TRIGGERED);
        turn();
    }
    std::shared_ptr<const engine::display::TextureAtlas> warAtlas;
    // The confirmation window on the game root, if one is open.
    client::croe::PopNoticeWindow* confirmation() {
        for (int i = 0; i < root->numChildren(); ++i)
            if (auto* w = dynamic_cast<client::croe::PopNoticeWindow*>(root->getChildAt(i))) return w;
        return nullptr;
    }
    std::string label(WarListCell& cell) { return cell.suZhanLabel() ? cell.suZhanLabel()->text() : "<none>"; }
};

TEST_F(StoryScreensTest, TheQuickBattleCountIsTheChallengesLeftUpToTenOrTheStamina) {
    struct Case {
        int challenge, used, tili, count;
    };
    // With 15 challenges and 2 used, 13 are left: stamina 7 limits the count to 7, and stamina 30
    // leaves the cap of 10. The mission's cost of 2 does not divide the stamina. No challenges
    // left or no stamina gives 0.
    for (const Case& c : {Case{15, 2, 7, 7}, Case{15, 2, 30, 10}, Case{15, 15, 30, 0}, Case{5, 4, 0, 0}}) {
        player(10, c.tili);
        EXPECT_EQ(WarListCell::suZhanCount(mission(1, c.challenge, c.used)), c.count)
            << c.challenge << "/" << c.used << " at stamina " << c.tili;
    }
    struct Cd {
        int seconds;
        const char* text;
        int price;
    };
    // The text drops whole hours: 3725 s is 1 h 2 min 5 s and reads 02:05. The price still counts
    // them, one for each minute begun, so 3725 s costs 63, 61 s costs 2 and 60 s costs 1.
    for (const Cd& c : {Cd{3725, "02:05", 63}, Cd{61, "01:01", 2}, Cd{60, "01:00", 1}, Cd{59, "00:59", 1}}) {
        EXPECT_EQ(WarListCell::cdText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(WarListCell::clearCdPrice(c.seconds), c.price) << c.seconds;
    }
}

TEST_F(StoryScreensTest, AnExpandedCellOffersTheQuickBattleCountsDownAndRefusesWhatItCannotDo) {
    loadWarAtlas();
    player(5, 30);
    EXPECT_EQ(label(expanded(mission(1, 15, 2))), "<none>") << "below level 6";
    player(10, 30);
    EXPECT_EQ(label(expanded(mission(0, 15, 0))), "<none>") << "a mission without stars";

    // With all 15 challenges used the label exists but is empty, and the button answers with a
    // notice.
    WarListCell& full = expanded(mission(2, 15, 15));
    EXPECT_EQ(label(full), "");
    press(full.suZhanButton());
    EXPECT_EQ(notices.back(), WarListCell::NO_SUZHAN_NOTICE);

    // A cool-down of 3725 s runs down on the shared ticker, one second a time.
    player(10, 7, 5);
    // The cool-down lives in the shared war data, not in the cell, so it is set before the cell is
    // built.
    data().warData->setSuZhanCD(3725);
    WarListCell& cooling = expanded(mission(2, 15, 2));
    EXPECT_EQ(label(cooling), "02:05");
    EXPECT_FALSE(cooling.suZhanButton()->visible());
    EXPECT_TRUE(cooling.clearCdButton()->visible());
    // Twenty ticks make two seconds. Both the label and the shared data must show them.
    ticks(20);
    EXPECT_EQ(label(cooling), "02:03");
    EXPECT_EQ(data().warData->suZhanLeft(), 3723);
    press(cooling.clearCdButton());
    EXPECT_EQ(notices.back(), WarListCell::CLEAR_CD_VIP_NOTICE) << "VIP 5 cannot clear it";
    EXPECT_EQ(confirmation(), nullptr);
    // The VIP level is changed on the live player and the same cell is pressed again, so the cell
    // has to read it at the press and not when it was built.
    data().player->vip = 6;
    press(cooling.clearCdButton());
    ASSERT_NE(confirmation(), nullptr);
    EXPECT_EQ(confirmation()->title(), "提示");
    // 3723 s are left by now, 62 minutes and 3 seconds, which rounds up to 63.
    EXPECT_EQ(confirmation()->text(), "是否花费63元宝重置冷却时间?");

    // Once it has run out, the count of the day comes back.
    cooling.updateSuZhan(1);
    ticks(10);
    EXPECT_EQ(label(cooling), "速战7次");
    EXPECT_TRUE(cooling.suZhanButton()->visible());

    // A tick that comes late keeps the part of a second it did not count for the next one.
    data().warData->setSuZhanCD(100);
    WarListCell& late = expanded(mission(2, 15, 2));
    EXPECT_EQ(label(late), "01:40");
    // 1500 ms pass before a single firing, which counts one second and keeps 500 ms. Five more
    // ticks add the other 500 ms, so 100 becomes 98. Earlier cells are still on the root, so this
    // also shows that several cells do not count the same second twice.
    clock.advance(1500);
    timers.fireDue();
    ticks(5);
    EXPECT_EQ(label(late), "01:38");
    EXPECT_EQ(data().warData->suZhanLeft(), 98);

    // No cell shows it (the player is in a fight): it runs on all the same.
    data().warData->setSuZhanCD(100);
    // Time moves without any timer being fired, so the 30 seconds must come from the clock when
    // the cell reads what is left: 100 - 30 = 70 s, or 01:10.
    clock.advance(30000);
    EXPECT_EQ(label(expanded(mission(2, 15, 2))), "01:10");
}

TEST_F(StoryScreensTest, AFightWithTheDayUsedUpOffersTheResetOnceADayForABoss) {
    loadWarAtlas();
    player(10, 30, 3);
    // No reset has been used yet, so pressing the main button opens the reset window.
    press(expanded(mission(1, 5, 5)).mainButton());
    EXPECT_NE(KLPopUpManager::getPopUpByClassName<QuestTimePopWindow>(), nullptr);
    // The window is removed here so that the next lookup by class cannot find this one.
    KLPopUpManager::removePopUpByClassName<QuestTimePopWindow>();
    turn();

    // A boss mission whose one reset is already used gets the notice and no window.
    press(expanded(mission(1, 5, 5, 1, 1)).mainButton());
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<QuestTimePopWindow>(), nullptr);
    EXPECT_EQ(notices.back(), WarListCell::NO_RESET_NOTICE);
}

TEST_F(StoryScreensTest, ACoachingOffersItsBaseExperienceRaisedByATenthForEachLevelAboveTheFirst) {
    table("Huodong", Json{{"zhidian",
                           {{"1", {{"face", 52000007}, {"name", "老船长"}, {"exp", 100}}},
                            {"2", {{"face", 52000008}, {"name", "海妖"}, {"exp", 333}}}}}});
    // Experience is base * (1 + (level - 1) / 10). Base 100 at level 30 gives 100 * 3.9 = 390, and
    // base 333 at level 2 gives 366.3. The texts are compared exactly, so whole results must
    // appear without a decimal part.
    const struct {
        int row, level;
        const char* exp;
    } cases[] = {{1, 1, "100"}, {1, 30, "390"}, {2, 2, "366.3"}, {2, 1, "333"}, {2, 11, "666"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " at level " + std::to_string(c.level));
        player(c.level, 10);
        client::net::data::quest::RandEventRes event;
        event.type = client::net::data::quest::RandEventRes::T_ZHIDIAN;
        event.id = c.row;
        using client::ui::displays::war::RandomResPopWindow;
        KLPopUpManager::addPopUp(std::make_unique<RandomResPopWindow>(event));
        turns(5);
        auto* window = KLPopUpManager::getPopUpByClassName<RandomResPopWindow>();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->descLine(), nullptr);
        EXPECT_EQ(window->descLine()->text(),
                  std::string("指点结束后，拜谢前辈，即可让所有上阵船员获得") + c.exp + "点经验");
        EXPECT_EQ(window->topLine()->text(), "你的船员天赋不错，就让我来指点他们一段时间吧！");
        // Windows are looked up by class, so each one must be gone before the next case opens its
        // own.
        KLPopUpManager::removePopUpByClassName<RandomResPopWindow>();
        turns(2);
    }
}

TEST_F(StoryScreensTest, TheTalkShowsItsLinesInOrderWithTheFirstOtherSpeakerAndClosesAfterTheLast) {
    auto team = std::make_shared<client::net::data::team::TeamRes>();
    // The team's one member is role 10000001, whose name in the Role table is the one shown for
    // lines with face 0. It has to be saved before the view is built.
    team->fromObject(Json::parse(R"({"team": {"members": [{"role": {"role_id": 10000001}}]}})"));
    data().save(ClientDataType::TEAM_RES, team);
    auto& view = open(std::make_unique<JuQingView>(5));
    turns(5);
    ASSERT_NE(view.nameField(), nullptr);
    std::vector<std::string> seen;
    // The view goes away after the last line, so the reference is used only while the manager
    // still has the window. Four taps match the four lines, and the last asks for index 4, which
    // does not exist and closes the talk.
    for (int tap = 0; tap < 4 && KLPopUpManager::getPopUpByClassName<JuQingView>(); ++tap) {
        seen.push_back(view.nameField()->text() + view.lineField()->text());
        view.showDialog(view.index() + 1);  // what a tap on the view does
        turn();
    }
    // Every other line shows the first other speaker, whatever face it names.
    EXPECT_EQ(seen, (std::vector<std::string>{"杰克:出发！", "老船长:小心前面。", "老船长:我是谁？", "杰克:知道了。"}));
    EXPECT_EQ(KLPopUpManager::getPopUpByClassName<JuQingView>(), nullptr);

    // Without a team there is nobody to speak for face 0, so the view reports that it is not ready
    // and gives a notice.
    data().save(ClientDataType::TEAM_RES, std::shared_ptr<client::net::data::team::TeamRes>());
    EXPECT_FALSE(JuQingView(5).ready());
    EXPECT_EQ(notices.back(), JuQingView::NO_TEAM_NOTICE);
}

TEST_F(StoryScreensTest, TheChapterPageAndTheHandbookReleaseTheirIconPoolsWhenTheyGo) {
    auto& pools = client::common::image::ResTexturePool::getInstance();
    auto check = [&](auto page) {
        // The pool id is read before the page is moved onto the root, since the pointer is empty
        // after that. The pool must exist first, or its absence at the end would prove nothing.
        const int pool = page->poolId();
        ASSERT_NE(pools.getPoolByIndex(pool), nullptr);
        auto& shown = root->addChild(std::move(page));
        turns(3);
        shown.dispose();
        turn();
        EXPECT_EQ(pools.getPoolByIndex(pool), nullptr);
    };
    check(std::make_unique<client::ui::displays::war::WarSubPage>());
    check(std::make_unique<client::ui::displays::warbook::WarBookPage>());
}

TEST_F(StoryScreensTest, AHandbookEntryShowsItsStateAndOpensAtBaseValues) {
    using client::ui::displays::warbook::WarBookItemRender;
    using client::ui::displays::warbook::WarBookPage;
    // Never met, seen, owned: the icon and the tap by state (the mask is the pack's picture,
    // looked at on the road through the game).
    auto filed = [](WarBookItemRender& entry, const std::string& layer) {
        // Counts the children filed under a layer name. A name with no entry counts as zero.
        return entry.getChildrenByName(layer).value_or(std::vector<engine::display::DisplayObject*>{}).size();
    };
    for (const auto& [show, icons] : std::vector<std::pair<int, std::size_t>>{{0, 0}, {1, 1}, {2, 1}}) {
        auto entry = client::ui::components::KLLayerElementRender::make<WarBookItemRender>(WarBookItemRender::TYPE_ROLE,
                                                                                           10000001, 0, show);
        EXPECT_EQ(filed(*entry, WarBookItemRender::getFaceLayerIconNameById(1)), icons) << show;
        EXPECT_EQ(entry->opens(), show != 0) << show;
    }
    // The first argument is the entry's type, and 4 is not an accepted one.
    EXPECT_THROW(WarBookItemRender(4, 1, 0, 1), std::invalid_argument);

    // 3.5 entry widths make 3 columns with gaps of 0.125 entry widths.
    const auto third = WarBookPage::place(2, 350, 100);
    // 350 holds three entries of 100, and the remaining 50 is split over four gaps of 12.5. Index
    // 2 is the third column, so three gaps and two entries lie to its left: x = 237.5.
    EXPECT_FLOAT_EQ(third.x, 3 * 12.5f + 2 * 100);
    // Index 3 starts the second row, one entry and one gap down.
    EXPECT_FLOAT_EQ(WarBookPage::place(3, 350, 100).y, 112.5f);

    // A seen crew member opens the crew window at level 1 with the table's base values.
    auto seen = std::make_shared<client::net::data::player::HistoryRes>();
    // The role is listed under others and not under self, so it counts as seen but not owned. The
    // history must be saved before the page is built.
    seen->fromObject(Json{{"id", 0}, {"self", Json::array()}, {"others", Json::array({10000001})}});
    data().save(ClientDataType::HISTORY_RES_ROLE, seen);
    writeAtlas("ui_bg_1", {"bg"});
    auto& book = root->addChild(std::make_unique<WarBookPage>());
    turns(5);
    ASSERT_NE(book.grid(WarBookPage::TAB_ROLE), nullptr);
    ASSERT_GE(book.grid(WarBookPage::TAB_ROLE)->numElements(), 1);
    auto* first = dynamic_cast<WarBookItemRender*>(book.grid(WarBookPage::TAB_ROLE)->getElementAt(0));
    // Checked together because the next step dereferences the entry and calls its handler, and
    // calling an empty std::function would throw.
    ASSERT_TRUE(first && first->id() == 10000001 && first->onTap);
    first->onTap(*first);
    auto* opened = KLPopUpManager::getPopUpByClassName<client::ui::displays::team::RoleInfoPanel>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->type(), 1) << "view only";
    EXPECT_EQ(opened->role().role_id, 10000001);
    EXPECT_EQ(opened->role().level, 1);
    // The values must equal the Role table's atk and hp unchanged, which shows that nothing is
    // added at level 1.
    EXPECT_EQ(opened->role().total_attr.atk, 60);
    EXPECT_EQ(opened->role().total_attr.hp, 320);
}

}  // namespace
