/*
 * Drives a List of 10000 rows and checks that a small set of renderers is moved from row to row as
 * it scrolls, each with the right item, index and place. The fixture fills the list and runs one
 * frame, so renderers stand before a test begins; after scrolling or changing the collection or
 * layout, the tests run a frame before they read them. Further tests use another row class, scaled
 * rows and tiled pages.
 */
#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/List.h"
#include "engine/ui/TiledLayout.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {
namespace {

struct Row {
    int id;
};

// A row renderer that shows nothing but remembers what it was given.
class RowRenderer : public ItemRenderer {
public:
    int drawnId = -1;
    int drawnIndex = -1;

protected:
    void initialize() override { addChild(std::make_unique<display::Quad>(640, 80)); }
    void draw() override {
        // Recorded while drawing, so a renderer that was given a new row but not drawn again is
        // found out by its old id.
        if (auto row = dataAs<Row>()) drawnId = row->id;
        drawnIndex = index();
        setSizeInternal(640, 80);
    }
};

// Each call makes new items, and the tests compare items by pointer: a Row with the same id from
// another call is a different item.
std::vector<ListItem> rows(int count, int firstId = 0) {
    std::vector<ListItem> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(std::make_shared<const Row>(Row{firstId + i}));
    return out;
}

class ListTest : public UiFixture {
protected:
    ListTest() : list(add(std::make_unique<List>())) {
        list.setSize(640, 800);
        list.setItemRendererFactory([] { return std::make_unique<RowRenderer>(); });
        data = std::make_shared<ListCollection>(rows(10000));
        list.setDataProvider(data);
        subs += list.addEventListener(UiEventType::CHANGE, [this](core::Event&) { ++changes; });
        frames(1);
    }

    // Every shown renderer has the data and index of the row it stands on.
    void expectRenderersMatchRows() {
        std::set<int> indexes;
        for (IListItemRenderer* r : list.activeRenderers()) {
            auto* rr = dynamic_cast<RowRenderer*>(r);
            // A failed ASSERT leaves only this helper; the calling test goes on after the call.
            ASSERT_NE(rr, nullptr);
            auto row = rr->dataAs<Row>();
            ASSERT_TRUE(row);
            EXPECT_EQ(row.get(), data->getItemAt(static_cast<std::size_t>(r->index())).get());
            EXPECT_EQ(r->owner(), &list);
            EXPECT_EQ(list.viewOf(r), rr);
            EXPECT_FLOAT_EQ(rr->y(), static_cast<float>(r->index()) * 80);
            EXPECT_EQ(rr->drawnIndex, r->index());
            EXPECT_EQ(rr->drawnId, row->id);
            indexes.insert(r->index());
        }
        // Two renderers on one row would add the same index once and leave the set smaller than
        // the count.
        EXPECT_EQ(indexes.size(), list.activeRendererCount()) << "one renderer per row";
    }

