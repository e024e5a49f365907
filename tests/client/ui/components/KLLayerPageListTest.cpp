/*
 * Checks a list of sideways pages that keeps only the current page and its neighbours built.
 * setQiYuCellInitState() and scrollToPageIndex() move that window: pages entering it run initUI(),
 * pages leaving it are stripped but stay in the list as cells. The test page counts its builds and
 * owns a texture, which makes rebuilding and freeing visible. Further tests cover swipes, the
 * order of cells, the sideways limit of a tap and disposal.
 */
#include "client/ui/components/KLLayerPageList.h"

#include "../UiFixture.h"
#include "client/ui/kit/Builder.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureSource.h"
#include "engine/display/TouchEvent.h"
#include "engine/testing/TouchHelpers.h"

namespace {

using client::ui::components::KLLayerPageList;
using client::ui::components::KLLayerPageListRender;
using engine::display::TouchPhase;

// A page with a picture of its own texture, freed when the page is stripped.
class Page : public KLLayerPageListRender {
public:
    Page() : KLLayerPageListRender(true) {}
    int builds = 0;
    int taps = 0;
    // Runs again whenever a stripped page comes back into the window, so the count tells a page
    // that stayed built from one that was rebuilt. The texture is made anew each time and not
    // shared between pages.
    void initUI() override {
        ++builds;
        addChild(std::make_unique<engine::display::Image>(engine::display::Texture::solid(0xff336699, 64, 64)));
    }
    // The picture is disposed with the children, which is what frees its texture. This comes
    // before the base call, while isCreate() still tells whether there is anything to remove; a
    // page that was never built skips it.
    void removeDisExceptData() override {
        if (isCreate()) removeChildren(0, -1, true);
        KLLayerPageListRender::removeDisExceptData();
    }

protected:
    void onTouch(engine::display::TouchEvent&) override { ++taps; }
};

class KLLayerPageListTest : public uitest::UiFixture {
protected:
    // addCell() returns null when it has taken the page, and hands back a page it refuses. Size
    // and cells come first, then page 0 is made current, which builds the first window; the turn
    // and the validation give scroller and pages their sizes before a test touches them.
    KLLayerPageList& makeList(int pages) {
        auto& list = stage->addChild(std::make_unique<KLLayerPageList>());
        list.setWidth(640);
        list.setHeight(960);
        for (int i = 0; i < pages; ++i) EXPECT_EQ(list.addCell(std::make_unique<Page>()), nullptr);
        list.setQiYuCellInitState(0);
        turn();
        engine::testing::validateAll(*stage);  // as the first frame's drawing does
        return list;
    }
    // Reads the window from the pages' own state. It reports index() and not the position in
    // cells(), and the two can differ after an insertion.
    static std::vector<int> built(const KLLayerPageList& list) {
        std::vector<int> out;
        for (auto* c : list.cells())
            if (c->isCreate()) out.push_back(c->index());
        return out;
    }
    // The cast is unchecked and holds because the lists in these tests are filled with Page
    // objects only.
    static Page& page(const KLLayerPageList& list, int i) { return *static_cast<Page*>(list.cells()[std::size_t(i)]); }
};

TEST_F(KLLayerPageListTest, TheWindowOfBuiltPagesFollowsThePage) {
    auto& list = makeList(5);
    // The steps run in this order on one list. Page -3 acts like page 0; page 7 lies past the end
    // and is not pulled back, so nothing stays built; page 2 then starts from an empty window.
    const std::pair<int, std::vector<int>> cases[] = {
        {-3, {0, 1}}, {4, {3, 4}}, {7, {}}, {2, {1, 2, 3}}, {3, {2, 3, 4}},
    };
    for (const auto& [p, expected] : cases) {
        list.setQiYuCellInitState(p);
        EXPECT_EQ(built(list), expected) << "page " << p;
    }
    // From 2 to 3 pages 2 and 3 stayed built: each was built once on the way.
    EXPECT_EQ(page(list, 3).builds, 2);  // at page 2 after page 7 stripped it, not again at 3
    EXPECT_EQ(page(list, 4).builds, 2);  // first at page 4, again at page 3
}

// Fitted into a box by the screen kit (a control's size), the list pages at that size: the
// scroller, every page and the jump to a page.
TEST_F(KLLayerPageListTest, AListFittedByTheKitPagesAtItsBox) {
    engine::core::Subscriptions subscriptions;
    const client::ui::kit::Builder screen(*stage, nullptr, subscriptions);
    // fit() gives the list its size from the box, 600 by 700, before the cells are added.
    auto& list = screen.fit(std::make_unique<KLLayerPageList>(), client::ui::kit::Box{0, 100, 600, 700});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list.addCell(std::make_unique<Page>()), nullptr);
    list.setQiYuCellInitState(0);
    turn();
    engine::testing::validateAll(*stage);
    EXPECT_FLOAT_EQ(list.scroller().cWidth(), 600);
    EXPECT_FLOAT_EQ(list.scroller().cHeight(), 700);
    ASSERT_TRUE(page(list, 1).clipRect().has_value());
    EXPECT_FLOAT_EQ(page(list, 1).clipRect()->width, 600);
    EXPECT_FLOAT_EQ(page(list, 1).clipRect()->height, 700);
    list.scrollToPageIndex(2);
    // Page 2 starts at two box widths, 2 * 600 = 1200. A list that still used the stage width
    // would land at 1280.
    EXPECT_FLOAT_EQ(list.scroller().horizontalScrollPosition(), 1200);
}

