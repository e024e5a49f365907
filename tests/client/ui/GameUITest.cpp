/*
 * Runs the page system on a headless stage with a small table of probe pages and checks what is on
 * the board before, during and after a switch. swapPage() changes the current id at once and puts
 * up the busy overlay; the page loads over the next turns, reports, and only then are page and
 * boards shown. go() does a switch with its turns, while a bare swapPage() leaves it open so that
 * a test can look inside or overtake it. What happens to a page that is left depends on the
 * tutorial flag and on the page cache. Static checks and two tests of the game's own table close
 * the file.
 */
#include "client/ui/GameUI.h"

#include <map>

#include "client/net/client/AbstractProcessor.h"

#include "UiFixture.h"
#include "client/net/data/fight/FightReport.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/data/PageKeys.h"
#include "client/ui/data/PageTable.h"
#include "client/ui/displays/BgPage.h"
#include "client/ui/displays/BottomBoard.h"
#include "client/ui/displays/UIWindow.h"
#include "client/ui/displays/title/TitleInfoUI.h"
#include "client/ui/displays/warbook/WarBookPage.h"
#include "engine/display/Image.h"
#include "engine/display/TextureAtlas.h"

namespace {

using client::net::data::fight::FightReport;
using client::ui::GameUI;
using client::ui::UICacheManager2;
using client::ui::components::Loading;
using client::ui::components::VJBaseControl;
using client::ui::data::KLWindowType;
using client::ui::data::PageClass;
using client::ui::data::PageKeys;
using client::ui::data::UiTypeRegistration;
using client::ui::kit::PageSpec;
using uitest::Probe;

// The probes differ in type because the board looks a page up by its class. Each waits for the
// atlas it names, so a first switch to it stays open until that atlas has loaded.
struct HomePage : Probe {
    HomePage() : Probe({"ui_home"}) {}
};
struct TeamPage : Probe {
    TeamPage() : Probe({"ui_team"}) {}
};
struct MapPage : Probe {
    MapPage() : Probe({"ui_map"}) {}
};
struct SettingPage : Probe {
    SettingPage() : Probe({"ui_setting"}) {}
};
struct ArenaPage : Probe {
    ArenaPage() : Probe({"ui_arena"}) {}
};
// Records what it was given: "key:report type".
struct FightPage : Probe, client::ui::kit::Takes<FightReport> {
    FightPage() : Probe({"ui_fight"}) {}
    std::vector<std::string> records;
    void setData(const std::string& key, const FightReport& report) override {
        records.push_back(key + ":" + std::to_string(report.type));
    }
};
struct TitleBar : Probe {
    TitleBar() : Probe({"ui_title"}) {}
};
struct MarqueePage : Probe {
    // Shares the team atlas. The flag hides the marquee board alone, unlike a full-screen page,
    // which hides all three boards.
    MarqueePage() : Probe({"ui_team"}) { isNoTopBoard = true; }
};

// Pages with a background type: they register the background atlas themselves.
template <int Type>
struct BackgroundPage : client::ui::displays::UIWindow {
    // The type is a template argument because the table opens pages by class, so each background
    // needs a class of its own.
    BackgroundPage() : UIWindow(Type) {}
    void initialize() override { loadAtlas(); }
};
struct SeaPage : BackgroundPage<client::ui::displays::BgPage::BING_SHAN> {};
struct PlainPage : client::ui::displays::UIWindow {
    // With nothing to load, the page reports complete from here; without that report its switch
    // would not end.
    void initialize() override { loadAtlasComplete(); }
};

struct Bottom : client::ui::displays::BottomBoard {
    // Has no value until the factory below sets it, which must happen before the board's first
    // show or hide.
    std::vector<std::string>* log;
    void showIndexButtons() override { log->push_back("show"); }
    void hideIndexButtons() override { log->push_back("hide"); }
};

template <class T>
PageClass cls() {
    return PageClass::of<T>(typeid(T).name());
}

class GameUITest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Only the pages this test registers: the game's own would come up at start.
        client::ui::GameUI::setPageTable(std::span<const client::ui::kit::PageSpec>{});
        writeSharedAtlases();
        for (const char* name :
             {"ui_bg_1", "ui_home", "ui_team", "ui_map", "ui_setting", "ui_arena", "ui_fight", "ui_title"})
            writeAtlas(name);
        GameUI::setBottomBoardFactory([this] {
            auto bottom = std::make_unique<Bottom>();
            // The log belongs to the fixture, so a test can still read it after the board itself
            // is gone.
            bottom->log = &bottomLog;
            return bottom;
        });
        ui = &stage->addChild(std::make_unique<GameUI>());
        // As many turns as there are shared atlases and one more, so that a test begins with the
        // start-up loading behind it.
        turns(int(GameUI::sharedAtlases().size()) + 1);
        // The title bar is marked as cached under several ids, and one instance serves them all.
        // Index 0 puts a page beneath the bar, and both rows of "05" carry the same level and name
        // for the gate.
        const std::vector<PageSpec> table = {
            PageSpec::of<HomePage>("01", {.index = 0}),
            PageSpec::of<TitleBar>("01", {.isCache = true}),
            PageSpec::of<TeamPage>("02"),
            PageSpec::of<MapPage>("03", {.index = 0}),
            PageSpec::of<TitleBar>("03", {.isCache = true}),
            PageSpec::of<SettingPage>("0108"),
            PageSpec::of<TitleBar>("0108", {.isCache = true}),
            PageSpec::of<TitleBar>("05", {.isCache = true, .level = 5, .name = "竞技"}),
            PageSpec::of<ArenaPage>("05", {.level = 5, .name = "竞技"}),
            PageSpec::of<FightPage>(PageKeys::FIGHT, {.type = KLWindowType::FULL_SCREEN}),
            PageSpec::of<MarqueePage>("0501"),
            PageSpec::of<SeaPage>("04"),
            PageSpec::of<PlainPage>("0401"),
        };
        // This table alone, whatever rows the game's own table has.
        ui->clearRegistry();
        ui->registerPages(table);
    }

    void go(const std::string& id) {
        ui->swapPage(id);
        // Two turns are enough for a probe to load its one atlas and report.
        turns(2);
    }
    template <class T>
    T* onBoard() const {
        // Null when the page is not on the board, and also when it is of another type.
        return dynamic_cast<T*>(ui->getUiFromStage(cls<T>()));
    }

    // Walks the children, since a lookup by class returns one page and would not show that there
    // are two.
    template <class T>
    int countOnBoard() const {
        int n = 0;
        for (int i = 0; i < ui->stageView().numChildren(); ++i)
            n += dynamic_cast<T*>(ui->stageView().getChildAt(i)) ? 1 : 0;
        return n;
    }

    GameUI* ui = nullptr;
    std::vector<std::string> bottomLog;
};

