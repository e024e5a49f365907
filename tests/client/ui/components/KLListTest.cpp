/*
 * Checks when a row of a KLList treats a touch as a tap, and how rows follow their list through
 * owner changes, scrolling and disposal. The list creates its rows itself from a type, so the rows
 * count their taps in variables outside the class, reset before each test. makeList() fills and
 * validates a list of rows 100 pixels high; touch() sends one phase and then runs a turn. Whether
 * the list can scroll, set by the number of rows against its height, decides what a vertical drag
 * means.
 */
#include "client/ui/components/KLList.h"

#include <vector>

#include "../UiFixture.h"
#include "client/ui/components/KLListRender.h"
#include "engine/display/EventType.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/LinearLayout.h"

namespace {

using client::ui::components::KLList;
using client::ui::components::KLListRender;
using engine::display::TouchPhase;

int taps = 0;
// Counts TOUCH events of any phase that reach the list, not only taps. Tests therefore compare it
// before and after a single step.
int propagatedTaps = 0;

class Row : public KLListRender {
public:
    Row() : KLListRender(true) {}
    // Stores the item and marks the data as changed; the drawing follows at the next validation,
    // so several changes before it cost one redraw.
    void setData(const engine::ui::ListItem& data) override {
        _data = data;
        invalidate(INVALIDATION_FLAG_DATA);
    }
    int redraws = 0;

protected:
    void initialize() override { addChild(std::make_unique<engine::display::Quad>(600, 100, 0x334455)); }
    // Only drawing caused by the data flag is counted. The fixed size of 600 by 100 is what lets
    // the tests work out which row a touch hits.
    void draw() override {
        if (isInvalid(INVALIDATION_FLAG_DATA)) ++redraws;
        setSizeInternal(600, 100);
    }
    void onTouch(engine::display::TouchEvent&) override { ++taps; }
};

class KLListTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        taps = 0;
        propagatedTaps = 0;
    }
    KLList& makeList(int rows, float height = 960) {
        auto& list = stage->addChild(std::make_unique<KLList>());
        list.setSize(600, height);
        list.setItemRendererType<Row>();
        std::vector<engine::ui::ListItem> items;
        for (int i = 0; i < rows; ++i) items.push_back(std::make_shared<const int>(i));
        list.setDataProvider(std::make_shared<engine::ui::ListCollection>(std::move(items)));
        // Rows are made during validation, so they exist before the first touch of a test.
        list.validate();
        connection = list.addEventListener(engine::display::EventType::TOUCH, [](engine::core::Event& e) {
            (void)e;
            ++propagatedTaps;
        });
        return list;
    }
    void touch(TouchPhase phase, float x, float y, int id = 1) {
        stage->touch(id, phase, x, y);
        turn();
    }
    engine::core::Connection connection;
};

TEST_F(KLListTest, SidewaysDistanceDecidesTheTap) {
    struct Case {
        const char* what;
        std::vector<float> moves;  // stage x of each move after beginning at 100
        float endX;
        int taps;
    };
    // The two checks differ at ten pixels. While the finger moves, 10 is still forgiven and 11
    // spoils the tap for good; when it lifts, 10 is already too far. Moving to 110 and ending at
    // 101 is therefore a tap, and ending at 110 is not.
    const Case cases[] = {
        {"nine to the right", {104}, 109, 1},
        {"nine to the left", {}, 91, 1},
        {"exactly ten", {105}, 110, 0},
        {"eleven and back", {111}, 100, 0},
        {"ten while moving, back at the end", {110}, 101, 1},
    };
    // Three rows fill 300 of 960 pixels, so the list cannot scroll and the sideways distance alone
    // decides.
    makeList(3);
    for (const auto& c : cases) {
        taps = 0;
        touch(TouchPhase::BEGAN, 100, 50);
        for (float x : c.moves) touch(TouchPhase::MOVED, x, 50);
        touch(TouchPhase::ENDED, c.endX, 50);
        EXPECT_EQ(taps, c.taps) << c.what;
    }
}

TEST_F(KLListTest, ATapStopsTheEventAtTheRow) {
    makeList(3);
    touch(TouchPhase::BEGAN, 100, 50);
    // Read after the finger goes down, since that event may have reached the list and been
    // counted.
    const int before = propagatedTaps;
    touch(TouchPhase::ENDED, 105, 50);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(propagatedTaps, before);  // the ended touch never reached the list
}

TEST_F(KLListTest, ADragThatScrollsTheListIsNeverATap) {
    // 30 rows make 3000 pixels in a list of 960, so this drag of 300 scrolls. It keeps the same x,
    // so the sideways limit would have let it through as a tap.
    auto& list = makeList(30);
    engine::testing::drag(*stage, {100, 500}, {100, 200}, 10);
    turn();
    EXPECT_GT(list.verticalScrollPosition(), 0);
    EXPECT_EQ(taps, 0);
}

