#include <gtest/gtest.h>

#include <set>

#include "UiFixture.h"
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
        if (auto row = dataAs<Row>()) drawnId = row->id;
        drawnIndex = index();
        setSizeInternal(640, 80);
    }
};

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
        for (ItemRenderer* r : list.activeRenderers()) {
            auto row = r->dataAs<Row>();
            ASSERT_TRUE(row);
            EXPECT_EQ(row.get(), data->getItemAt(static_cast<std::size_t>(r->index())).get());
            EXPECT_EQ(r->owner(), &list);
            EXPECT_FLOAT_EQ(r->y(), static_cast<float>(r->index()) * 80);
            auto* rr = static_cast<RowRenderer*>(r);
            EXPECT_EQ(rr->drawnIndex, r->index());
            EXPECT_EQ(rr->drawnId, row->id);
            indexes.insert(r->index());
        }
        EXPECT_EQ(indexes.size(), list.activeRendererCount()) << "one renderer per row";
    }

    List& list;
    std::shared_ptr<ListCollection> data;
    int changes = 0;
    core::Subscriptions subs;
};

TEST_F(ListTest, OnlyTheVisibleRowsHaveRenderers) {
    EXPECT_EQ(list.typicalItemSize(), (Size{640, 80}));
    EXPECT_EQ(list.activeRendererCount(), 10u);
    EXPECT_LE(list.viewPort().numChildren(), 12);
    EXPECT_FLOAT_EQ(list.maxVerticalScrollPosition(), 10000 * 80 - 800);
    expectRenderersMatchRows();
}

TEST_F(ListTest, ScrollingRecyclesRenderersAndKeepsDataAndIndexRight) {
    const std::size_t created = list.renderersCreated();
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
    EXPECT_LE(list.renderersCreated(), created + 2) << "renderers are reused, not made anew";
}

TEST_F(ListTest, TapSelectsAndSelectionSurvivesARefreshWhereTheItemStays) {
    list.setVerticalScrollPosition(800);
    frames(1);
    ItemRenderer* r = list.rendererAt(12);
    ASSERT_NE(r, nullptr);
    testing::tap(stage, *r);
    EXPECT_EQ(list.selectedIndex(), 12);
    EXPECT_TRUE(r->isSelected());
    EXPECT_EQ(changes, 1);
    const ListItem chosen = list.selectedItem();

    // New rows in front: the chosen row moves down by three.
    std::vector<ListItem> refreshed = rows(3, -3);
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
    ItemRenderer* r = list.rendererAt(3);
    ASSERT_NE(r, nullptr);
    testing::drag(stage, {320, 280}, {320, 180}, 5);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(ListTest, TiledRowsPagingHorizontallyShowOnlyTheCurrentPages) {
    auto layout = std::make_unique<TiledRowsLayout>();
    layout->paging = TiledLayout::Paging::Horizontal;
    list.setLayout(std::move(layout));
    list.setTypicalItemSize({160, 200});  // 4 across, 4 down: 16 a page
    list.setHorizontalScrollPolicy(ScrollPolicy::ON);
    list.setSnapToPages(true);
    data->setItems(rows(100));
    frames(1);
    EXPECT_EQ(list.horizontalPageCount(), 7);
    EXPECT_EQ(list.activeRendererCount(), 16u);
    list.scrollToDisplayIndex(40);
    frames(1);
    EXPECT_EQ(list.horizontalPageIndex(), 2);
    ASSERT_NE(list.rendererAt(40), nullptr);
    EXPECT_EQ(list.rendererAt(32)->x(), 2 * 640);
}

}  // namespace
}  // namespace engine::ui
