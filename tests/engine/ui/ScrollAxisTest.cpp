/*
 * Drives a ScrollAxis with a simulated clock and checks where it comes to rest. One time variable
 * is passed by reference through the helpers: drag moves the pointer frame by frame and lifts,
 * then runFrames animates from that same moment. Pointer and position run opposite ways, so a
 * pointer moving to smaller coordinates raises the position. The tests cover page snapping,
 * elastic edges, inertia and the ways motion ends.
 */
#include <gtest/gtest.h>

#include "engine/ui/ScrollAxis.h"

namespace engine::ui {
namespace {

constexpr double FRAME = 1.0 / 60.0;

// Drags from `from` to `to` over `seconds` in frame steps, then lifts.
void drag(ScrollAxis& axis, double& t, float from, float to, double seconds) {
    axis.beginDrag(from, t);
    // A duration shorter than a frame still makes one move; without the minimum the pointer would
    // never reach `to`.
    const int steps = std::max(1, static_cast<int>(seconds / FRAME));
    for (int i = 1; i <= steps; ++i) {
        t += FRAME;
        axis.dragTo(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), t);
    }
    axis.endDrag(t);
}

void runFrames(ScrollAxis& axis, double& t, int frames) {
    for (int i = 0; i < frames; ++i) {
        t += FRAME;
        axis.advance(FRAME);
    }
}

ScrollAxis pagedAxis() {
    ScrollAxis axis;
    // The bounds are the range of the position, so 2560 is where the last page starts, not where
    // it ends.
    axis.setBounds(0, 640 * 4);  // five pages of 640
    axis.setPageSize(640);
    axis.settings().pageThrowDuration = 0.1;
    axis.settings().elasticSnapDuration = 0.1;
    return axis;
}

TEST(ScrollAxis, PageSnappingLandsOnWholePages) {
    struct Case {
        const char* what;
        float startPage;
        float dragBy;  // pointer movement; negative moves to later pages
        double seconds;
        int page;
    };
    // From 640, a drag of -400 reaches 1040, or 1.6 pages, and goes on to page 2; -200 reaches
    // 840, or 1.3, and returns. The flick only reaches 740, so its speed turns the page.
    const Case cases[] = {
        {"slow short drag returns", 1, -200, 1.0, 1},
        {"slow long drag goes on", 1, -400, 1.0, 2},
        {"quick flick throws one page", 1, -100, 0.1, 2},
        {"quick flick back", 2, 100, 0.1, 1},
        {"throw past the last page stays on it", 4, -100, 0.1, 4},
        {"drag beyond the first page snaps back", 0, 300, 1.0, 0},
    };
    for (const Case& c : cases) {
        ScrollAxis axis = pagedAxis();
        axis.setPosition(c.startPage * 640);
        double t = 0;
        drag(axis, t, 300, 300 + c.dragBy, c.seconds);
        runFrames(axis, t, 6);  // 0.1 s of animation
        EXPECT_FALSE(axis.moving()) << c.what;
        EXPECT_EQ(axis.pageIndex(), c.page) << c.what;
        EXPECT_FLOAT_EQ(axis.position(), static_cast<float>(c.page) * 640) << c.what;
    }
}

TEST(ScrollAxis, DragBeyondAnEdgeIsElasticAndSlidesBack) {
    ScrollAxis axis;
    axis.setBounds(0, 1000);
    double t = 0;
    axis.beginDrag(0, t);
    t += 0.5;
    axis.dragTo(300, t);
    // Past the edge only the elasticity fraction of the 300 pixels counts.
    EXPECT_NEAR(axis.position(), -300 * axis.settings().elasticity, 0.01);
    t += 0.5;
    axis.endDrag(t);
    runFrames(axis, t, 60);
    EXPECT_FLOAT_EQ(axis.position(), 0);
    EXPECT_FALSE(axis.scrolling());
}

TEST(ScrollAxis, ThrowRunsOnWithInertiaAndStopsInsideBounds) {
    ScrollAxis axis;
    axis.setBounds(0, 100000);
    axis.setPosition(5000);
    double t = 0;
    drag(axis, t, 500, 300, 0.1);  // 2000 px/s
    const float released = axis.position();
    runFrames(axis, t, 30);
    const float halfSecond = axis.position();
    EXPECT_GT(halfSecond, released + 200);
    runFrames(axis, t, 600);
    EXPECT_FALSE(axis.moving());
    // 2 px/ms decaying at 0.998 per ms runs about 1000 px.
    EXPECT_NEAR(axis.position() - released, 1000, 60);

    drag(axis, t, 500, 900, 0.1);
    runFrames(axis, t, 600);
    EXPECT_GE(axis.position(), 0) << "a throw never rests outside the bounds";
}

TEST(ScrollAxis, StopAndSetPositionEndMotionAtOnce) {
    ScrollAxis axis;
    axis.setBounds(0, 5000);
    axis.setPosition(2000);
    double t = 0;
    drag(axis, t, 500, 300, 0.1);
    // Lets the throw get going, so that stop has motion to end.
    axis.advance(FRAME);
    const float where = axis.position();
    axis.stop();
    runFrames(axis, t, 10);
    EXPECT_FLOAT_EQ(axis.position(), where);
    axis.setPosition(99999);
    EXPECT_FLOAT_EQ(axis.position(), 5000);
}

TEST(ScrollAxis, ARestingFingerThrowsNothing) {
    ScrollAxis axis;
    axis.setBounds(0, 5000);
    axis.setPosition(2000);
    double t = 0;
    axis.beginDrag(500, t);
    t += 0.05;
    axis.dragTo(300, t);
    t += 0.5;  // held still, then lifted
    axis.endDrag(t);
    // 200 pixels in 0.05 s would be a throw, but the half second at rest leaves no release speed.
    EXPECT_FALSE(axis.moving());
}

}  // namespace
}  // namespace engine::ui