TEST_F(GameUITest, StartsWithTheSharedAtlasesLoadedAndTheBoardsBuiltAndHidden) {
    for (const auto& shared : GameUI::sharedAtlases()) EXPECT_TRUE(shared.field()) << shared.name;
    EXPECT_EQ(ui->numChildren(), 4);
    // The page layer normally stands at index 1, just above the background; a full-screen page
    // moves it to the top.
    EXPECT_EQ(ui->getChildAt(1), &ui->stageView());
    EXPECT_FALSE(ui->bg->visible());
    EXPECT_FALSE(ui->bottomBoard->visible());
    EXPECT_FALSE(ui->topBoard()->visible());
    EXPECT_EQ(ui->nowPageIndex(), "");  // the login page has no class yet: not registered
}

TEST_F(GameUITest, SwitchKeepsTheNewPageHiddenUntilItReportsThenShowsTheBoards) {
    ui->swapPage("01");
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(ui->nowPageIndex(), "01");
    HomePage* home = onBoard<HomePage>();
    ASSERT_NE(home, nullptr);
    // On the board already but hidden, so the player does not see a page whose pictures are
    // missing.
    EXPECT_FALSE(home->visible());
    EXPECT_EQ(ui->stageView().getChildIndex(*home), 0);  // index 0: beneath the title bar
    turns(2);
    EXPECT_TRUE(home->visible());
    EXPECT_TRUE(onBoard<TitleBar>()->visible());
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_TRUE(ui->bg->visible() && ui->bottomBoard->visible() && ui->topBoard()->visible());
    EXPECT_EQ(bottomLog.back(), "show");
    EXPECT_GE(host.gcCount, 1);

    go("02");
    // The index buttons are shown for "01" and hidden for "02".
    EXPECT_EQ(bottomLog.back(), "hide");
}