    List& list;
    std::shared_ptr<ListCollection> data;
    int changes = 0;
    // Holds the listener that counts into changes; declared last, it is destroyed before that
    // counter.
    core::Subscriptions subs;
};

TEST_F(ListTest, OnlyTheVisibleRowsHaveRenderers) {
    EXPECT_EQ(list.typicalItemSize(), (Size{640, 80}));
    // 800 / 80 = 10 rows fit exactly; a position between rows shows parts of two and needs an
    // 11th.
    EXPECT_EQ(list.activeRendererCount(), 10u);
    EXPECT_LE(list.viewPort().numChildren(), 12);
    EXPECT_FLOAT_EQ(list.maxVerticalScrollPosition(), 10000 * 80 - 800);
    expectRenderersMatchRows();
}

TEST_F(ListTest, ScrollingRecyclesRenderersAndKeepsDataAndIndexRight) {
    const std::size_t created = list.renderersCreated();
    // 40 cuts the first and last rows shown, 400000 shares no row with the position before it,
    // 799200 is the very end, and 5 jumps all the way back.
    for (float y : {40.0f, 1234.0f, 400000.0f, 799200.0f, 5.0f}) {
        list.setVerticalScrollPosition(y);
        frames(1);
        expectRenderersMatchRows();
        EXPECT_LE(list.activeRendererCount(), 11u);
    }
    list.scrollToDisplayIndex(5000);
    frames(1);
    ASSERT_NE(list.rendererAt(5000), nullptr);
    EXPECT_FLOAT_EQ(list.verticalScrollPosition(), 5000 * 80);
    testing::drag(stage, {320, 800}, {320, 100}, 20);
    frames(120);
    expectRenderersMatchRows();
    // The count was taken after the first frame, with ten rows shown; after all the jumps and the
    // drag at most two more may have been made.
    EXPECT_LE(list.renderersCreated(), created + 2) << "renderers are reused, not made anew";
}

TEST_F(ListTest, TapSelectsAndSelectionSurvivesARefreshWhereTheItemStays) {
    // Shows rows 10 to 19, so positions 12 and 15 both have a renderer before and after the three
    // new rows come in.
    list.setVerticalScrollPosition(800);
    frames(1);
    IListItemRenderer* r = list.rendererAt(12);
    ASSERT_NE(r, nullptr);
    testing::tap(stage, *list.viewOf(r));
    EXPECT_EQ(list.selectedIndex(), 12);
    EXPECT_TRUE(r->isSelected());
    EXPECT_EQ(changes, 1);
    const ListItem chosen = list.selectedItem();

    // New rows in front: the chosen row moves down by three.
    std::vector<ListItem> refreshed = rows(3, -3);
    // The old items are copied by pointer, so the list can find the chosen one again, at 12 + 3 =
    // 15.
    refreshed.insert(refreshed.end(), data->items().begin(), data->items().end());
    data->setItems(refreshed);
    frames(1);
    EXPECT_EQ(list.selectedIndex(), 15);
    EXPECT_EQ(list.selectedItem(), chosen);
    ASSERT_NE(list.rendererAt(15), nullptr);
    EXPECT_TRUE(list.rendererAt(15)->isSelected());
    EXPECT_FALSE(list.rendererAt(12)->isSelected());
    expectRenderersMatchRows();

    // The chosen row gone: nothing is selected.
    data->setItems(rows(50, 100));
    frames(1);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(list.selectedItem(), nullptr);
    EXPECT_GE(changes, 3);
}

TEST_F(ListTest, ADragIsNoSelection) {
    ASSERT_NE(list.rendererAt(3), nullptr);
    // Starts on row 3, which spans 240 to 320, and moves 100 up; the travel is what keeps the
    // touch from counting as a tap.
    testing::drag(stage, {320, 280}, {320, 180}, 5);
    EXPECT_EQ(list.selectedIndex(), -1);
}

// A row class of its own, on any control: it implements the row contract itself and
// reports its height through cHeight, and selects nothing on a tap.
class StripCell : public Control, public IListItemRenderer {
public:
    const ListItem& data() const override { return data_; }
    void setData(const ListItem& d) override { data_ = d; }
    int index() const override { return index_; }
    void setIndex(int i) override { index_ = i; }
    List* owner() const override { return owner_; }
    void setOwner(List* o) override {
        // Setting the same owner again is not counted; taking it away and giving it back would be.
        if (o != owner_) ++ownerChanges;
        owner_ = o;
    }
    bool isSelected() const override { return false; }
    void setSelected(bool) override {}
    float cHeight() const override { return 120; }
    float cWidth() const override { return 90; }
    int ownerChanges = 0;

private:
    ListItem data_;
    int index_ = -1;
    List* owner_ = nullptr;
};

TEST_F(ListTest, RowsOfAnyControlClassThatKeepsTheContract) {
    auto& strip = add(std::make_unique<List>());
    strip.setSize(640, 120);
    strip.setLayout(std::make_unique<HorizontalLayout>());
    strip.setItemRendererType<StripCell>();
    strip.setDataProvider(std::make_shared<ListCollection>(rows(30)));
    frames(1);
    EXPECT_EQ(strip.typicalItemSize(), (Size{90, 120}));
    // 640 / 90 is a little over 7, so an eighth row is partly shown. At the far end, 2060, rows 22
    // to 29 stand.
    EXPECT_EQ(strip.activeRendererCount(), 8u);
    EXPECT_FLOAT_EQ(strip.maxHorizontalScrollPosition(), 30 * 90 - 640);
    strip.setHorizontalScrollPosition(strip.maxHorizontalScrollPosition());
    frames(1);
    ASSERT_NE(strip.rendererAt(29), nullptr);
    EXPECT_EQ(strip.rendererAt(29)->owner(), &strip);
    EXPECT_EQ(dynamic_cast<StripCell*>(strip.rendererAt(29))->ownerChanges, 1) << "the owner is set once";
    testing::tap(stage, *strip.viewOf(strip.rendererAt(29)));
    EXPECT_EQ(strip.selectedIndex(), -1) << "such rows decide for themselves what a tap does";
}

// A row drawn at half its own size, as rows scaled to the layout are.
class HalfScaleRow : public RowRenderer {
public:
    HalfScaleRow() { setScale(0.5f); }
};

TEST_F(ListTest, ScaledRowsAreSizedAsDrawn) {
    auto& scaled = add(std::make_unique<List>());
    scaled.setSize(640, 400);
    scaled.setItemRendererFactory([] { return std::make_unique<HalfScaleRow>(); });
    scaled.setDataProvider(std::make_shared<ListCollection>(rows(30)));
    frames(1);
    // 640 by 80 at half scale is 320 by 40. The list stretches each row to 640 as drawn, while the
    // height and the step between rows stay 40.
    EXPECT_EQ(scaled.typicalItemSize(), (Size{320, 40}));
    for (IListItemRenderer* r : scaled.activeRenderers()) {
        const Control* view = scaled.viewOf(r);
        EXPECT_FLOAT_EQ(view->cWidth(), 640) << "stretched across the list";
        EXPECT_FLOAT_EQ(view->cHeight(), 40) << r->index();
        EXPECT_FLOAT_EQ(view->y(), static_cast<float>(r->index()) * 40);
    }
}

TEST_F(ListTest, TiledRowsPagingHorizontallyShowOnlyTheCurrentPages) {
    auto layout = std::make_unique<TiledRowsLayout>();
    layout->paging = TiledLayout::Paging::Horizontal;
    list.setLayout(std::move(layout));
    // RowRenderer reports 640 by 80, so the tile size has to be given here.
    list.setTypicalItemSize({160, 200});  // 4 across, 4 down: 16 a page
    list.setHorizontalScrollPolicy(ScrollPolicy::ON);
    list.setSnapToPages(true);
    data->setItems(rows(100));
    frames(1);
    // 100 / 16 rounds up to 7 pages. Row 40 is on page 2, which begins with row 32 at x 1280.
    EXPECT_EQ(list.horizontalPageCount(), 7);
    EXPECT_EQ(list.activeRendererCount(), 16u);
    list.scrollToDisplayIndex(40);
    frames(1);
    EXPECT_EQ(list.horizontalPageIndex(), 2);
    ASSERT_NE(list.rendererAt(40), nullptr);
    EXPECT_EQ(list.viewOf(list.rendererAt(32))->x(), 2 * 640);
}

TEST(ListCollectionTest, AnIndexPastTheEndHasNoItem) {
    ListCollection data(rows(2));
    EXPECT_TRUE(data.getItemAt(1));
    // Past the end means a null item, not an error; an emptied collection answers the same at 0.
    EXPECT_EQ(data.getItemAt(2), nullptr);
    data.removeAll();
    EXPECT_EQ(data.getItemAt(0), nullptr);
}

}  // namespace
}  // namespace engine::ui
