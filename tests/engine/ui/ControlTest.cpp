/*
 * Checks how controls are invalidated, drawn and laid out. A Probe on the fixture's stage reports
 * the size it is told to and records what its draw saw, so a test can follow a change through
 * invalidate, validate and draw. The group tests run validateAll over the whole stage, since a
 * child's new size has to reach its parent's layout before positions are read. The ProgressBar
 * tests read the skins the bar sizes, hides and loses.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/display/Screen.h"
#include "engine/ui/Control.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TiledLayout.h"

namespace engine::ui {
namespace {

// The measured fields are plain data that take effect at the next draw, so a test that changes one
// on a valid probe must also call invalidate. The saw fields keep what the latest draw found,
// because the flags are gone once validate returns.
class Probe : public Control {
public:
    float measuredWidth = 30;
    float measuredHeight = 20;
    bool invalidateWhileDrawing = false;
    int initialized = 0;
    int draws = 0;
    bool sawGlow = false;
    bool sawSize = false;

protected:
    void initialize() override { ++initialized; }
    void draw() override {
        ++draws;
        sawGlow = isInvalid("glow");
        sawSize = isInvalid(INVALIDATION_FLAG_SIZE);
        setSizeInternal(measuredWidth, measuredHeight);
        if (invalidateWhileDrawing) {
            // Cleared before invalidating, so the second draw raises nothing and the control can
            // end up valid.
            invalidateWhileDrawing = false;
            invalidate("again");
        }
    }
};

using ControlTest = UiFixture;

TEST_F(ControlTest, InitialisesOnceOnFirstArrivalOnTheStage) {
    auto owned = std::make_unique<Probe>();
    Probe& p = *owned;
    p.invalidate();
    p.validate();
    EXPECT_EQ(p.draws, 0) << "nothing is drawn before initialisation";
    add(std::move(owned));
    EXPECT_EQ(p.initialized, 1);
    // removeChild hands the ownership back; holding it keeps the probe alive between its two
    // arrivals, so p still refers to it.
    auto back = stage.removeChild(p);
    stage.addChild(std::move(back));
    EXPECT_EQ(p.initialized, 1);
}

TEST_F(ControlTest, ValidationDrawsOnceForAllChangesAndSeesTheirFlags) {
    Probe& p = add(std::make_unique<Probe>());
    p.validate();
    EXPECT_EQ(p.draws, 1);
    p.validate();
    EXPECT_EQ(p.draws, 1) << "nothing invalid, nothing drawn";
    p.invalidate("glow");
    p.invalidate("glow");
    p.invalidate(Control::INVALIDATION_FLAG_DATA);
    EXPECT_TRUE(p.isInvalid("glow"));
    EXPECT_FALSE(p.isInvalid(Control::INVALIDATION_FLAG_SIZE));
    p.validate();
    EXPECT_EQ(p.draws, 2);
    EXPECT_TRUE(p.sawGlow);
    EXPECT_FALSE(p.sawSize);
    EXPECT_FALSE(p.isInvalid());
}

// A flag raised inside draw must outlast the clearing of the flags that draw was called for, or
// the change would be lost. The second validation draws for it and leaves nothing invalid.
TEST_F(ControlTest, AnInvalidationDuringDrawWaitsForTheNextValidation) {
    Probe& p = add(std::make_unique<Probe>());
    p.invalidateWhileDrawing = true;
    p.validate();
    EXPECT_TRUE(p.isInvalid("again"));
    p.validate();
    EXPECT_EQ(p.draws, 2);
    EXPECT_FALSE(p.isInvalid());
}

TEST_F(ControlTest, AnInvalidatedControlHasItsFrameDrawnAndValidatesInIt) {
    Probe& p = add(std::make_unique<Probe>());
    auto screen = display::Screen::headless(16, 16);
    ASSERT_NE(screen, nullptr);
    stage.render(screen->renderer());
    EXPECT_EQ(p.draws, 1);
    EXPECT_FALSE(stage.needsRender());
    p.invalidate("glow");
    EXPECT_TRUE(stage.needsRender());
    stage.render(screen->renderer());
    EXPECT_EQ(p.draws, 2);
    EXPECT_FALSE(stage.needsRender());
}

TEST_F(ControlTest, GroupLaysChildrenOutAgainWhenOneChangesSize) {
    auto& group = add(std::make_unique<LayoutGroup>());
    auto layout = std::make_unique<VerticalLayout>();
    layout->gap = 5;
    group.setLayout(std::move(layout));
    Probe& a = group.addChild(std::make_unique<Probe>());
    Probe& b = group.addChild(std::make_unique<Probe>());
    testing::validateAll(stage);
    // The first child is 20 high and the gap 5, so b starts at 25 and the group is 20 + 5 + 20 =
    // 45 high. With a at 50 these become 55 and 75.
    EXPECT_EQ(b.y(), 25);
    EXPECT_EQ(group.cHeight(), 45);
    a.measuredHeight = 50;
    a.invalidate(Control::INVALIDATION_FLAG_SIZE);
    testing::validateAll(stage);
    EXPECT_EQ(b.y(), 55);
    EXPECT_EQ(group.cHeight(), 75);
    group.removeChild(a, true);
    testing::validateAll(stage);
    EXPECT_EQ(b.y(), 0);
}

TEST_F(ControlTest, LayoutsPlaceChildrenWithoutChangingTheirSizeUnlessTheyStretchThem) {
    auto& tiles = add(std::make_unique<LayoutGroup>());
    tiles.setLayout(std::make_unique<TiledRowsLayout>());
    tiles.setExplicitWidth(200);
    Probe& small = tiles.addChild(std::make_unique<Probe>());
    Probe& large = tiles.addChild(std::make_unique<Probe>());
    large.measuredWidth = 60;
    large.measuredHeight = 40;
    Probe& third = tiles.addChild(std::make_unique<Probe>());
    for (int pass = 0; pass < 3; ++pass) testing::validateAll(stage);
    // Tiles are 60 wide because of large, three fit in 200, and the third starts at 2 * 60 = 120.
    // Without large the tile shrinks to 30, and third, now second, moves to 30.
    EXPECT_EQ(third.x(), 120) << "tiles take the largest child's size";
    EXPECT_EQ(small.cWidth(), 30) << "smaller children are placed, not stretched";
    EXPECT_EQ(small.cHeight(), 20);
    tiles.removeChild(large, true);
    for (int pass = 0; pass < 3; ++pass) testing::validateAll(stage);
    EXPECT_EQ(third.x(), 30);

    auto& column = add(std::make_unique<LayoutGroup>());
    auto vertical = std::make_unique<VerticalLayout>();
    vertical->crossAlign = Align::Justify;
    column.setLayout(std::move(vertical));
    column.setExplicitWidth(300);
    Probe& scaled = column.addChild(std::make_unique<Probe>());
    scaled.setScale(2);
    for (int pass = 0; pass < 3; ++pass) testing::validateAll(stage);
    EXPECT_EQ(scaled.cWidth(), 300) << "a stretched child spans the room as drawn";
}

TEST_F(ControlTest, AStretchedChildSpansItsRoomAtAnyScaleMirroredOrNot) {
    for (float scale : {2.0f, 0.5f, -1.0f, -2.0f}) {
        auto& column = add(std::make_unique<LayoutGroup>());
        auto vertical = std::make_unique<VerticalLayout>();
        vertical->crossAlign = Align::Justify;
        column.setLayout(std::move(vertical));
        column.setExplicitWidth(300);
        Probe& child = column.addChild(std::make_unique<Probe>());
        child.setScaleX(scale);
        for (int pass = 0; pass < 3; ++pass) testing::validateAll(stage);
        // actualWidth is the width before scaling: 150 at scale 2, 600 at 0.5. A mirrored child
        // has a negative scale but still covers a positive width, hence fabs.
        EXPECT_FLOAT_EQ(child.actualWidth() * std::fabs(scale), 300) << "scale " << scale;
        column.removeFromParent(true);
    }
}

TEST_F(ControlTest, ExplicitSizeWinsOverTheMeasuredOneAndLayoutsReadIt) {
    Probe& p = add(std::make_unique<Probe>());
    p.validate();
    EXPECT_EQ(p.cWidth(), 30);
    EXPECT_EQ(p.cHeight(), 20);
    p.setExplicitWidth(100);
    // The probe's draw still reports 30 by 20, yet the explicit 100 holds; the height was not set
    // and stays measured. The touch at x 90 lies beyond the measured width and hits because of the
    // explicit one.
    p.validate();
    EXPECT_TRUE(p.sawSize);
    EXPECT_EQ(p.cWidth(), 100);
    EXPECT_EQ(p.cHeight(), 20);
    EXPECT_EQ(stage.hitTestStage({90, 10}), &p) << "the whole control takes touches";
}

TEST_F(ControlTest, ProgressBarFillFollowsTheValueWithinItsRange) {
    auto& bar = add(std::make_unique<ProgressBar>());
    bar.setBackgroundSkin(quad(200, 20));
    bar.setFillSkin(quad(200, 20));
    bar.setMinimum(10);
    bar.setMaximum(50);
    struct Case {
        float value;
        float kept;
        float fill;
    };
    // The fill is (kept - 10) / (50 - 10) of 200: 30 gives 20 / 40, so 100. The values 5 and 80
    // are held to the ends of the range. 20 comes last, so the fill must also shrink again from
    // full width.
    for (const Case c : {Case{30, 30, 100}, Case{5, 10, 0}, Case{80, 50, 200}, Case{20, 20, 50}}) {
        bar.setValue(c.value);
        bar.validate();
        EXPECT_EQ(bar.value(), c.kept);
        if (c.fill > 0) {
            EXPECT_FLOAT_EQ(bar.fillSkin()->width(), c.fill) << c.value;
        }
        EXPECT_EQ(bar.fillSkin()->visible(), c.fill > 0);
    }
    EXPECT_EQ(bar.cWidth(), 200);
}

// A control's skins are its children, and a caller can still take them away.
TEST_F(ControlTest, ProgressBarSkinsTakenAwayByOthersAreForgotten) {
    auto& bar = add(std::make_unique<ProgressBar>());
    bar.setBackgroundSkin(quad(200, 20));
    bar.setFillSkin(quad(200, 20));
    bar.validate();
    bar.removeChildren(0, -1, true);
    // Disposed skins are destroyed by the flush; a bar that kept its pointers would hand out dead
    // objects from here on.
    core::Graveyard::instance().flush();
    EXPECT_EQ(bar.backgroundSkin(), nullptr);
    EXPECT_EQ(bar.fillSkin(), nullptr);
    // The range was left alone, and 0.5 fills half of the new skin: 50 of 100.
    bar.setValue(0.5f);
    bar.setFillSkin(quad(100, 10));
    bar.validate();
    EXPECT_EQ(bar.numChildren(), 1);
    EXPECT_FLOAT_EQ(bar.fillSkin()->width(), 50);
}

}  // namespace
}  // namespace engine::ui