TEST_F(GameUITest, SwitchToTheCurrentOrAnUnregisteredPageChangesNothing) {
    go("01");
    const int children = ui->stageView().numChildren();
    for (const char* id : {"01", "4242"}) {
        ui->swapPage(id);
        EXPECT_FALSE(Loading::isLoading()) << id;
        EXPECT_EQ(ui->nowPageIndex(), "01");
        EXPECT_EQ(ui->stageView().numChildren(), children);
    }
}

TEST_F(GameUITest, LevelGateShowsTheNoticeAndKeepsTheCurrentPage) {
    // One below the level 5 that both rows of "05" ask for.
    host.level = 4;
    go("01");
    ui->swapPage("05");
    // The notice is put together from the row's name and level, 竞技 and 5. It appears once,
    // although two rows carry the gate.
    EXPECT_EQ(host.notices, (std::vector<std::string>{"竞技系统将在5级后开放，努力升级吧~"}));
    EXPECT_EQ(ui->nowPageIndex(), "01");
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(onBoard<ArenaPage>(), nullptr);

    // The level itself is enough: 5 passes a gate of 5.
    host.level = 5;
    go("05");
    EXPECT_EQ(ui->nowPageIndex(), "05");
    ASSERT_NE(onBoard<ArenaPage>(), nullptr);
    EXPECT_TRUE(onBoard<ArenaPage>()->visible());
}

TEST_F(GameUITest, NoGateWhileThereIsNoPlayerRecord) {
    // The host has been given no level here, which must not be taken for a level below 5.
    go("05");
    EXPECT_EQ(ui->nowPageIndex(), "05");
    EXPECT_TRUE(host.notices.empty());
}

TEST_F(GameUITest, BeforeTheTutorialEndsLeftPagesAreDisposedAndTheSharedTitleBarStays) {
    go("01");
    engine::core::NodeRef<VJBaseControl> home = onBoard<HomePage>();
    // A plain pointer is enough: the shared bar outlives the pages it is shown with.
    TitleBar* title = onBoard<TitleBar>();
    go("0108");
    EXPECT_FALSE(home);
    EXPECT_EQ(onBoard<TitleBar>(), title);
    // The bar is told which page it now stands on, though it is the same object.
    EXPECT_EQ(title->pageType, "0108");
    EXPECT_TRUE(title->visible());

    go("02");  // no title bar: it is detached, never disposed
    engine::core::NodeRef<VJBaseControl> kept = title;
    EXPECT_TRUE(kept);
    EXPECT_EQ(title->parent(), nullptr);
    EXPECT_FALSE(title->inStage());
    go("03");
    EXPECT_EQ(onBoard<TitleBar>(), title);
    EXPECT_EQ(title->initUICount, 1);  // built once
}