TEST_F(KLLayerPageListTest, ASwipeMovesTheWindowBeforeTellingTheScreen) {
    auto& list = makeList(5);
    std::vector<std::pair<int, std::vector<int>>> heard;
    // The window is copied inside the callback, so the test sees what was built at the moment the
    // screen was told and not what it became later.
    list.setOnScrollComplete([&](int p) { heard.emplace_back(p, built(list)); });
    engine::testing::drag(*stage, {400, 400}, {360, 400}, 20, 1, 10);  // a small slow move stays on page 0
    turns(30);
    EXPECT_TRUE(heard.empty());
    // 350 of 640 pixels to the left is enough to change the page, and the window around page 1 is
    // complete before the callback runs.
    engine::testing::drag(*stage, {500, 400}, {150, 400}, 30, 1, 10);
    turns(30);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().first, 1);
    EXPECT_EQ(heard.front().second, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list.scroller().horizontalScrollPosition(), 640);
    // A jump reports its page and moves the window at once; no turn is needed before the checks.
    list.scrollToPageIndex(4);
    EXPECT_EQ(heard.back().first, 4);
    EXPECT_EQ(built(list), (std::vector<int>{3, 4}));
}

TEST_F(KLLayerPageListTest, CellsJoinOnceAndLeaveUndisposed) {
    auto& list = makeList(2);
    auto extra = std::make_unique<Page>();
    // The reference is taken before the move, because the unique_ptr is empty afterwards while the
    // page lives on in the list.
    Page& third = *extra;
    EXPECT_EQ(list.addCellAt(std::move(extra), 2), nullptr);
    EXPECT_EQ(third.index(), 2);
    EXPECT_EQ(third.owner(), &list.scroller());
    ASSERT_TRUE(third.clipRect());
    EXPECT_FLOAT_EQ(third.clipRect()->width, 640);
    // Ownership comes back to the caller undisposed, so the same page can be added again below.
    auto back = list.removeCell(third);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(list.numCells(), 2);
    EXPECT_EQ(list.addCell(std::move(back)), nullptr);
    // A null page is ignored: the count stays at the three real cells.
    auto twice = list.addCell(nullptr);
    EXPECT_EQ(twice, nullptr);
    EXPECT_EQ(list.numCells(), 3);
    // A page the list never held. Removing it returns null and leaves the cells alone.
    Page stranger;
    EXPECT_EQ(list.removeCell(stranger), nullptr);
    EXPECT_EQ(list.numCells(), 3);
    auto front = std::make_unique<Page>();
    Page& first = *front;
    EXPECT_EQ(list.addCellAt(std::move(front), 0), nullptr);
    EXPECT_EQ(list.cells().front(), &first);
    EXPECT_EQ(first.index(), 0);
    EXPECT_EQ(list.cells()[1]->index(), 0);  // the others keep their numbers

    // This changes only the order of the scroller's children, that is, what is drawn on top.
    // Paging follows cells(), which stays as it was.
    list.setCellIndex(first, 99);  // out of range: the last place among the scroller's children
    auto& port = list.scroller().viewPort();
    EXPECT_EQ(port.getChildIndex(first), port.numChildren() - 1);
    EXPECT_EQ(list.cells().front(), &first);  // the page order stays
}

