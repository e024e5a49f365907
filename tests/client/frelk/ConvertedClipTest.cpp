/*
 * Checks how an imported clip keeps time, changes frames, jumps, reports and goes away. Most tests
 * build a description with the clip fixture, import it, advance the clip by chosen amounts of
 * seconds and compare the current frame with the reports received. Played bundles the import with
 * two recording listeners; tests about nesting or disposal use Imported directly and attach their
 * own. At the usual 12 frames per second one frame lasts 1/12 s, about 0.0833, and the numbers in
 * the tests are chosen around that.
 */
#include <gtest/gtest.h>

#include <limits>

#include <optional>
#include <vector>

#include "ClipFixture.h"
#include "engine/core/Graveyard.h"
#include "engine/display/Juggler.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

namespace {

using namespace clips;
using client::frelk::ConvertedClip;

// A clip with its callback and "complete" listener recording what they see.
struct Played {
    // The connections are declared after the import, so they are destroyed before it and the clip
    // it holds.
    Imported in;
    std::vector<int> frames;
    int completes = 0;
    engine::core::Connection onFrame, onComplete;

    // Both listeners capture `this`, so a Played has to stay where it was built. After a failed
    // import nothing is connected and clip() has no clip to return, which is why tests check
    // in.result.ok() first where failure should be reported cleanly.
    explicit Played(const std::string& xml) {
        importInto(in, xml);
        if (!in.result.ok()) return;
        onFrame = clip().setEnterFrameFunc([this](int f, ConvertedClip&) { frames.push_back(f); });
        onComplete = clip().addEventListener(ConvertedClip::COMPLETE, [this](engine::core::Event&) { ++completes; });
    }
    ConvertedClip& clip() { return *in.result.clip; }
    float shown() { return clip().getChildAt(0)->x(); }  // the stepping clip's picture sits at x = frame
};

TEST(ConvertedClip, StepsAt12FramesPerSecondAndCarriesTheRemainderOver) {
    Played p(steppingClip(20));
    ASSERT_TRUE(p.in.result.ok()) << p.in.result.error;
    EXPECT_TRUE(p.frames.empty());  // the first frame is not reported
    p.clip().advanceTime(1.0 / 12);
    EXPECT_EQ(p.clip().currentFrame(), 2);
    EXPECT_EQ(p.frames, std::vector<int>{2});
    EXPECT_FLOAT_EQ(p.shown(), 2);
    // 0.55 / 0.0833 is 6.6, so six whole frames pass, from 2 to 8, and 0.55 - 0.5 = 0.05 s
    // remains. The frames jumped over are not reported.
    p.clip().advanceTime(0.55);  // six frame durations: frame 8 at once, reported once
    EXPECT_EQ(p.clip().currentFrame(), 8);
    EXPECT_EQ(p.frames, (std::vector<int>{2, 8}));
    p.clip().advanceTime(0.03);  // 0.05 left over + 0.03 is not yet a frame
    EXPECT_EQ(p.clip().currentFrame(), 8);
    // 0.05 + 0.03 + 0.004 = 0.084 just passes 0.0833, so the clip steps once and keeps less than
    // 0.001 s.
    p.clip().advanceTime(0.004);
    EXPECT_EQ(p.clip().currentFrame(), 9);
    p.clip().stop();
    p.clip().advanceTime(10);  // no time is gathered while stopped
    p.clip().play();
    // The tiny remainder plus 0.01 stays below one frame. Had the 10 seconds been gathered while
    // stopped, this call would move the clip.
    p.clip().advanceTime(0.01);
    EXPECT_EQ(p.clip().currentFrame(), 9);
}

TEST(ConvertedClip, AFrameChangeOnTheStageAsksForTheFrameToBeDrawn) {
    Played p(steppingClip(20));
    ASSERT_TRUE(p.in.result.ok()) << p.in.result.error;
    engine::display::Stage stage(64, 64);
    auto screen = engine::display::Screen::headless(8, 8);
    ASSERT_NE(screen, nullptr);
    // Ownership moves to the stage here, so p.clip() must not be used from this point on; the
    // returned reference takes its place.
    ConvertedClip& clip = stage.addChild(std::move(p.in.result.clip));
    stage.render(screen->renderer());
    // Time passes without a frame change, which must not ask for a new drawing after the render
    // above.
    clip.advanceTime(0.01);
    EXPECT_FALSE(stage.needsRender()) << "still the first frame";
    clip.advanceTime(1.0 / 12);
    EXPECT_TRUE(stage.needsRender());
}

TEST(ConvertedClip, WithoutLoopStaysOnTheLastFrameAndCompletesEveryFrameDuration) {
    struct Case {
        bool loop;
        std::vector<int> frames;
        int completes;
    };
    // Of the ten advances, seven lead from frame 1 to 8. Without loop the other three each
    // complete on frame 8; with loop they show 1, 2 and 3, and the return to frame 1 is reported
    // like any other change.
    for (const Case& c : {Case{false, {2, 3, 4, 5, 6, 7, 8}, 3}, Case{true, {2, 3, 4, 5, 6, 7, 8, 1, 2, 3}, 0}}) {
        SCOPED_TRACE(c.loop);
        Played p(steppingClip(8));
        p.clip().setLoop(c.loop);
        for (int i = 0; i < 10; ++i) p.clip().advanceTime(1.0 / 12);
        EXPECT_EQ(p.frames, c.frames);
        EXPECT_EQ(p.completes, c.completes);
        EXPECT_EQ(p.clip().currentFrame(), c.loop ? 3 : 8);
    }
    // Running past the end in one advance shows the last frame, reports it, then completes.
    Played p(steppingClip(8));
    // Two seconds are 24 frame durations, yet a single advance gives one report and one
    // completion, however far it runs past the end.
    p.clip().advanceTime(2);
    EXPECT_EQ(p.frames, std::vector<int>{8});
    EXPECT_EQ(p.completes, 1);
}

// Guards against an advance whose cost or number of reports grows with the frames it covers.
TEST(ConvertedClip, AHugeRateOrLongAdvanceLandsWithoutSteppingEveryFrame) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop);
        Played p(steppingClip(8));
        p.clip().setLoop(loop);
        p.clip().setFrameRate(1e9);
        p.clip().advanceTime(1000);  // 10^6 frame durations at the highest rate
        EXPECT_GE(p.clip().currentFrame(), 1);
        EXPECT_LE(p.clip().currentFrame(), 8);
        // A million steps is a multiple of the 8 frames, so an exact count leads a looping clip
        // back to frame 1, where nothing has changed and nothing is reported. Rounding may leave
        // it on another frame, which is then reported once; both outcomes pass.
        EXPECT_EQ(p.frames.size(), p.clip().currentFrame() == 1 ? 0u : 1u);
        EXPECT_EQ(p.completes, loop ? 0 : 1);
        if (!loop) {
            EXPECT_EQ(p.clip().currentFrame(), 8);
        }
    }
}