TEST_F(GameUITest, AfterTheTutorialALeftMainPageComesBackFromTheCacheAtOnce) {
    // With the tutorial finished, main pages such as "01" go to the cache when left instead of
    // being disposed.
    host.guideFinished = true;
    go("01");
    HomePage* home = onBoard<HomePage>();
    go("0108");
    EXPECT_EQ(home->parent(), nullptr);
    EXPECT_TRUE(home->inCache());
    EXPECT_FALSE(home->inStage());
    go("02");  // the cached page survives a switch that skips over it
    // Compared after the return, to prove that a cached page reads no file again.
    const auto readsBefore = reads.size();

    ui->swapPage("01");
    EXPECT_EQ(onBoard<HomePage>(), home);
    EXPECT_TRUE(home->visible());  // loaded already: it shows at once
    EXPECT_EQ(reads.size(), readsBefore);
    // The page shows at once, but the switch ends only with its report on the next turn, so the
    // overlay is still up.
    EXPECT_TRUE(Loading::isLoading());
    turn();
    EXPECT_FALSE(Loading::isLoading());  // reported one frame after it was back
    EXPECT_EQ(home->initUICount, 1);
    EXPECT_EQ(onBoard<TeamPage>(), nullptr);
}

TEST_F(GameUITest, CacheHoldsTwoPagesAndNeverDropsTheCurrentOne) {
    host.guideFinished = true;
    go("01");
    engine::core::NodeRef<VJBaseControl> home = onBoard<HomePage>();
    go("0108");
    go("02");
    go("0108");
    go("03");
    go("0108");
    // Leaving "01", "02" and "03" fills the cache in that order. The third exceeds the limit of
    // two, so "01", the oldest, is dropped and disposed. "0108" is never held.
    EXPECT_EQ(UICacheManager2::getInstance().cacheKeys(), (std::vector<std::string>{"02", "03"}));
    EXPECT_FALSE(home);

    // "02" and "03" held; from "03" to "02"...
    go("03");
    go("02");
    EXPECT_EQ(UICacheManager2::getInstance().cacheKeys(), (std::vector<std::string>{"02", "03"}));
    // ...and with the oldest being the page shown, three ids stay for a moment.
    go("03");
    go("01");
    go("02");
    // A page moves to the end each time it is left. From "02", "03": leaving "02" gives "03",
    // "02", leaving "03" gives "02", "03", and leaving "01" adds a third. The oldest is now "02",
    // the page on screen, so nothing is dropped.
    EXPECT_EQ(UICacheManager2::getInstance().cacheKeys(), (std::vector<std::string>{"02", "03", "01"}));
    engine::core::NodeRef<VJBaseControl> team = onBoard<TeamPage>();
    go("0108");
    // Leaving "02" moves it behind "01", so "03" is the oldest and goes, which brings the cache
    // back to two.
    EXPECT_EQ(UICacheManager2::getInstance().cacheKeys(), (std::vector<std::string>{"01", "02"}));
    EXPECT_TRUE(team);  // the page shown was kept
}

TEST_F(GameUITest, APageShownWhenTheCacheIsDroppedIsDisposedWhenLeftAndNeverCachedAgain) {
    host.guideFinished = true;
    go("01");
    engine::core::NodeRef<VJBaseControl> home = onBoard<HomePage>();
    go("02");
    go("01");  // from the cache
    ASSERT_EQ(onBoard<HomePage>(), home.get());
    // Dropping the cache must not dispose a page still on the board. The page is no longer the
    // cache's to keep, so leaving it disposes it.
    UICacheManager2::destory();  // logout
    EXPECT_TRUE(home);           // on the board: only let go
    go("0108");
    EXPECT_FALSE(home);
    EXPECT_TRUE(UICacheManager2::getInstance().cacheKeys().empty());
    go("01");
    EXPECT_EQ(onBoard<HomePage>()->initUICount, 1);  // built afresh
}