// The list cannot scroll, so a vertical drag is a tap only where the finger lifts on the row
// it was pressed on: dragged onto another row it taps neither.
TEST_F(KLListTest, AVerticalDragInAListThatFitsIsATapOnlyWhenItEndsOnItsRow) {
    makeList(3, 960);
    // From y 20 to 80 the finger stays on the first row, which covers 0 to 100, and x moves by 5
    // only. The second drag ends at 280, on the third row, and the count stays at 1.
    engine::testing::drag(*stage, {100, 20}, {105, 80}, 10);
    EXPECT_EQ(taps, 1);
    engine::testing::drag(*stage, {100, 20}, {105, 280}, 10);
    EXPECT_EQ(taps, 1);
}

TEST_F(KLListTest, OnlyTheEndOfTheFollowedTouchCounts) {
    makeList(3);
    touch(TouchPhase::BEGAN, 100, 50, 1);
    touch(TouchPhase::BEGAN, 120, 50, 2);  // the row now follows touch 2
    // Touch 1 ends on the row without moving, but the row has stopped following it, so only the
    // end of touch 2 taps.
    touch(TouchPhase::ENDED, 100, 50, 1);
    EXPECT_EQ(taps, 0);
    touch(TouchPhase::ENDED, 120, 50, 2);
    EXPECT_EQ(taps, 1);
}

TEST_F(KLListTest, SettingTheSameOwnerTwiceChangesNothing) {
    auto& list = makeList(1);
    auto* row = dynamic_cast<Row*>(list.rendererAt(0));
    ASSERT_NE(row, nullptr);
    row->validate();
    const int redraws = row->redraws;
    row->setOwner(&list);
    row->validate();
    EXPECT_EQ(row->redraws, redraws);
    // Leaving and returning are two changes of owner, but only one validation follows, so the data
    // is drawn once more.
    row->setOwner(nullptr);
    row->setOwner(&list);
    row->validate();
    EXPECT_EQ(row->redraws, redraws + 1);  // a new owner redraws the data
}

TEST_F(KLListTest, ScrollingToTheEndsOfAStrip) {
    auto& strip = stage->addChild(std::make_unique<KLList>());
    strip.setSize(600, 100);
    strip.setLayout(std::make_unique<engine::ui::HorizontalLayout>());
    strip.setItemRendererType<Row>();
    std::vector<engine::ui::ListItem> items;
    for (int i = 0; i < 5; ++i) items.push_back(std::make_shared<const int>(i));
    auto data = std::make_shared<engine::ui::ListCollection>(items);
    strip.setDataProvider(data);
    strip.srollToBottom();
    // In a horizontal layout "bottom" means the right end: 5 rows of 600 make 3000, less the
    // visible 600 leaves 2400. No turn or validation comes in between, so the call has to reckon
    // with the new data itself.
    EXPECT_FLOAT_EQ(strip.horizontalScrollPosition(), 2400);
    strip.srollToTop();
    EXPECT_FLOAT_EQ(strip.horizontalScrollPosition(), 0);
    // The strip shares this collection, so replacing its items changes the strip. One row of 600
    // fits exactly, and the range shrinks to 0.
    data->setItems({items[0]});  // fits: the end is the start
    strip.srollToBottom();
    EXPECT_FLOAT_EQ(strip.horizontalScrollPosition(), 0);
}

TEST_F(KLListTest, ARowGoneBeforeItsListScrollsHearsNothing) {
    auto& list = makeList(30);
    auto* row = list.viewOf(list.rendererAt(0));
    ASSERT_NE(row, nullptr);
    // The row is disposed behind the list's back and freed by the turn that follows. The scroll
    // after that must not call into it.
    row->removeFromParent(true);
    turn();
    list.setVerticalScrollPosition(300);  // the row's scroll subscription is gone with it
    turn();
    EXPECT_EQ(taps, 0);
}

TEST_F(KLListTest, DisposingTheListDisposesEveryRow) {
    auto& list = makeList(5);
    std::vector<engine::core::NodeRef<engine::ui::Control>> rows;
    for (auto* r : list.activeRenderers()) rows.emplace_back(list.viewOf(r));
    ASSERT_EQ(rows.size(), 5u);
    list.childrenFlatten();
    // Flattening the list's children reaches the rows themselves, which is checked while they are
    // still alive.
    for (auto& r : rows) EXPECT_TRUE(r->isFlattened());
    list.dispose();
    // Right after dispose() a row may be marked as disposed or already be gone; after the turn
    // below only gone is accepted.
    for (auto& r : rows) EXPECT_TRUE(!r.get() || r->disposed());
    turn();
    for (auto& r : rows) EXPECT_EQ(r.get(), nullptr);
}

}  // namespace
