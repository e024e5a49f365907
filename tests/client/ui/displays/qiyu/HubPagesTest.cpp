// The activity hub's paged host on a headless stage: the cell map as entries come and go
// (a cell kept while its place keeps its kind, a new one inserted where the kind differs, the
// cells behind the last entry dropped, a removed cell's later keys moving one lower), only the
// shown page and its two neighbours drawn; a master's countdown on the manual clock while his
// cell is drawn, stripped and cached; an invitation tier's shortfall label; and page "04"
// rebuilding its cells on the fourth counted reply after it opened, then on every one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/ClientDataType.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/net/data/huodong/LevelPrizeQueryRes.h"
#include "client/net/data/huodong/ZhidianQueryResult.h"
#include "client/net/data/huodong/ChiJiRes.h"
#include "client/net/data/player/PlayerData.h"
#include "client/net/data/ArrivalClock.h"
#include "client/net/data/huodong/Zhidian.h"
#include "client/net/data/huodong/cz/InvPrizeItem.h"
#include "client/ui/components/ActivityHeaderList.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/data/QiYuDataManager.h"
#include "client/ui/displays/qiyu/GiftsCell2.h"
#include "client/ui/displays/qiyu/QiYuPage.h"
#include "client/ui/displays/qiyu/ZhiDianCell.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/HubCell.h"
#include "client/ui/kit/HubPages.h"
#include "engine/display/TextField.h"
#include "client/ui/displays/GameRootFixture.h"

namespace {

using client::ui::data::qiyu::ActivityEntry;
using client::ui::data::qiyu::ActivityPage;
using client::ui::kit::HubCell;
using client::ui::kit::HubPages;

// A cell that names no atlas and counts what the host does to it.
class ProbeCell : public HubCell {
public:
    ProbeCell(Kind kind, std::string tag) : HubCell(kind, ""), name(std::move(tag)) {}
    void onPageShown() override { ++shown; }
    std::string name;
    int draws = 0;
    int strips = 0;
    int shown = 0;

protected:
    void drawUI() override { ++draws; }
    void onStrip() override { ++strips; }
};

ActivityEntry entry(std::string type, ActivityPage page) {
    ActivityEntry made;
    made.type = std::move(type);
    made.page = page;
    return made;
}

class HubPagesTest : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        writeAtlas(client::ui::components::ActivityHeaderList::ATLAS);
        host = &stage->addChild(std::make_unique<engine::display::Sprite>());
        const client::ui::kit::Builder page(*host, nullptr, subscriptions);
        pages = std::make_unique<HubPages>(
            page, 0,
            HubPages::Spec{.make = [this](const ActivityEntry& e) -> std::unique_ptr<HubCell> {
                               ++made;
                               return std::make_unique<ProbeCell>(e.page, e.type);
                           },
                           .cellKey = [](const ActivityEntry& e) { return e.type; },
                           .reuse = [this](HubCell& cell, const ActivityEntry&) { ++reused[probe(cell).name]; },
                           .remembered = &remembered,
                           .pageShown = {}});
        turns(3);
    }
    void TearDown() override {
        pages.reset();
        GameRootFixture::TearDown();
    }
    static ProbeCell& probe(HubCell& cell) { return dynamic_cast<ProbeCell&>(cell); }
    void build(const std::vector<ActivityEntry>& entries) {
        pages->build(entries);
        turns(2);
    }
    // The cells' names, in their order on the list.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (HubCell* cell : pages->cells()) out.push_back(probe(*cell).name);
        return out;
    }
    // Which cells are drawn now, in their order.
    std::vector<bool> drawn() const {
        std::vector<bool> out;
        for (HubCell* cell : pages->cells()) out.push_back(cell->drawn());
        return out;
    }
    // The name of the cell the map gives for a key; empty when none.
    std::string mapped(const std::string& key) const {
        HubCell* cell = pages->cellAt(key);
        return cell ? probe(*cell).name : std::string();
    }

    engine::display::Sprite* host = nullptr;
    engine::core::Subscriptions subscriptions;
    std::unique_ptr<HubPages> pages;
    int remembered = 0;
    int made = 0;
    std::map<std::string, int> reused;
};