TEST_F(GameUITest, ACachedPageLeftThroughAnInterruptedSwitchReportsWhenShownAgain) {
    host.guideFinished = true;
    go("01");
    go("02");
    go("01");  // from the cache: reported
    ui->swapPage("02");
    // This overtakes the switch to "02", so "01" is taken off the board by a different path from
    // the usual end of a switch.
    ui->swapPage("0108");  // before "02" completed: "01" is left without being cached again
    turns(2);
    ASSERT_EQ(ui->nowPageIndex(), "0108");
    ASSERT_FALSE(Loading::isLoading());
    go("01");
    // The returning page has to report once more; otherwise the overlay would stay up and "0108"
    // would stay on the board.
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(onBoard<SettingPage>(), nullptr);
}

TEST_F(GameUITest, SwitchesOvertakenBeforeTheyCompleteLeaveOnlyThePageShownOnTheBoard) {
    host.guideFinished = true;
    go("01");
    engine::core::NodeRef<VJBaseControl> home = onBoard<HomePage>();
    // Home, then two pages each left while still loading, then home again.
    ui->swapPage("02");
    ui->swapPage("03");
    go("01");
    EXPECT_EQ(countOnBoard<HomePage>(), 1);
    EXPECT_EQ(onBoard<HomePage>(), home.get());  // the cache held it
    EXPECT_EQ(countOnBoard<TeamPage>(), 0);
    EXPECT_EQ(countOnBoard<MapPage>(), 0);
    EXPECT_FALSE(Loading::isLoading());

    // Back to the page whose switch is still loading: one of it, shown when it reports.
    ui->swapPage("02");
    go("01");
    go("02");
    EXPECT_EQ(countOnBoard<TeamPage>(), 1);
    EXPECT_EQ(countOnBoard<HomePage>(), 0);
    EXPECT_TRUE(onBoard<TeamPage>()->visible());
}

TEST_F(GameUITest, FullScreenPageHidesTheBoardsUntilTheNextNormalPage) {
    go("01");
    go("07");
    EXPECT_FALSE(ui->bg->visible() || ui->bottomBoard->visible() || ui->topBoard()->visible());
    // As last child the page layer covers the other boards.
    EXPECT_EQ(ui->getChildIndex(ui->stageView()), ui->numChildren() - 1);
    EXPECT_TRUE(onBoard<FightPage>()->isFullScreen);
    go("0501");  // hides only the marquee board
    // The next normal page puts the layer back in its place, even though this one still hides the
    // marquee board.
    EXPECT_EQ(ui->getChildIndex(ui->stageView()), 1);
    EXPECT_FALSE(ui->topBoard()->visible());
    go("02");
    EXPECT_TRUE(ui->bg->visible() && ui->bottomBoard->visible() && ui->topBoard()->visible());
}

TEST_F(GameUITest, ABoardTakenAwayFromOutsideReadsNullAndSwitchesGoOn) {
    go("01");
    ui->bottomBoard->removeFromParent(true);
    ui->topBoard()->removeFromParent(true);
    // The removed boards are deleted at the end of the turn; after that the references to them
    // read null, and later switches have to cope with that.
    turns(1);
    EXPECT_FALSE(ui->bottomBoard);
    EXPECT_EQ(ui->topBoard(), nullptr);
    go("07");
    go("02");
    EXPECT_TRUE(ui->bg->visible());
    EXPECT_NE(onBoard<TeamPage>(), nullptr);
}

