/*
 * Feeds item sizes to the layouts and compares the rectangles, content sizes and visible ranges
 * they work out; no control or stage takes part. Index ranges are half open, the second number
 * being one past the last item.
 */
#include <gtest/gtest.h>

#include "engine/ui/LinearLayout.h"
#include "engine/ui/TiledLayout.h"

namespace engine::ui {
namespace {

TEST(LinearLayout, ArrangesWithGapPaddingAndAlignment) {
    VerticalLayout v;
    v.gap = 10;
    v.padding = {5, 0, 5, 20};
    v.crossAlign = Align::Center;
    std::vector<LayoutRect> out;
    const Size items[] = {{100, 40}, {60, 20}};
    const Size content = v.arrange(items, {300, 500}, out);
    ASSERT_EQ(out.size(), 2u);
    // The left padding of 20 leaves 280 to centre in: (280 - 100) / 2 + 20 = 110. The second item
    // starts at 5 + 40 + 10 = 55.
    EXPECT_EQ(out[0], (LayoutRect{110, 5, 100, 40}));
    EXPECT_EQ(out[1], (LayoutRect{130, 55, 60, 20}));
    EXPECT_EQ(content, (Size{120, 80}));

    HorizontalLayout h;
    h.gap = 4;
    h.mainAlign = Align::End;
    h.crossAlign = Align::Justify;
    h.arrange(items, {300, 50}, out);
    // The row is 100 + 4 + 60 = 164 long, so aligning to the end starts it at 300 - 164 = 136;
    // Justify stretches both heights to 50.
    EXPECT_EQ(out[0], (LayoutRect{136, 0, 100, 50}));
    EXPECT_EQ(out[1], (LayoutRect{240, 0, 60, 50}));
}

TEST(LinearLayout, UniformItemsAgreeWithArrangeAndFindTheVisibleOnes) {
    VerticalLayout v;
    v.gap = 2;
    v.padding.top = 10;
    const Size item{200, 48};
    std::vector<Size> sizes(100, item);
    std::vector<LayoutRect> out;
    const Size content = v.arrange(sizes, {200, 400}, out);
    EXPECT_EQ(content, v.contentSize(100, item, {200, 400}));
    for (std::size_t i : {0u, 1u, 57u, 99u}) EXPECT_EQ(out[i], v.itemBounds(i, 100, item, {200, 400}));

    // Item i starts at 10 + 50 * i. A view of 400 from the top ends before item 8 at 410; from 510
    // it ends exactly where item 18 starts, which is left out.
    EXPECT_EQ(v.visibleRange(100, item, {200, 400}, 0, 0), (IndexRange{0, 8}));
    EXPECT_EQ(v.visibleRange(100, item, {200, 400}, 0, 510), (IndexRange{10, 18}));
    EXPECT_EQ(v.visibleRange(100, item, {200, 400}, 0, -200), (IndexRange{0, 4})) << "pulled past the top";
    EXPECT_EQ(v.visibleRange(100, item, {200, 400}, 0, 99999), (IndexRange{100, 100}));
    EXPECT_EQ(v.visibleRange(0, item, {200, 400}, 0, 0), (IndexRange{0, 0}));
}

TEST(TiledLayout, RowsPagingHorizontallyFillPagesOfWholeTiles) {
    TiledRowsLayout t;
    t.paging = TiledLayout::Paging::Horizontal;
    t.horizontalGap = 10;
    t.verticalGap = 10;
    t.horizontalAlign = Align::Center;
    const Size item{100, 100};
    const Size viewport{440, 300};  // 4 across (430 wide), 2 down per page
    EXPECT_EQ(t.tilesPerLine(item, viewport), 4u);
    EXPECT_EQ(t.tilesPerPage(item, viewport), 8u);
    EXPECT_EQ(t.itemBounds(0, 20, item, viewport), (LayoutRect{5, 0, 100, 100}));
    EXPECT_EQ(t.itemBounds(5, 20, item, viewport), (LayoutRect{115, 110, 100, 100}));
    // A page holds 8, so item 9 is the second tile of the second page: one viewport to the right,
    // plus 5 + 110.
    EXPECT_EQ(t.itemBounds(9, 20, item, viewport), (LayoutRect{440 + 115, 0, 100, 100}));
    EXPECT_EQ(t.contentSize(20, item, viewport), (Size{3 * 440, 300}));
    EXPECT_EQ(t.visibleRange(20, item, viewport, 440, 0), (IndexRange{8, 16}));
    // 600 to 1040 touches the second and third pages, and the end stops at the 20 items there are,
    // not at 24.
    EXPECT_EQ(t.visibleRange(20, item, viewport, 600, 0), (IndexRange{8, 20}));
}

TEST(TiledLayout, RowsAndColumnsWithoutPaging) {
    TiledRowsLayout rows;
    const Size item{50, 30};
    EXPECT_EQ(rows.itemBounds(7, 10, item, {200, 100}), (LayoutRect{150, 30, 50, 30}));
    EXPECT_EQ(rows.contentSize(10, item, {200, 100}), (Size{200, 90}));
    // 45 to 145 cuts rows 1 to 4, four tiles each.
    EXPECT_EQ(rows.visibleRange(100, item, {200, 100}, 0, 45), (IndexRange{4, 20}));

    TiledColumnsLayout cols;
    EXPECT_EQ(cols.itemBounds(4, 10, item, {200, 100}), (LayoutRect{50, 30, 50, 30}));
    EXPECT_EQ(cols.contentSize(10, item, {200, 100}), (Size{200, 90}));
    // Three tiles fit down a column, and 120 to 320 cuts columns 2 to 6.
    EXPECT_EQ(cols.visibleRange(100, item, {200, 100}, 120, 0), (IndexRange{6, 21}));
}

}  // namespace
}  // namespace engine::ui