// Whatever rate a description asks for, the clip plays at a rate it can step, lands on a frame
// of its own and comes back from every advance.
TEST(ConvertedClip, OutlandishRatesAreHeldAndEveryAdvanceEnds) {
    // Rates above 1000 are held at 1000, while negative ones and NaN become 0. Anything between is
    // kept exactly, down to the smallest positive double, whose frame duration is too long for a
    // double to hold.
    const struct {
        double asked, held;
    } rates[] = {{1e300, 1000},
                 {std::numeric_limits<double>::max(), 1000},
                 {1e18, 1000},
                 {std::numeric_limits<double>::infinity(), 1000},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {-5, 0},
                 {std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::denorm_min()},
                 {999.9999999, 999.9999999}};
    // An ordinary step comes again after the infinite, negative and NaN ones, to show that they
    // leave the clip in a state it can still advance from. All of them run on the same clip, so
    // their effects add up.
    const double advances[] = {
        1.0 / 60, 0.1, 1e300, std::numeric_limits<double>::infinity(), -1, std::numeric_limits<double>::quiet_NaN(),
        1.0 / 60};
    for (bool loop : {false, true}) {
        for (const auto& r : rates) {
            SCOPED_TRACE(std::to_string(r.asked) + (loop ? " loop" : ""));
            Played p(steppingClip(8));
            p.clip().setLoop(loop);
            p.clip().setFrameRate(r.asked);
            // An exact comparison also proves that a NaN was replaced, since NaN never equals
            // itself.
            EXPECT_EQ(p.clip().frameRate(), r.held);
            for (double seconds : advances) {
                p.clip().advanceTime(seconds);
                EXPECT_GE(p.clip().currentFrame(), 1);
                EXPECT_LE(p.clip().currentFrame(), 8);
            }
        }
    }
}

