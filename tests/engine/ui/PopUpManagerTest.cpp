/*
 * Opens, closes and centres pop-ups over a button that fills the stage and counts the taps that
 * get through. The manager keeps its pop-ups and their modal overlays in one layer on the stage,
 * so the tests look at the layer's children, its place among the stage's own, and what a touch
 * hits. The last tests close pop-ups from within a draw or a touch, while the manager or the
 * button is still at work.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Trace.h"
#include "engine/core/NodeRef.h"
#include "engine/display/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/UiEventType.h"

namespace engine::ui {
namespace {

class PopUpManagerTest : public UiFixture {
protected:
    PopUpManagerTest() : popUps(stage) {
        Button& b = add(std::make_unique<Button>());
        b.setSkin(ButtonState::UP, quad(640, 960));
        subs += b.addEventListener(UiEventType::TRIGGERED, [this](core::Event&) { ++beneathTaps; });
        background = &b;
    }
    // The caller owns the result until it is moved into addPopUp; the quad gives the sprite the
    // size that centring works with.
    std::unique_ptr<display::Sprite> window(float w, float h) {
        auto s = std::make_unique<display::Sprite>();
        s->addChild(quad(w, h));
        return s;
    }

    // Members are destroyed before the base fixture, so the manager goes before the stage it was
    // built on.
    PopUpManager popUps;
    Button* background = nullptr;
    int beneathTaps = 0;
    core::Subscriptions subs;
};

TEST_F(PopUpManagerTest, ModalOverlayTakesTheTouchesMeantForWhatLiesBelow) {
    testing::tapAt(stage, {10, 10});
    EXPECT_EQ(beneathTaps, 1);
    auto& w = popUps.addPopUp(window(300, 200), true, true);
    // (640 - 300) / 2 = 170 and (960 - 200) / 2 = 380, so a tap at 10, 10 falls beside the window,
    // on its overlay.
    EXPECT_EQ(w.x(), 170);
    EXPECT_EQ(w.y(), 380);
    testing::tapAt(stage, {10, 10});
    EXPECT_EQ(beneathTaps, 1) << "the overlay blocks the background";

    auto& loose = popUps.addPopUp(window(100, 100), false, false);
    EXPECT_EQ(loose.x(), 0);
    EXPECT_EQ(stage.hitTestStage({50, 50}), static_cast<display::Sprite&>(loose).getChildAt(0))
        << "a pop-up without an overlay lies above the modal one's";

    ASSERT_TRUE(popUps.removePopUp(w, true).removed);
    // The loose window still covers 0 to 100 both ways, so the tap is aimed well beside it.
    testing::tapAt(stage, {600, 900});
    EXPECT_EQ(beneathTaps, 2) << "the overlay went with its pop-up";
}

TEST_F(PopUpManagerTest, PopUpsKeepTheirOrderAndTheLayerStaysOnTop) {
    auto& a = popUps.addPopUp(window(10, 10), false);
    auto& b = popUps.addPopUp(window(10, 10), true);
    auto& c = popUps.addPopUp(window(10, 10), false);
    EXPECT_EQ(popUps.popUps(), (std::vector<display::DisplayObject*>{&a, &b, &c}));
    EXPECT_FALSE(popUps.isTopLevelPopUp(a)) << "a modal pop-up lies above it";
    EXPECT_TRUE(popUps.isTopLevelPopUp(c));

    add(std::make_unique<display::Sprite>());
    // The sprite was added after the layer, yet the layer must still be the last child and so lie
    // above it.
    EXPECT_EQ(stage.getChildAt(stage.numChildren() - 1), &popUps.layer());

    auto removal = popUps.removePopUp(b, false);
    ASSERT_TRUE(removal.removed);
    EXPECT_EQ(removal.popUp.get(), &b) << "handed back when not disposed";
    EXPECT_EQ(popUps.popUps(), (std::vector<display::DisplayObject*>{&a, &c}));
    EXPECT_EQ(popUps.layer().numChildren(), 2) << "its overlay is gone";
}

// A notice raised above the open pop-ups stays above them while more reaches the stage: what
// comes later goes below the pop-ups, and the pop-ups do not rise over the notice.
TEST_F(PopUpManagerTest, WhatWasRaisedAboveThePopUpsStaysThereWhenMoreIsAdded) {
    popUps.addPopUp(window(10, 10), true);
    auto& notice = add(std::make_unique<display::Sprite>());
    stage.setChildIndex(notice, stage.numChildren() - 1);
    ASSERT_GT(stage.getChildIndex(notice), stage.getChildIndex(popUps.layer()));
    auto& later = add(std::make_unique<display::Sprite>());
    EXPECT_LT(stage.getChildIndex(later), stage.getChildIndex(popUps.layer()));
    EXPECT_GT(stage.getChildIndex(notice), stage.getChildIndex(popUps.layer()));
}

TEST_F(PopUpManagerTest, TheLiveManagerIsReachable) {
    EXPECT_EQ(PopUpManager::instance(), &popUps);
    {
        PopUpManager other(stage);
        EXPECT_EQ(PopUpManager::instance(), &other);
    }
    // The newer manager had taken the place, and its end leaves the place empty: popUps still
    // lives but is not put back.
    EXPECT_EQ(PopUpManager::instance(), nullptr);
}

TEST_F(PopUpManagerTest, RemovingWhatIsNotAPopUpIsAnError) {
    std::vector<std::string> traces;
    auto previous = core::Trace::setSink([&](const std::string& line) { traces.push_back(line); });
    auto r = popUps.removePopUp(*background);
    // Put back before the checks, because the sink writes to traces, a local that ends with this
    // test.
    core::Trace::setSink(std::move(previous));
    EXPECT_FALSE(r.removed);
    EXPECT_EQ(traces.size(), 1u);
    EXPECT_EQ(background->parent(), &stage);
}

TEST_F(PopUpManagerTest, ReCentresOnResizeAndOnRequest) {
    auto& w = popUps.addPopUp(window(200, 100), true, true);
    stage.setStageSize(1000, 500);
    EXPECT_EQ(w.x(), 400);
    EXPECT_EQ(w.y(), 200);
    w.setPosition(0, 0);
    popUps.centerPopUp(w);
    EXPECT_EQ(w.x(), 400);
    testing::tapAt(stage, {990, 490});
    EXPECT_EQ(beneathTaps, 0) << "the overlay follows the stage size";
}

TEST_F(PopUpManagerTest, APopUpThatClosesItselfTakesItsOverlayAlong) {
    auto& w = popUps.addPopUp(window(10, 10), true);
    // This goes round the manager, which has to notice by itself. The layer's single child at the
    // end is the new pop-up, so the overlay left too.
    w.removeFromParent(true);
    EXPECT_EQ(popUps.popUpCount(), 0u);
    (void)popUps.addPopUp(window(10, 10), false);
    EXPECT_EQ(popUps.layer().numChildren(), 1);
}

// A pop-up that closes itself while it draws.
class ClosesWhenDrawn : public Control {
public:
    std::function<void()> onDraw;

protected:
    void draw() override {
        setSizeInternal(100, 100);
        // Called last, since it may take this control away. It is empty until a test sets it, so
        // earlier draws close nothing.
        if (onDraw) onDraw();
    }
};

TEST_F(PopUpManagerTest, APopUpClosingItselfWhileReCentredLeavesTheOthersCentred) {
    auto& closing = popUps.add(std::make_unique<ClosesWhenDrawn>(), false, true);
    auto& first = popUps.addPopUp(window(200, 100), false, true);
    auto& second = popUps.addPopUp(window(200, 100), false, true);
    // Set once the pop-up is open, so that it closes in a later draw, during the centring that
    // setStageSize brings about. It was added first, so its removal shifts both others in the
    // order while they still have to be centred.
    closing.onDraw = [this, &closing] { (void)popUps.removePopUp(closing, true); };
    closing.setSize(50, 50);
    stage.setStageSize(1000, 500);
    EXPECT_EQ(popUps.popUps(), (std::vector<display::DisplayObject*>{&first, &second}));
    for (const display::DisplayObject* p : {&first, &second}) {
        EXPECT_EQ(p->x(), 400);
        EXPECT_EQ(p->y(), 200);
    }
}

// Closing every pop-up from a button of one of them: nobody takes them back, and the button is
// still handling its touch, so they are destroyed at the end of the frame, not at once.
TEST_F(PopUpManagerTest, ClosingAllFromAPopUpsOwnButtonKeepsItUntilTheFrameEnds) {
    auto& b = popUps.add(std::make_unique<Button>(), true, true);
    b.setSkin(ButtonState::UP, quad(100, 100));
    core::NodeRef<display::DisplayObject> ref(b);
    bool aliveInHandler = false;
    subs += b.addEventListener(UiEventType::TRIGGERED, [&](core::Event&) {
        popUps.removeAllPopUps(false);
        // Read inside the handler, after the removal: the reference turns false once its object is
        // destroyed, which here would mean the button died during its own touch.
        aliveInHandler = static_cast<bool>(ref);
    });
    testing::tap(stage, b);
    EXPECT_TRUE(aliveInHandler);
    EXPECT_EQ(popUps.popUpCount(), 0u);
    core::Graveyard::instance().flush();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine::ui