TEST_F(GameUITest, PagesSetTheBackgroundBoardAlsoWhenTheyComeBackFromTheCache) {
    host.guideFinished = true;
    const auto* defaultPicture = ui->bg->currentImage();
    ASSERT_NE(defaultPicture, nullptr);
    go("04");
    auto* sea = onBoard<SeaPage>();
    ASSERT_NE(sea, nullptr);
    // Taken from the page's own atlas, so the checks below prove that the board shows this page's
    // picture and not the default one.
    const auto seaTexture = sea->getAtlas("ui_bg_1")->getTexture("bg");
    EXPECT_EQ(ui->bg->currentImage()->texture(), seaTexture);
    EXPECT_EQ(ui->bg->bgType, client::ui::displays::BgPage::BING_SHAN);
    // Height decides the scale: 960 / 4 = 240 against 640 / 4 = 160. The width becomes 4 x 240 =
    // 960, and centring gives x = (640 - 960) / 2 = -160.
    EXPECT_FLOAT_EQ(ui->bg->currentImage()->width(), 960);  // 4 x 4 covering 640 x 960
    EXPECT_FLOAT_EQ(ui->bg->currentImage()->x(), -160);

    go("0401");  // type -1: the board keeps what it shows
    EXPECT_EQ(ui->bg->currentImage()->texture(), seaTexture);
    // Puts the default picture back first; otherwise the sea picture would still be there and the
    // return from the cache would prove nothing.
    ui->bg->setDefaultBackgroundImage();
    go("04");  // from the page cache
    EXPECT_EQ(onBoard<SeaPage>(), sea);
    EXPECT_EQ(ui->bg->currentImage()->texture(), seaTexture);
}

TEST_F(GameUITest, FightReportGoesToTheFightPageWithoutASecondSwitch) {
    FightReport report;
    report.type = FightReport::TYPE_ARENA_FIGHT;
    ui->createFightView(report);
    FightPage* fight = onBoard<FightPage>();
    ASSERT_NE(fight, nullptr);
    turns(2);
    report.type = FightReport::TYPE_QUEST;
    // The fight page is already open, so the second report goes straight to it, with no new page
    // and no overlay.
    ui->createFightView(report);
    EXPECT_EQ(onBoard<FightPage>(), fight);
    // Each record is the key, a colon and the report's type; the key is empty in both calls.
    EXPECT_EQ(fight->records, (std::vector<std::string>{":2", ":4"}));
    EXPECT_FALSE(Loading::isLoading());
}

// A record reaches only a page that takes it: the wrong record, or a page that takes none,
// does not compile.
template <class Record>
concept OpensFightWith = requires(GameUI& ui, const Record& record) {
    ui.openPage(PageKeys::FIGHT, record);
};
template <class Page>
concept RegistersUnderFightKey = requires {
    PageSpec::of<Page>(PageKeys::FIGHT);
};
static_assert(OpensFightWith<FightReport>);
static_assert(!OpensFightWith<int> && !OpensFightWith<std::string>);
static_assert(RegistersUnderFightKey<FightPage>);
static_assert(!RegistersUnderFightKey<TeamPage>);

TEST_F(GameUITest, TheTableOpensEachIdsClassesInTheirRows) {
    struct Case {
        const char* id;
        const PageClass main;
        // Number of controls on the page layer: 2 where the title bar comes with the page, 1 where
        // the page stands alone.
        int onBoard;
    };
    for (const Case& c : {Case{"01", cls<HomePage>(), 2}, Case{"04", cls<SeaPage>(), 1},
                          Case{"07", cls<FightPage>(), 1}, Case{"0108", cls<SettingPage>(), 2}}) {
        SCOPED_TRACE(c.id);
        go(c.id);
        const auto* entries = ui->entriesOf(c.id);
        ASSERT_NE(entries, nullptr);
        // The first entry is the page itself, so the rows of an id keep their order from the
        // table.
        EXPECT_EQ(entries->front().cla, c.main);
        EXPECT_NE(ui->getUiFromStage(c.main), nullptr);
        EXPECT_EQ(ui->stageView().numChildren(), c.onBoard);
    }
}

TEST_F(GameUITest, RegisteringAClassTwiceUnderOneIdKeepsTheFirstEntry) {
    // Differs from the table's row in index and level; the entry must still show the row's -1 and
    // 0 afterwards.
    ui->registerUiType("02", {.cla = cls<TeamPage>(), .index = 0, .level = 9});
    const auto* entries = ui->entriesOf("02");
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->size(), 1u);
    EXPECT_EQ(entries->front().index, -1);
    EXPECT_EQ(entries->front().level, 0);
}