// gotoAndStop returns nullopt on success and the error text on refusal. Text is tried both as a
// frame number and as a label: "9" fails as out of range, "miss" as an unknown label.
TEST(ConvertedClip, GotoAndStopFindsFramesAndLabelsAndRefusesWhatIsNotThere) {
    const std::string labels = "<label name='hit' frame='5'/>";
    Played p(description({animation("r",
                                    {child(1, "", shift(1, 0)), child(1, "", shift(2, 0)), child(1, "", shift(3, 0)),
                                     child(1, "", shift(4, 0)), child(1, "", shift(5, 0)), child(1, "", shift(6, 0)),
                                     child(1, "", shift(7, 0)), child(1, "", shift(8, 0))},
                                    -1, labels),
                          image("p", "pic")}));
    ASSERT_TRUE(p.in.result.ok()) << p.in.result.error;
    EXPECT_EQ(p.clip().gotoAndStop(1), std::nullopt);  // already shown: only stops
    EXPECT_FALSE(p.clip().isPlaying());
    EXPECT_TRUE(p.frames.empty());
    // The clip has to be playing again before the refused calls, or the check that they do not
    // stop it would prove nothing.
    p.clip().play();
    struct Refused {
        std::optional<int> frame;
        const char* text;
        const char* scene;
        const char* error;
    };
    const Refused refused[] = {
        {9, nullptr, nullptr, "Frame out of range."},
        {0, nullptr, nullptr, "Frame out of range."},
        {std::nullopt, "9", nullptr, "Frame out of range."},
        {std::nullopt, "miss", nullptr, "Cannot find label 'miss'"},
        {2, nullptr, "other", "Cannot find scene 'other'"},
        {9, nullptr, "", "Frame out of range."},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.error);
        auto scene = r.scene ? std::optional<std::string_view>(r.scene) : std::nullopt;
        // A set frame picks the overload taking a number, otherwise the one taking text. A null
        // scene is passed on as nullopt, so no scene is asked for.
        auto error = r.frame ? p.clip().gotoAndStop(*r.frame, scene) : p.clip().gotoAndStop(r.text, scene);
        EXPECT_EQ(error, std::optional<std::string>(r.error));
        EXPECT_TRUE(p.clip().isPlaying());  // a refused call changes nothing
        EXPECT_EQ(p.clip().currentFrame(), 1);
    }
    EXPECT_EQ(p.clip().gotoAndStop("hit"), std::nullopt);
    EXPECT_EQ(p.clip().currentFrame(), 5);
    // A fraction is cut off, not rounded: 3.7 goes to frame 3.
    EXPECT_EQ(p.clip().gotoAndStop("3.7"), std::nullopt);
    EXPECT_EQ(p.clip().currentFrame(), 3);
    EXPECT_EQ(p.clip().gotoAndStop(8, ""), std::nullopt);
    EXPECT_EQ(p.frames, (std::vector<int>{5, 3, 8}));
    EXPECT_FLOAT_EQ(p.shown(), 8);
}