TEST_F(HubPagesTest, TheCellMapFollowsTheEntriesAsTheyComeAndGo) {
    const auto meal = entry("meal", ActivityPage::LA_MIAN);
    const auto streak = entry("streak", ActivityPage::CONTINUOUS_LANDING);
    const auto card = entry("card", ActivityPage::MONTH_CARD);
    const auto prizes = entry("prizes", ActivityPage::LEVEL_PRIZE);
    const auto rebate = entry("rebate", ActivityPage::CONSUME_REBATE);

    build({meal, streak, card});
    EXPECT_EQ(names(), (std::vector<std::string>{"meal", "streak", "card"}));
    EXPECT_EQ(made, 3);
    HubCell* streakCell = pages->cellAt("streak");
    HubCell* cardCell = pages->cellAt("card");

    struct Step {
        const char* what;
        std::vector<ActivityEntry> entries;
        std::vector<std::string> cells;
        int made;  // new cells of the step
        std::map<std::string, int> mapped;
    };
    const std::vector<Step> steps = {
        {"an entry comes in second: a new cell there, the later ones move back and are kept",
         {meal, prizes, streak, card},
         {"meal", "prizes", "streak", "card"},
         1,
         {{"meal", 0}, {"prizes", 1}, {"streak", 2}, {"card", 3}}},
        {"the same entries again: every cell kept",
         {meal, prizes, streak, card},
         {"meal", "prizes", "streak", "card"},
         0,
         {{"meal", 0}, {"prizes", 1}, {"streak", 2}, {"card", 3}}},
        {"the last entry goes: its cell is dropped",
         {meal, prizes, streak},
         {"meal", "prizes", "streak"},
         0,
         {{"meal", 0}, {"prizes", 1}, {"streak", 2}, {"card", -1}}},
        {"another kind at the end: a new cell",
         {meal, prizes, streak, rebate},
         {"meal", "prizes", "streak", "rebate"},
         1,
         {{"meal", 0}, {"prizes", 1}, {"streak", 2}, {"rebate", 3}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = made;
        build(step.entries);
        EXPECT_EQ(names(), step.cells);
        EXPECT_EQ(made - before, step.made);
        for (const auto& [key, at] : step.mapped)
            EXPECT_EQ(mapped(key), at < 0 ? std::string() : step.cells[std::size_t(at)]) << key;
    }
    EXPECT_EQ(pages->cellAt("streak"), streakCell) << "the same cell all along";
    EXPECT_EQ(reused["streak"], 4);
    EXPECT_NE(cardCell, nullptr);

    // A removed cell: the keys behind it move one lower, the header lists the new entries.
    const std::vector<ActivityEntry> left = {meal, streak, rebate};
    ASSERT_TRUE(pages->removeCell([](HubCell& cell) { return probe(cell).name == "prizes"; }, "prizes", left));
    turns(2);
    EXPECT_EQ(names(), (std::vector<std::string>{"meal", "streak", "rebate"}));
    EXPECT_EQ(mapped("prizes"), "");
    EXPECT_EQ(mapped("streak"), "streak");
    EXPECT_EQ(mapped("rebate"), "rebate");
    EXPECT_EQ(pages->header()->dataProvider().size(), left.size());
    EXPECT_FALSE(pages->removeCell([](HubCell&) { return false; }, "none", left));
}

TEST_F(HubPagesTest, OnlyTheShownPageAndItsNeighboursAreDrawn) {
    std::vector<ActivityEntry> entries;
    for (const char* name : {"a", "b", "c", "d", "e"}) entries.push_back(entry(name, ActivityPage::LA_MIAN));
    build(entries);
    EXPECT_EQ(drawn(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(pages->currentPage(), 0);

    pages->onPageChanged(3);
    turns(2);
    EXPECT_EQ(drawn(), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(remembered, 3) << "the model keeps the shown page";
    EXPECT_EQ(probe(*pages->current()).name, "d");
    EXPECT_EQ(probe(*pages->current()).shown, 1);
    EXPECT_EQ(probe(*pages->cells()[0]).strips, 1) << "a page left behind stops what its drawing started";

    // The shown page is the last and goes: the one before it is shown.
    entries.pop_back();
    entries.pop_back();
    build(entries);
    EXPECT_EQ(pages->currentPage(), 2);
    EXPECT_EQ(drawn(), (std::vector<bool>{false, true, true}));
}

using client::ui::displays::qiyu::ZhiDianCell;

class GuidanceCountdownTest : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        writeAtlas(ZhiDianCell::ATLAS, {"bg", "text_skin", "btn_baixie", "btn_doubleBaixie"});
        client::net::data::ArrivalClock::setSource([this] { return static_cast<int>(clock.nowMs()); });
    }
    void TearDown() override {
        client::net::data::ArrivalClock::setSource({});
        GameRootFixture::TearDown();
    }
    // A drawn master's cell whose guidance ends in so many seconds from now.
    ZhiDianCell& master(int seconds) {
        client::ui::data::qiyuData().zhiDianQueryTime = client::net::data::ArrivalClock::nowMs();
        auto guidance = std::make_shared<client::net::data::huodong::Zhidian>();
        guidance->time = seconds;
        guidance->exp = 100;
        auto& cell = stage->addChild(std::make_unique<ZhiDianCell>(std::move(guidance), 0));
        cell.createUIWidthData();
        turns(3);
        return cell;
    }
    void pass(int seconds) { ticks(seconds * 10); }
    static bool counting(const ZhiDianCell& cell) {
        return cell.countdownLine() && cell.countdownLine()->text() == ZhiDianCell::countdownText(cell.remaining());
    }
    static bool thanking(const ZhiDianCell& cell) { return cell.thankButton() != nullptr; }
};

TEST_F(GuidanceCountdownTest, AStrippedMasterStopsCountingAndDrawnAgainShowsTheTimeTheClockLeft) {
    ZhiDianCell& cell = master(5);
    ASSERT_TRUE(cell.drawn());
    const int start = cell.remaining();
    EXPECT_TRUE(counting(cell));
    pass(2);
    EXPECT_EQ(cell.remaining(), start - 2);
    EXPECT_TRUE(counting(cell));

    // Off the shown page and its neighbours: no tick runs meanwhile.
    cell.removeDisExceptData();
    pass(10);
    EXPECT_EQ(cell.remaining(), start - 2);

    // Drawn again, past the end: the thanks view, no countdown.
    cell.createUIWidthData();
    turns(2);
    EXPECT_TRUE(thanking(cell));
    EXPECT_EQ(cell.countdownLine()->text(), " ");
}

TEST_F(GuidanceCountdownTest, ACachedMasterStopsCountingAndBackFromTheCacheCountsOnFromTheClock) {
    struct Case {
        const char* what;
        int seconds;  // the guidance's time when drawn
        int cached;   // seconds spent in the cache
        bool thanks;  // the thanks view once back
    };
    const Case cases[] = {
        {"time left after the cache", 60, 20, false},
        {"the time ran out in the cache", 3, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZhiDianCell& cell = master(c.seconds);
        const int start = cell.remaining();
        cell.addToCache();
        pass(c.cached);
        EXPECT_EQ(cell.remaining(), start) << "no tick in the cache";
        cell.resetCacheView();
        turns(2);
        EXPECT_EQ(thanking(cell), c.thanks);
        if (!c.thanks) {
            EXPECT_EQ(cell.remaining(), start - c.cached);
            EXPECT_TRUE(counting(cell));
            pass(1);
            EXPECT_EQ(cell.remaining(), start - c.cached - 1) << "it counts on";
        }
        cell.removeFromParent(true);
        turns(1);
    }
}

using client::ui::displays::qiyu::GiftsCell2;

TEST_F(HubPagesTest, AnInvitationTierSaysHowManyFriendsItLacksOrThatItIsReached) {
    auto& row = stage->addChild(std::make_unique<GiftsCell2>(nullptr, 1, nullptr));
    turns(2);
    ASSERT_NE(row.shortfall(), nullptr);
    EXPECT_EQ(row.shortfall()->text(), GiftsCell2::SHORTFALL_START);
    struct Case {
        int tasknum, complete;
        std::string label;
    };
    // One row given one tier after another, as a reused row is.
    const Case cases[] = {
        {5, 3, "仅差2人"}, {5, 5, GiftsCell2::REACHED}, {5, 4, "仅差1人"}, {5, 7, GiftsCell2::REACHED}};
    std::vector<client::net::data::huodong::cz::InvPrizeItem> tiers(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        tiers[i].tasknum = cases[i].tasknum;
        tiers[i].complete = cases[i].complete;
        row.setData(&tiers[i]);
        EXPECT_EQ(row.shortfall()->text(), cases[i].label);
    }
}

}  // namespace

namespace {

using client::game::dataCenter::ClientDataType;
using client::ui::displays::qiyu::QiYuPage;

// Page "04" of a captain of level 13 with nothing stored, headless (its opening queries only
// trace), fed replies as the data centre hands them on.
class HubOpeningTest : public uitest::GameRootFixture {
protected:
    void SetUp() override {
        GameRootFixture::SetUp();
        auto player = std::make_shared<client::net::data::player::PlayerData>();
        player->level = 13;
        data().initPlayerData(player);
    }
    static client::game::dataCenter::DataCenter& data() { return client::croe::GameHandle::getInstance().data(); }
    // A reply as the data centre hands it on: stored under its key, then given to the page.
    template <class Record>
    void push(QiYuPage& hub, const client::ui::kit::UiKey<Record>& key, const engine::codec::Json& value) {
        auto record = std::make_shared<Record>();
        record->fromObject(value);
        const client::croe::UiData stored(record);
        data().saveClintData(std::string(key.text), stored);
        hub.setData(key.text, stored);
        turns(2);
    }
    // The kinds of the page's cells, in their order.
    static std::vector<ActivityPage> kinds(const QiYuPage& hub) {
        std::vector<ActivityPage> out;
        for (HubCell* cell : hub.pages()->cells()) out.push_back(cell->kind());
        return out;
    }
    static std::vector<ActivityPage> entryKinds() {
        std::vector<ActivityPage> out;
        for (const ActivityEntry& e : QiYuPage::entries()) out.push_back(e.page);
        return out;
    }
};

TEST_F(HubOpeningTest, TheCellsAreRebuiltOnTheFourthCountedReplyAndThenOnEveryOne) {
    auto& hub = dynamic_cast<QiYuPage&>(root->addChild(std::make_unique<QiYuPage>()));
    turns(5);
    ASSERT_NE(hub.pages(), nullptr);
    ASSERT_TRUE(hub.pageRequested());
    const std::vector<ActivityPage> opened = kinds(hub);
    ASSERT_EQ(opened, entryKinds()) << "the opening builds what is stored";
    ASSERT_EQ(opened.front(), ActivityPage::LA_MIAN);

    const engine::codec::Json masters = {{"zhidians", {{{"id", 1}, {"exp", 100}, {"time", 60}}}}};
    // Three counted replies, and one that is not counted between them: only forwarded.
    push(hub, ClientDataType::LEVEL_PRIZE_DATA, {{"levels", engine::codec::Json::array()}});
    push(hub, ClientDataType::LA_MIAN_DATA, engine::codec::Json::object());
    push(hub, ClientDataType::ZHIDIAN_DATA, masters);
    push(hub, ClientDataType::LEVEL_PRIZE_DATA, {{"levels", {3}}});
    EXPECT_EQ(hub.dataState(), 3);
    EXPECT_TRUE(hub.pageRequested());
    EXPECT_EQ(kinds(hub), opened) << "three counted replies rebuild nothing";
    EXPECT_NE(entryKinds(), opened) << "though the stored records list more";

    // The fourth rebuilds, with the meal cell still first.
    push(hub, ClientDataType::ZHIDIAN_DATA, masters);
    EXPECT_FALSE(hub.pageRequested());
    EXPECT_EQ(kinds(hub), entryKinds());
    EXPECT_EQ(kinds(hub).front(), ActivityPage::LA_MIAN);

    // From then on every counted reply rebuilds: all nine prizes claimed take the cell away.
    push(hub, ClientDataType::LEVEL_PRIZE_DATA, {{"levels", {3, 5, 10, 15, 21, 26, 30, 33, 35}}});
    EXPECT_EQ(kinds(hub), entryKinds());
    for (ActivityPage kind : kinds(hub)) EXPECT_NE(kind, ActivityPage::LEVEL_PRIZE);
    hub.removeFromParent(true);
}

}  // namespace
