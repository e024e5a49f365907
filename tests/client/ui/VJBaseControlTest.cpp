/*
 * Checks how a control behaves around its life on the stage: when deferred calls run, where static
 * images go and how the stage flag changes. The tests keep a reference or pointer to a control
 * after handing its ownership to the stage, then drive frames with turn(). Calls put off with
 * callater wait for a frame that reaches the control, and are dropped if it is disposed or
 * destroyed first.
 */
#include "client/ui/components/VJBaseControl.h"

#include "UiFixture.h"
#include "engine/display/Image.h"

namespace {

using client::ui::components::VJBaseControl;
using uitest::Probe;

class VJBaseControlTest : public uitest::UiFixture {};

TEST_F(VJBaseControlTest, DeferredCallsRunAtTheFirstFrameOnTheStageInOrder) {
    auto owned = std::make_unique<Probe>();
    Probe& control = *owned;
    std::vector<int> calls;
    control.callater([&] { calls.push_back(1); });
    control.callater(nullptr);  // ignored
    turn();
    EXPECT_TRUE(calls.empty());  // off the stage: no frame reaches it
    stage->addChild(std::move(owned));
    control.callater([&] {
        calls.push_back(2);
        control.callater([&] { calls.push_back(3); });  // joins the same drain
    });
    turn();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST_F(VJBaseControlTest, DisposingInTheMiddleOfADrainDropsTheRest) {
    Probe& control = stage->addChild(std::make_unique<Probe>());
    int later = 0;
    // Queued ahead of the counter, so the dispose happens while the second call is still waiting
    // in the same drain.
    control.callater([&] { control.dispose(); });
    control.callater([&] { ++later; });
    turn();
    EXPECT_EQ(later, 0);
}

TEST_F(VJBaseControlTest, StaticImagesGoOnTheFlattenedFirstLayer) {
    writeAtlas("ui_deco", {"star"});
    Probe& control = stage->addChild(std::make_unique<Probe>(std::vector<std::string>{"ui_deco"}));
    turn();
    auto atlas = control.getAtlas("ui_deco");
    ASSERT_TRUE(atlas);
    // An unknown region gives null and adds nothing: the layer below ends up with one child, the
    // star.
    EXPECT_EQ(control.addStaticImageMXY(atlas, "missing"), nullptr);
    engine::display::Image* star = control.addStaticImageMXY(atlas, "star", 12, 30, 2, 3);
    ASSERT_NE(star, nullptr);
    auto* layer = dynamic_cast<engine::display::Sprite*>(control.getChildAt(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(star->parent(), layer);
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_TRUE(layer->isFlattened());
    EXPECT_FALSE(star->touchable());
    EXPECT_FLOAT_EQ(star->x(), 12);
    EXPECT_FLOAT_EQ(star->scaleY(), 3);
}

TEST_F(VJBaseControlTest, OnStageFlagFollowsTheFirstRemovalOnlyAndLaterArrivalsReAdd) {
    struct Counting : Probe {
        int reAdds = 0;
        bool onStageAtInitialize = false;
        // Counts and then forwards, so the base handling still runs.
        void reAddToStage() override {
            ++reAdds;
            Probe::reAddToStage();
        }
        void initialize() override {
            onStageAtInitialize = inStage();
            Probe::initialize();
        }
    };
    auto owned = std::make_unique<Counting>();
    Counting& control = *owned;
    stage->addChild(std::move(owned));
    EXPECT_TRUE(control.onStageAtInitialize);  // the flag is set before the one-time setup
    EXPECT_TRUE(control.inStage());
    // The removed control comes back as an owning pointer, so the same object can be added again
    // and its reAdds count carries on.
    auto back = stage->removeChild(control);
    EXPECT_FALSE(control.inStage());
    stage->addChild(std::move(back));
    EXPECT_EQ(control.reAdds, 1);
    EXPECT_TRUE(control.inStage());
    back = stage->removeChild(control);
    EXPECT_TRUE(control.inStage());  // later removals leave it to the owner
}

TEST_F(VJBaseControlTest, DeferredCallOfADestroyedControlIsNeverMade) {
    int calls = 0;
    auto owned = std::make_unique<Probe>();
    Probe* control = owned.get();
    stage->addChild(std::move(owned));
    control->callater([&] { ++calls; });
    stage->removeChild(*control, true);
    // Destroys the control while its call is still queued; the turn after it shows that the call
    // went with it.
    engine::core::Graveyard::instance().flush();
    turn();
    EXPECT_EQ(calls, 0);
}

}  // namespace