TEST(ConvertedClip, NestedAnimationsRunOnTheParentsClockAndKeepTheirFrameWhileHidden) {
    // The parent shows the nested animation (object 1) in frames 1, 2 and 6, not in 3 to 5.
    const std::string nested = child(1, "inner");
    const std::string xml = description(
        {animation("r", {nested, nested, child(3), child(3), child(3), nested}),
         animation("inner", {child(2, "", shift(1, 0)), child(2, "", shift(2, 0)), child(2, "", shift(3, 0)),
                             child(2, "", shift(4, 0)), child(2, "", shift(5, 0))}),
         image("p", "pic"), image("q", "pic")});
    Imported in;
    importInto(in, xml);
    ASSERT_TRUE(in.result.ok()) << in.result.error;
    ConvertedClip& root = *in.result.clip;
    // The pointer stays usable while the nested animation is hidden, because the root keeps its
    // objects when a frame does not show them.
    auto* inner = dynamic_cast<ConvertedClip*>(root.getChildAt(0));
    ASSERT_NE(inner, nullptr);
    inner->setLoop(true);
    root.stop();
    root.advanceTime(1.0 / 12);  // stopped, yet the nested animation moves on
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_EQ(inner->currentFrame(), 2);
    root.play();
    root.advanceTime(1.0 / 12);  // frame 2: inner 3
    // The root changes its own frame before it advances its children: the nested clip is already
    // out when its turn would come, so it stays at 3. On frame 6 the same order puts it back first
    // and then moves it to 4 within one advance.
    root.advanceTime(1.0 / 12);  // frame 3: inner hidden, keeps 3
    EXPECT_EQ(root.getChildAt(0)->name(), "q");
    root.advanceTime(2.0 / 12);  // frame 5
    EXPECT_EQ(inner->currentFrame(), 3);
    EXPECT_EQ(inner->parent(), nullptr);
    root.advanceTime(1.0 / 12);  // frame 6 shows it again, and it goes on from there
    EXPECT_EQ(root.getChildAt(0), inner);
    EXPECT_EQ(inner->currentFrame(), 4);
}

// The third frame lists the two pictures in reverse, so finding the same pointers swapped shows
// that frames rearrange existing objects and do not create new ones.
TEST(ConvertedClip, FrameChangesMoveTheSameObjectsAndAnEmptyFrameTakesThemAllOut) {
    Played p(description(
        {animation("r", {child(1) + child(2), "", child(2) + child(1)}), image("a", "pic"), image("b", "pic")}));
    ASSERT_TRUE(p.in.result.ok()) << p.in.result.error;
    auto* a = p.clip().getChildAt(0);
    auto* b = p.clip().getChildAt(1);
    // At one frame per second, each advance of 1 is exactly one step.
    p.clip().setFrameRate(1);
    p.clip().advanceTime(1);
    EXPECT_EQ(p.clip().numChildren(), 0);
    p.clip().advanceTime(1);
    ASSERT_EQ(p.clip().numChildren(), 2);
    EXPECT_EQ(p.clip().getChildAt(0), b);
    EXPECT_EQ(p.clip().getChildAt(1), a);
}

TEST(ConvertedClip, FrameRateZeroAndScenesThatDoNotMatchTheTable) {
    // With no frameRate in the description the clip stands still: five seconds leave it on frame
    // 1.
    Played still(description({animation("r", {child(1), child(1)}), image("p", "pic")}, atlas(), ""));
    ASSERT_TRUE(still.in.result.ok()) << still.in.result.error;
    still.clip().advanceTime(5);
    EXPECT_EQ(still.clip().currentFrame(), 1);

    // The scene, not the frame table, sets the range. The loop turns back after frame 2, and frame
    // 3 cannot be reached by gotoAndStop although it exists in the table.
    Played shorter(steppingClip(4, 2));  // frames 3 and 4 lie behind the only scene
    shorter.clip().setLoop(true);
    for (int i = 0; i < 4; ++i) shorter.clip().advanceTime(1.0 / 12);
    EXPECT_EQ(shorter.frames, (std::vector<int>{2, 1, 2, 1}));
    EXPECT_EQ(shorter.clip().gotoAndStop(3), std::optional<std::string>("Frame out of range."));

    // The second advance would need frame 3, which the scene promises but the table of two lacks.
    // The clip keeps frame 2, stops itself and leaves a message in playbackError.
    Played longer(steppingClip(2, 4));  // the scene reaches past the table
    longer.clip().advanceTime(1.0 / 12);
    longer.clip().advanceTime(1.0 / 12);
    EXPECT_EQ(longer.clip().currentFrame(), 2);
    EXPECT_FALSE(longer.clip().isPlaying());
    EXPECT_FALSE(longer.clip().playbackError().empty());
}

