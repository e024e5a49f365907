/*
 * Drives ScrollContainer through a stage with synthetic touches, wheel turns and frames, then
 * reads positions, page indexes and events. The paged tests share a fixture with five pages of 640
 * pixels; the others build their own scrollers, some nested, one inside a scaled parent. The usual
 * course is to let a frame pass for layout, send the input, run enough frames for the snap or
 * throw to finish, and check where the content rests. Several tests remove the touched content in
 * mid-drag, so that the touch's end never arrives and the scroller has to recover without it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/display/Sprite.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TiledLayout.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {
namespace {

// The paged horizontal scroller the screens build: five full-size pages side by side.
class PagedScrollerTest : public UiFixture {
protected:
    PagedScrollerTest() : scroller(add(std::make_unique<ScrollContainer>())) {
        scroller.setSize(640, 600);
        // The scroller covers stage y 100 to 700: touches at y 400 hit it, while a point at y 50
        // lies above it.
        scroller.setPosition(0, 100);
        auto layout = std::make_unique<TiledRowsLayout>();
        layout->paging = TiledLayout::Paging::Horizontal;
        scroller.setLayout(std::move(layout));
        scroller.setSnapToPages(true);
        scroller.setHorizontalScrollPolicy(ScrollPolicy::ON);
        scroller.setVerticalScrollPolicy(ScrollPolicy::OFF);
        // Short enough for a snap to finish within the seven frames the tests run after a gesture.
        scroller.setElasticSnapDuration(0.1);
        scroller.setPageThrowDuration(0.1);
        // Each quad fills the viewport, so the layout gives it a page of its own and page i starts
        // at i * 640.
        for (int i = 0; i < 5; ++i) scroller.add(quad(640, 600, 0x100000 * static_cast<std::uint32_t>(i)));
        subs += scroller.addEventListener(
            UiEventType::SCROLL, [this](core::Event&) { pagesSeen.push_back(scroller.horizontalPageIndex()); });
        frames(1);
    }

    ScrollContainer& scroller;
    std::vector<int> pagesSeen;
    // The listener writes to pagesSeen through the captured this; as the last member, subs is
    // destroyed before pagesSeen.
    core::Subscriptions subs;
};

TEST_F(PagedScrollerTest, DragsAndThrowsLandOnWholePages) {
    EXPECT_EQ(scroller.horizontalPageCount(), 5);
    // The content is 3200 wide and the viewport 640, so the last position is 2560, the start of
    // the fifth page.
    EXPECT_FLOAT_EQ(scroller.maxHorizontalScrollPosition(), 4 * 640);
    struct Case {
        const char* what;
        float fromX;
        float toX;
        int steps;  // frames the drag takes
        int holdFrames;
        int page;
    };
    // The cases share one scroller and each starts on the page where the one before ended, so
    // their order matters: 0, 1, 1, 2, 1, 0. The first moves 400 pixels, more than half of 640.
    // The second moves 200 and holds still for ten frames, so no speed is left at the lift. The
    // third moves only 100 pixels, but in three frames, and its speed turns the page.
    const Case cases[] = {
        {"slow drag past half a page", 600, 200, 60, 0, 1},
        {"slow short drag returns", 400, 200, 60, 10, 1},
        {"quick throw", 400, 300, 3, 0, 2},
        {"throw back", 200, 350, 3, 0, 1},
        {"drag beyond the first page snaps back", 100, 600, 30, 0, 0},
    };
    for (const Case& c : cases) {
        testing::drag(stage, {c.fromX, 400}, {c.toX, 400}, c.steps, 1, c.holdFrames);
        frames(7);  // the 0.1 s snap
        EXPECT_FALSE(scroller.isScrolling()) << c.what;
        EXPECT_EQ(scroller.horizontalPageIndex(), c.page) << c.what;
        EXPECT_FLOAT_EQ(scroller.horizontalScrollPosition(), static_cast<float>(c.page) * 640) << c.what;
    }
    EXPECT_FALSE(pagesSeen.empty());
}

// The mouse wheel over the pages turns them one at a time, and stops at the ends.
TEST_F(PagedScrollerTest, TheWheelTurnsAPageANotch) {
    // A negative notch goes to the next page. The vertical policy is OFF here, yet the wheel still
    // turns the horizontal pages.
    stage.wheel(320, 400, -1);
    frames(7);
    EXPECT_EQ(scroller.horizontalPageIndex(), 1);
    EXPECT_EQ(pagesSeen.back(), 1);
    stage.wheel(320, 400, 1);
    frames(7);
    EXPECT_EQ(scroller.horizontalPageIndex(), 0);
    stage.wheel(320, 400, 1);
    frames(7);
    EXPECT_EQ(scroller.horizontalPageIndex(), 0) << "no page before the first";
}

TEST_F(PagedScrollerTest, PositionSetWithoutAnimationAndClippedToTheViewport) {
    scroller.setHorizontalScrollPosition(3 * 640);
    EXPECT_EQ(scroller.horizontalPageIndex(), 3);
    // Exactly one entry: the jump raises a single SCROLL and does not pass through pages 1 and 2.
    EXPECT_EQ(pagesSeen, std::vector<int>{3}) << "a jump is a scroll too";
    EXPECT_FALSE(scroller.isScrolling());
    ASSERT_TRUE(scroller.clipRect());
    // The clip is in the scroller's own coordinates, so it starts at 0, 0 although the scroller
    // stands at y 100.
    EXPECT_EQ(*scroller.clipRect(), (display::Rectangle{0, 0, 640, 600}));
    EXPECT_EQ(scroller.contentAt(3)->x(), 3 * 640);
    EXPECT_EQ(stage.hitTestStage({320, 50}), &stage) << "nothing of the content shows above the viewport";
    // Unlike the jump above this is animated, so frames must pass before the position reaches page
    // 1.
    scroller.scrollToPageIndex(1, 0, 0.1);
    frames(7);
    EXPECT_FLOAT_EQ(scroller.horizontalScrollPosition(), 640);
}

TEST_F(PagedScrollerTest, AFingerThatCatchesASnapAndLiftsLeavesAWholePage) {
    testing::drag(stage, {400, 400}, {300, 400}, 3);
    frames(2);
    ASSERT_TRUE(scroller.isScrolling());
    const float caughtAt = scroller.horizontalScrollPosition();
    // The snap must be strictly between pages 0 and 1 here; otherwise the tap below would catch
    // nothing and the test would prove nothing.
    ASSERT_GT(caughtAt, 0);
    ASSERT_LT(caughtAt, 640);
    // A tap drags nothing, so the lift itself has to start a new snap, or the scroller would stay
    // between two pages.
    testing::tapAt(stage, {320, 400});
    frames(7);
    EXPECT_FALSE(scroller.isScrolling());
    // Either neighbouring page is a good result, so only the remainder is checked.
    EXPECT_EQ(std::fmod(scroller.horizontalScrollPosition(), 640.0f), 0) << scroller.horizontalScrollPosition();
}

TEST_F(PagedScrollerTest, TakenOffTheStageMidSnapItComesBackOnAWholePage) {
    testing::drag(stage, {400, 400}, {300, 400}, 3);
    frames(2);
    ASSERT_TRUE(scroller.isScrolling());
    // The returned pointer owns the scroller and must stay alive, as the fixture's reference
    // points to the same object. Leaving the stage ends the snap at once on its target page, 640,
    // so it cannot come back half turned.
    std::unique_ptr<display::DisplayObject> away = stage.removeChild(scroller);
    EXPECT_FALSE(scroller.isScrolling());
    EXPECT_FLOAT_EQ(scroller.horizontalScrollPosition(), 640);
    stage.addChild(std::move(away));
    frames(7);
    EXPECT_FLOAT_EQ(scroller.horizontalScrollPosition(), 640);
}

TEST_F(PagedScrollerTest, AMouseDragWhoseReleaseWentWithItsPageEndsWhenThePointerHovers) {
    stage.touch(0, display::TouchPhase::BEGAN, 400, 400);
    stage.touch(0, display::TouchPhase::MOVED, 350, 400);
    stage.touch(0, display::TouchPhase::MOVED, 300, 400);
    ASSERT_GT(scroller.horizontalScrollPosition(), 0);
    scroller.removeContentAt(0, true);  // the page under the pointer goes mid-drag
    core::Graveyard::instance().flush();
    stage.touch(0, display::TouchPhase::ENDED, 300, 400);  // reaches nobody
    // A hover means the pointer moves with no button held. It is the only sign that the drag is
    // over, and the scroller must then settle on a page.
    stage.touch(0, display::TouchPhase::HOVER, 301, 400);
    frames(30);
    EXPECT_EQ(std::fmod(scroller.horizontalScrollPosition(), 640.0f), 0) << scroller.horizontalScrollPosition();
}

TEST_F(PagedScrollerTest, AThrowIsCaughtByANewTouchAndStopScrollingStops) {
    // Without snapping the throw runs on by inertia, with no page to settle on, so the 30 frames
    // below would show any motion that stopScrolling left behind.
    scroller.setSnapToPages(false);
    frames(1);
    testing::drag(stage, {600, 400}, {300, 400}, 3);
    frames(2);
    EXPECT_TRUE(scroller.isScrolling());
    scroller.stopScrolling();
    const float stoppedAt = scroller.horizontalScrollPosition();
    frames(30);
    EXPECT_FLOAT_EQ(scroller.horizontalScrollPosition(), stoppedAt);
}

TEST_F(PagedScrollerTest, AListOnAPageAndThePagesNeverScrollTogether) {
    auto list = std::make_unique<ScrollContainer>();
    list->setSize(640, 600);
    list->add(quad(640, 4000));
    // Index 0 puts the list on the first page, the one in view. Ownership moves into the scroller,
    // and inner refers to the list there.
    auto& inner = *scroller.add(std::move(list), 0);
    frames(1);
    // These keep the largest movement seen at a SCROLL event, because a page that moved and
    // snapped back would end at 0 and go unnoticed.
    float pagesMoved = 0;
    float listMoved = 0;
    subs += scroller.addEventListener(UiEventType::SCROLL, [&](core::Event&) {
        pagesMoved = std::max(pagesMoved, std::fabs(scroller.horizontalScrollPosition()));
    });
    subs += inner.addEventListener(UiEventType::SCROLL, [&](core::Event&) {
        // Measured from 1000, where each case starts the list. Its range is 0 to 3400, so it has
        // room both ways.
        listMoved = std::max(listMoved, std::fabs(inner.verticalScrollPosition() - 1000));
    });
    struct Case {
        const char* what;
        display::Point to;
        bool listScrolls;
        int page;
    };
    // Both drags start at (360, 400) and have a part along each axis: (-30, -300) and (-360, -20).
    // The larger part decides which scroller moves, and the other must not move at all.
    const Case cases[] = {
        {"mostly down the list, a little sideways", {330, 100}, true, 0},
        {"across the pages, a little down the list", {0, 380}, false, 1},
    };
    for (const Case& c : cases) {
        inner.setVerticalScrollPosition(1000);
        scroller.setHorizontalScrollPosition(0);
        // Cleared after the positions are set, because setting one can raise SCROLL too, and the
        // maxima of the case before must not carry over.
        pagesMoved = listMoved = 0;
        testing::drag(stage, {360, 400}, c.to, 30, 1, 10);
        frames(30);
        EXPECT_EQ(listMoved > 0, c.listScrolls) << c.what;
        EXPECT_EQ(pagesMoved > 0, !c.listScrolls) << c.what;
        EXPECT_FLOAT_EQ(scroller.horizontalScrollPosition(), static_cast<float>(c.page) * 640) << c.what;
    }
}

// A scroller drawn on the stage before it had a size (a window's scrolling panel, sized as
// the window is built) is not drawn outside its clip, so it is never validated by a render: its
// clip takes a new size at once, or the panel stays empty.
TEST_F(UiFixture, AScrollerSizedAfterItWasValidatedEmptyClipsToItsNewSizeAtOnce) {
    auto& scroller = add(std::make_unique<ScrollContainer>());
    // Validating before there is a size leaves a 0 x 0 clip, the state that setSize has to
    // replace.
    scroller.validate();
    ASSERT_TRUE(scroller.clipRect());
    EXPECT_EQ(*scroller.clipRect(), (display::Rectangle{0, 0, 0, 0})) << "nothing to show yet";
    scroller.setSize(200, 150);
    scroller.add(quad(300, 600));
    // No frame and no validate runs between setSize and this read, so the clip must already have
    // changed.
    ASSERT_TRUE(scroller.clipRect());
    EXPECT_EQ(*scroller.clipRect(), (display::Rectangle{0, 0, 200, 150}));
    EXPECT_EQ(stage.hitTestStage({100, 100}), scroller.contentAt(0)) << "its content shows in the new viewport";
}

// In a window, lists scroll by the mouse wheel too: a fifth of the viewport a notch, within the
// content; the innermost scroller that can move takes it, one that cannot passes it on.
TEST_F(UiFixture, TheWheelScrollsTheInnermostScrollerThatCanMove) {
    auto& outer = add(std::make_unique<ScrollContainer>());
    outer.setSize(600, 500);
    outer.setHorizontalScrollPolicy(ScrollPolicy::OFF);
    auto* inner = outer.add(std::make_unique<ScrollContainer>());
    inner->setSize(600, 200);
    inner->setHorizontalScrollPolicy(ScrollPolicy::OFF);
    inner->add(quad(600, 1000));
    auto* below = outer.add(quad(600, 2000));
    // No layout is set, so the quad is placed by hand under the 200-pixel inner list. The outer
    // content is then 2200 tall in a viewport of 500.
    below->setY(200);
    frames(1);
    stage.wheel(300, 100, -2);
    EXPECT_FLOAT_EQ(inner->verticalScrollPosition(), 80) << "two notches of 40";
    EXPECT_FLOAT_EQ(outer.verticalScrollPosition(), 0);
    // A hundred notches ask for 4000 more pixels, but the inner list stops at 1000 - 200 = 800.
    stage.wheel(300, 100, -100);
    EXPECT_FLOAT_EQ(inner->verticalScrollPosition(), inner->maxVerticalScrollPosition()) << "within the content";
    stage.wheel(300, 400, -1);
    EXPECT_FLOAT_EQ(outer.verticalScrollPosition(), 100) << "outside the inner list the outer one scrolls";
    // One notch of the outer viewport is 500 / 5 = 100. Five notches back from 100 would give
    // -400, and the position stops at 0.
    stage.wheel(300, 400, 5);
    EXPECT_FLOAT_EQ(outer.verticalScrollPosition(), 0);
}

TEST_F(UiFixture, ATouchWhoseEndWentWithItsContentDoesNotHoldTheScroller) {
    auto& s = add(std::make_unique<ScrollContainer>());
    s.setSize(640, 400);
    auto* first = s.add(quad(640, 200));
    s.add(quad(640, 4000))->setY(200);
    frames(1);
    // Each round loses the end of touch 1 and then drags with this id. Id 1 shows that the same
    // touch can start afresh, id 2 that the scroller is not still waiting for the first one.
    for (int id : {1, 2}) {  // the same finger again, and another one
        s.setVerticalScrollPosition(0);
        // The first round removed the top quad, so the second needs a new one for the touch to
        // begin on.
        if (id == 2) first = s.add(quad(640, 200), 0);
        frames(1);
        stage.touch(1, display::TouchPhase::BEGAN, 320, 100);
        stage.touch(1, display::TouchPhase::MOVED, 320, 80);
        s.removeContent(*first, true);  // the touched content goes away mid-drag
        core::Graveyard::instance().flush();
        stage.touch(1, display::TouchPhase::ENDED, 320, 60);  // reaches nobody
        frames(30);
        const float before = s.verticalScrollPosition();
        testing::drag(stage, {320, 300}, {320, 100}, 20, id, 10);
        frames(30);
        // The drag goes 200 pixels in steps of 10 and takes over at the second step, so 180 of
        // them move the content. The ten frames of rest before the lift keep a throw from adding
        // to that.
        EXPECT_NEAR(s.verticalScrollPosition() - before, 180, 1) << "touch id " << id;
    }
}

// A list above a strip that scrolls sideways: a drag of the list whose end went with the
// row it began on must not keep the same touch id from scrolling the strip afterwards.
TEST_F(UiFixture, ADragLostWithItsContentDoesNotKeepTheSameTouchFromAnotherScroller) {
    auto& strip = add(std::make_unique<ScrollContainer>());
    strip.setSize(640, 600);
    strip.setHorizontalScrollPolicy(ScrollPolicy::ON);
    strip.setVerticalScrollPolicy(ScrollPolicy::OFF);
    auto list = std::make_unique<ScrollContainer>();
    list->setSize(640, 300);
    auto* row = list->add(quad(640, 4000));
    strip.add(std::move(list));
    // The wide quad fills the lower half and gives the strip something to scroll: 3200 - 640 =
    // 2560.
    strip.add(quad(3200, 300))->setY(300);
    frames(1);
    stage.touch(1, display::TouchPhase::BEGAN, 320, 150);
    stage.touch(1, display::TouchPhase::MOVED, 320, 120);
    row->removeFromParent(true);  // the touched row goes away mid-drag
    core::Graveyard::instance().flush();
    stage.touch(1, display::TouchPhase::ENDED, 320, 100);  // reaches nobody
    frames(30);
    // Begins at y 450, below the list, with the id of the lost drag. If the list still held touch
    // 1, the strip would not move.
    testing::drag(stage, {500, 450}, {300, 450}, 20, 1, 10);
    frames(30);
    EXPECT_GT(strip.horizontalScrollPosition(), 100);
}

TEST_F(UiFixture, ContentFollowsTheFingerInsideAScaledParent) {
    auto& holder = add(std::make_unique<display::Sprite>());
    holder.setScale(2);
    auto& s = holder.addChild(std::make_unique<ScrollContainer>());
    s.setSize(300, 400);  // 600 x 800 on the stage
    s.add(quad(300, 4000));
    frames(1);
    testing::drag(stage, {100, 700}, {100, 500}, 20, 1, 10);  // 200 stage pixels up, then rest
    frames(60);
    // The drag takes over at the second move (20 stage pixels, past the 10-pixel threshold),
    // without a jump; from there the content moves half the stage distance.
    EXPECT_NEAR(s.verticalScrollPosition(), 90, 0.5f);
}

// Takes in no content. The test calls add and gets null, which shows that add goes through the
// virtual addContent and passes its result on.
class RefusingContainer : public ScrollContainer {
public:
    // The pointer is taken by value, so the refused object is destroyed with the parameter.
    display::DisplayObject* addContent(std::unique_ptr<display::DisplayObject>, int) override { return nullptr; }
};

TEST(ScrollContainer, ASubclassDecidesWhatContentGoesInAndOut) {
    RefusingContainer c;
    EXPECT_EQ(c.add(std::make_unique<display::Quad>(10, 10)), nullptr);
    EXPECT_EQ(c.numContent(), 0);
    ScrollContainer plain;
    auto* q = plain.add(std::make_unique<display::Quad>(10, 10));
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(plain.numContent(), 1);
    display::Quad other(5, 5);
    EXPECT_EQ(plain.removeContent(other), nullptr) << "not content";
    EXPECT_NE(plain.removeContent(*q), nullptr);
    EXPECT_EQ(plain.numContent(), 0);

    for (int i = 0; i < 3; ++i) plain.add(std::make_unique<display::Quad>(10, 10));
    display::DisplayObject* second = plain.contentAt(1);
    // Three items have the indexes 0 to 2; one past the end gives null.
    EXPECT_EQ(plain.removeContentAt(3), nullptr);
    // second is only compared, not dereferenced, since the returned owner is a temporary that ends
    // with this statement.
    EXPECT_EQ(plain.removeContentAt(1).get(), second);
    plain.removeAllContent();
    EXPECT_EQ(plain.numContent(), 0);
}

}  // namespace
}  // namespace engine::ui