TEST_F(KLLayerPageListTest, ACellTapIsUnderEightPixelsSidewaysWithoutScrolling) {
    struct Case {
        const char* what;
        std::vector<float> moves;
        float endX;
        int taps;
    };
    // The limit is strict: 7 pixels is a tap and 8 is not. Having gone 11 away spoils the touch
    // for good, even when the finger returns to its starting x.
    const Case cases[] = {
        {"seven", {}, 107, 1},
        {"eight", {}, 108, 0},
        {"eleven and back", {111}, 100, 0},
    };
    auto& list = makeList(3);
    // The touches move right on the first page. Without elastic edges the scroller has nowhere to
    // go, so the finger's distance alone decides.
    list.scroller().setHasElasticEdges(false);
    Page& first = page(list, 0);
    for (const auto& c : cases) {
        first.taps = 0;
        stage->touch(1, TouchPhase::BEGAN, 100, 300);
        for (float x : c.moves) stage->touch(1, TouchPhase::MOVED, x, 300);
        stage->touch(1, TouchPhase::ENDED, c.endX, 300);
        turns(20);
        EXPECT_EQ(first.taps, c.taps) << c.what;
        list.scrollToPageIndex(0);
    }
    stage->touch(1, TouchPhase::BEGAN, 100, 300);
    // The finger does not move and the list is back on page 0 when it lifts, yet the tap is
    // dropped. Comparing only the start and end positions would miss this.
    list.scrollToPageIndex(1);
    list.scrollToPageIndex(0);
    stage->touch(1, TouchPhase::ENDED, 100, 300);
    EXPECT_EQ(first.taps, 0);  // the pages moved during the touch
}

TEST_F(KLLayerPageListTest, SwipingAcrossManyPagesKeepsThreeBuiltAndFreesTheRest) {
    // The baseline is taken before the list exists, so textures that other objects hold do not
    // count against the limit at the end.
    const std::size_t texturesBefore = engine::display::TextureSource::liveCount();
    auto& list = makeList(40);
    for (int p = 1; p < 40; ++p) {
        list.scrollToPageIndex(p);
        // Stripped pictures go at the end of a frame, so each step gets a turn. Without it the
        // freed textures would not show in the count.
        turn();
        EXPECT_LE(built(list).size(), 3u);
    }
    EXPECT_EQ(built(list), (std::vector<int>{38, 39}));
    // The pictures of stripped pages are gone once the frame has ended.
    EXPECT_LE(engine::display::TextureSource::liveCount(), texturesBefore + 3);
}

TEST_F(KLLayerPageListTest, DisposingTheListDisposesItsCells) {
    auto& list = makeList(3);
    engine::core::NodeRef<KLLayerPageListRender> first(list.cells()[0]);
    list.dispose();
    // Disposed nodes are freed when the frame ends; the reference turns null after that and not
    // right at dispose().
    turn();
    EXPECT_EQ(first.get(), nullptr);
}

}  // namespace