TEST_F(GameUITest, CommandFailuresReachTheBusyOverlayAndTheNotices) {
    client::net::client::AbstractProcessor processor(2);
    // Put up by hand so that the error has an overlay to take down.
    Loading::showLoading();
    processor.onError("I/O error");
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(host.notices, (std::vector<std::string>{"网络连接失败！"}));
}

TEST_F(GameUITest, APageReportAfterThePageSystemIsGoneCallsNothing) {
    // Added to the stage and not to the page system, so it survives the removal below.
    Probe& loose = stage->addChild(std::make_unique<Probe>(std::vector<std::string>{}, false));
    loose.pageType = "01";
    ui->removeFromParent(true);
    // The removed page system is deleted in this flush, after which there is no current one to
    // report to.
    engine::core::Graveyard::instance().flush();
    EXPECT_EQ(GameUI::current(), nullptr);
    loose.loadAtlasComplete();
    turn();
    // The page still builds its own content one turn later, although nobody receives its report.
    EXPECT_EQ(loose.initUICount, 1);
    UICacheManager2::getInstance().cachePage(loose);  // no current page to compare with
    EXPECT_TRUE(loose.inCache());
}

// Uses the plain fixture, because the test must clear the stage setting before it creates the page
// system itself.
class GameUIStageTest : public uitest::UiFixture {};

TEST_F(GameUIStageTest, TheBusyOverlayAndWindowsGoOnTheStageThePageSystemIsOn) {
    // With no stage set, the overlay and the window layer can find one only through the page
    // system added next.
    client::ui::UiStage::set(nullptr);
    stage->addChild(std::make_unique<GameUI>());
    Loading::showLoading();
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_EQ(Loading::instance()->stage(), stage.get());
    EXPECT_NE(client::ui::components::KLPopUpManager::popUpLayer(), nullptr);
}

// A shared control (the title bar) reports its page once in its life, so a page id made of
// shared controls alone would never end its switch when shown a second time: every page of
// the game's table has a control of its own.
TEST(GamePageTableTest, EveryPageHasAControlOfItsOwnToEndItsSwitch) {
    std::map<std::string, int> own;
    for (const PageSpec& row : client::ui::data::PageTable::rows())
        own[row.uiType] += row.entry.isCache.value_or(false) ? 0 : 1;
    for (const auto& [id, count] : own) EXPECT_GT(count, 0) << id;
}

// The arena and the handbook stand under the shared top bar (the arena's with its level gate),
// and the handbook on the background of type 1.
TEST(GamePageTableTest, TheArenaAndTheHandbookHaveTheSharedTopBar) {
    const auto bar = PageClass::of<client::ui::displays::title::TitleInfoUI>("");
    const struct {
        const char* id;
        std::optional<int> level;
        std::optional<std::string> name;
    } pages[] = {{"05", 5, "竞技"}, {"0106", std::nullopt, std::nullopt}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.id);
        int bars = 0;
        for (const PageSpec& row : client::ui::data::PageTable::rows()) {
            if (row.uiType != page.id || !(row.entry.cla == bar)) continue;
            ++bars;
            EXPECT_TRUE(row.entry.isCache.value_or(false));
            EXPECT_EQ(row.entry.level, page.level);
            EXPECT_EQ(row.entry.name, page.name);
        }
        // Exactly one: no match would skip the checks in the loop, and two would put the bar on
        // the page twice.
        EXPECT_EQ(bars, 1);
    }
}

TEST_F(GameUITest, TheHandbookStandsOnTheFirstBackground) {
    // The type is set when the page is constructed, so a page that was never opened can be asked.
    EXPECT_EQ(client::ui::displays::warbook::WarBookPage().bgType(), 1);
}

}  // namespace