// Runs both ways out: removal with disposal from the frame callback, and dispose() from the
// complete handler. The node has to outlive the call it is disposed in, since its own code is
// still running.
TEST(ConvertedClip, DisposedFromItsOwnCallbackOrCompleteHandlerIsReleasedAtTheEndOfTheFrame) {
    for (bool fromComplete : {false, true}) {
        SCOPED_TRACE(fromComplete);
        Imported in;
        importInto(in, steppingClip(3));
        ASSERT_TRUE(in.result.ok());
        // The clip lives in a container, as users show it, and runs on a juggler.
        engine::display::Sprite holder;
        auto& clip = holder.addChild(std::move(in.result.clip));
        engine::display::Juggler juggler;
        juggler.add(clip);
        engine::core::NodeRef<ConvertedClip> ref(clip);
        int calls = 0;
        auto frame = clip.setEnterFrameFunc([&](int, ConvertedClip& c) {
            ++calls;
            if (!fromComplete) c.removeFromParent(true);
        });
        auto done = clip.addEventListener(ConvertedClip::COMPLETE, [&](engine::core::Event&) {
            ++calls;
            clip.dispose();
        });
        // One second covers 12 durations of a three-frame clip, so it lands on frame 3, reports it
        // and completes: two calls. The short advance reaches frame 2, where the first call
        // disposes the clip and nothing follows.
        juggler.advanceTime(fromComplete ? 1 : 1.0 / 12);
        EXPECT_EQ(calls, fromComplete ? 2 : 1);  // nothing after the disposal
        // The reference still holds because disposal only marks the clip and takes it out of its
        // container; the graveyard's flush below releases it.
        EXPECT_TRUE(ref);
        EXPECT_TRUE(ref->isClipDisposed());
        EXPECT_EQ(holder.numChildren(), 0);
        juggler.advanceTime(1);  // a disposed clip still on a clock does nothing
        engine::core::Graveyard::instance().flush();
        EXPECT_FALSE(ref);
        // The clip was not removed from the juggler by hand, so this advance checks that the
        // juggler copes with one already released.
        juggler.advanceTime(1);
    }
}

TEST(ConvertedClip, ANestedAnimationMayDisposeItsParentFromItsCallback) {
    Imported in;
    importInto(in, description({animation("r", {child(1, "inner"), child(1, "inner")}),
                                animation("inner", {child(2), child(2)}), image("p", "pic")}));
    ASSERT_TRUE(in.result.ok()) << in.result.error;
    engine::display::Sprite holder;
    auto& root = holder.addChild(std::move(in.result.clip));
    auto* inner = dynamic_cast<ConvertedClip*>(root.getChildAt(0));
    ASSERT_NE(inner, nullptr);
    // With the root stopped, its own frame stays put, and the disposal can come only from the
    // nested clip's step to frame 2.
    root.stop();
    auto frame = inner->setEnterFrameFunc([&](int, ConvertedClip&) { root.dispose(); });
    engine::core::NodeRef<ConvertedClip> rootRef(root), innerRef(*inner);
    // The root is disposed while it is still advancing its children, so it must get out of that
    // loop without using anything released. Its disposal reaches the nested clip too, and both
    // stay in memory until the flush.
    root.advanceTime(1.0 / 12);  // the stopped root runs its nested clock, whose clip disposes the root
    EXPECT_TRUE(rootRef->isClipDisposed());
    EXPECT_TRUE(innerRef->isClipDisposed());
    EXPECT_EQ(holder.numChildren(), 0);
    engine::core::Graveyard::instance().flush();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(innerRef);
}

// Disconnecting silences the reports but does not affect playback: the clip still steps to frame
// 2.
TEST(ConvertedClip, ADroppedCallbackIsNotCalled) {
    Played p(steppingClip(4));
    p.onFrame.disconnect();
    p.clip().advanceTime(1.0 / 12);
    EXPECT_TRUE(p.frames.empty());
    EXPECT_EQ(p.clip().currentFrame(), 2);
}

}  // namespace
