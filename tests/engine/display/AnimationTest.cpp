/*
 * Drives tweens, delayed calls, jugglers and movie clips by hand through advanceTime, so time
 * moves only by the steps a test passes in and the expected values can be worked out. A tween
 * changes a value through a getter and setter or a named property of a display object, while a
 * juggler or stage hands its steps on to what was added to it. Several tests remove or destroy an
 * object inside its own callback, or let its target die first, and the running or next step has to
 * cope with that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Subscriptions.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/EventType.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/Tween.h"

using namespace engine::display;
using engine::core::NodeRef;

TEST(DisplayTween, EveryNamedTransitionStartsAndEndsOnItsValues) {
    const char* names[] = {"linear",          "easeIn",           "easeOut",          "easeInOut",     "easeOutIn",
                           "easeInBack",      "easeOutBack",      "easeInOutBack",    "easeOutInBack", "easeInElastic",
                           "easeOutElastic",  "easeInOutElastic", "easeOutInElastic", "easeInBounce",  "easeOutBounce",
                           "easeInOutBounce", "easeOutInBounce"};
    for (const char* name : names) {
        ASSERT_NE(Transitions::get(name), nullptr) << name;
        double value = 10;  // a custom property, reached only through its setter
        std::vector<double> seen;
        Tween t(2.0, name);
        t.animate([&] { return value; },
                  [&](double v) {
                      value = v;
                      seen.push_back(v);
                  },
                  110);
        // This step is only 0.00005 of the duration. The value travels 100, so a tolerance of 0.1
        // means the curve itself must start within 0.001 of zero.
        t.advanceTime(0.0001);
        EXPECT_NEAR(seen.front(), 10, 0.1) << name;
        // Thirty steps make 3 seconds, well past the duration of 2, so curves that overshoot on
        // the way must still settle on the end value and not run beyond it.
        for (int i = 0; i < 30; ++i) t.advanceTime(0.1);
        EXPECT_DOUBLE_EQ(value, 110) << name;
        EXPECT_TRUE(t.isComplete()) << name;
    }
    EXPECT_EQ(Transitions::get("easeSideways"), nullptr);
    // The standard bounce curve gives 7.5625 × (0.5 − 1.5 / 2.75)² + 0.75 = 0.765625 at the
    // midpoint.
    EXPECT_NEAR(Transitions::get("easeOutBounce")(0.5), 0.765625, 1e-9);
    // A cubic ease gives half of (2 × 0.25)³, which is half of 0.125.
    EXPECT_NEAR(Transitions::get("easeInOut")(0.25), 0.0625, 1e-9);
    EXPECT_LT(Transitions::get("easeInBack")(0.2), 0.0);  // backs up before it starts
}

TEST(DisplayTween, UnknownTransitionRunsLinear) {
    double v = 0;
    Tween t(1.0, "noSuchCurve");
    t.animate([&] { return v; }, [&](double x) { v = x; }, 100);
    // A quarter of the duration gives a quarter of the distance, 25 of 100, which only the
    // straight line does exactly.
    t.advanceTime(0.25);
    EXPECT_DOUBLE_EQ(v, 25);
}

TEST(DisplayTween, DelayRepeatAndCallbacks) {
    double v = 0;
    int starts = 0, repeats = 0, completes = 0;
    Tween t(1.0);
    t.animate([&] { return v; }, [&](double x) { v = x; }, 10)
        .setDelay(0.5)
        .setRepeatCount(3)
        .onStart([&] { ++starts; })
        .onRepeat([&] { ++repeats; })
        .onComplete([&] { ++completes; });
    t.advanceTime(0.4);
    EXPECT_EQ(starts, 0);
    EXPECT_DOUBLE_EQ(v, 0);
    t.advanceTime(0.6);  // 0.5 into the first round
    EXPECT_EQ(starts, 1);
    EXPECT_DOUBLE_EQ(v, 5);
    // The total is now 1.75; less the 0.5 delay that is 1.25 rounds, so the second round stands at
    // a quarter, 2.5 of 10.
    t.advanceTime(0.75);  // the second round restarts from the start value
    EXPECT_EQ(repeats, 1);
    EXPECT_DOUBLE_EQ(v, 2.5);
    // One step runs over the end of the second round and of the third. Only the passage between
    // rounds counts as a repeat, so three rounds give two repeats and one completion.
    t.advanceTime(5);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_DOUBLE_EQ(v, 10);
    t.advanceTime(1);
    EXPECT_EQ(completes, 1);
}

TEST(DisplayTween, RemovedOrDestroyedFromItsOwnCompletion) {
    Juggler juggler;
    Sprite root;
    Quad& q = root.addChild(std::make_unique<Quad>(1, 1));
    int completes = 0;
    // Owned by the juggler: removing it while it completes is deferred to the end of the step.
    Tween& owned = juggler.tween(q, 0.5, "easeOutBack");
    owned.animate("x", 100).onComplete([&] {
        ++completes;
        juggler.removeTweens(q);
    });
    // Owned by the caller and destroyed in its own callback.
    auto mine = std::make_unique<Tween>(q, 0.5);
    mine->animate("y", 50).onComplete([&] {
        ++completes;
        mine.reset();
    });
    // The juggler only refers to this tween and must forget it when the callback destroys it in
    // the middle of the step.
    juggler.add(*mine);
    // Both tweens last 0.5, so both complete, and both disappear, within this single step.
    juggler.advanceTime(1);
    EXPECT_EQ(completes, 2);
    EXPECT_FLOAT_EQ(q.x(), 100);
    EXPECT_FLOAT_EQ(q.y(), 50);
    EXPECT_EQ(mine, nullptr);
    EXPECT_EQ(juggler.size(), 0u);
    juggler.advanceTime(1);
    EXPECT_EQ(completes, 2);
}

TEST(DisplayJuggler, OwnersGoneMeansNoCalls) {
    Juggler juggler;
    int calls = 0;
    {
        Sprite target;
        juggler.tween(target, 1).animate("alpha", 0).onComplete([&] { ++calls; });
        juggler.delayCall(
            target, [&] { ++calls; }, 0.5);
        // Both are still pending at 0.25 when the target goes out of scope. The next step would
        // have finished them, yet it must call neither and must drop both.
        juggler.advanceTime(0.25);
        EXPECT_EQ(juggler.size(), 2u);
    }
    juggler.advanceTime(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(DisplayJuggler, AddedDuringAStepAdvancesFromTheNext) {
    Juggler juggler;
    Sprite owner;
    int inner = 0;
    juggler.delayCall(
        owner,
        [&] {
            juggler.delayCall(
                owner, [&] { ++inner; }, 0);
        },
        0.1);
    // The outer call is due at 0.1 and adds the inner one during this step. Even with a delay of
    // 0, the inner call has to wait for the next step.
    juggler.advanceTime(0.2);
    EXPECT_EQ(inner, 0);
    juggler.advanceTime(0.01);
    EXPECT_EQ(inner, 1);

    // A nested juggler is a clock of its own.
    Juggler own;
    juggler.add(own);
    int ticks = 0;
    // A repeat count of 0 means without end: 0.35 at an interval of 0.1 gives ticks at 0.1, 0.2
    // and 0.3.
    DelayedCall repeating([&] { ++ticks; }, 0.1, 0);
    own.add(repeating);
    juggler.advanceTime(0.35);
    EXPECT_EQ(ticks, 3);
    // Once removed, the nested juggler gets no more time from the outer one, so its repeating call
    // stands still too.
    juggler.remove(own);
    juggler.advanceTime(1);
    EXPECT_EQ(ticks, 3);
}

TEST(DisplayMovieClip, FramesCompleteLoopAndStop) {
    std::vector<std::shared_ptr<const Texture>> frames{Texture::solid(0xff000001), Texture::solid(0xff000002),
                                                       Texture::solid(0xff000003)};
    Stage stage(10, 10);
    MovieClip& clip = stage.addChild(std::make_unique<MovieClip>(frames, 10));
    stage.juggler().add(clip);
    int completes = 0;
    engine::core::Subscriptions subs;
    subs += clip.addEventListener(EventType::COMPLETE, [&](auto&) { ++completes; });

    // Three frames at 10 per second make a loop of 0.3. At 0.15 the second frame shows, index 1;
    // the next step reaches 0.35, which wraps to 0.05 and index 0.
    stage.advanceTime(0.15);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.texture(), frames[1]);
    stage.advanceTime(0.2);  // past the end: loops
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip.currentFrame(), 0);

    clip.setLoop(false);
    // With looping off, the clip completes once more, stays on its last frame and stops playing.
    stage.advanceTime(0.5);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_FALSE(clip.isPlaying());
    stage.advanceTime(0.5);
    EXPECT_EQ(completes, 2);
    clip.play();  // at its end already: no second completion
    stage.advanceTime(0.1);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(clip.currentFrame(), 2);

    clip.stop();
    EXPECT_EQ(clip.currentFrame(), 0);
    clip.play();
    stage.advanceTime(0.1);
    EXPECT_EQ(clip.currentFrame(), 1);

    // A clip disposed in its own completion is destroyed after the frame, safely.
    subs += clip.addEventListener(EventType::COMPLETE, [&](auto&) { clip.dispose(); });
    // The clip finishes and is destroyed within this step, which leaves the clip reference
    // dangling, so only the stage may be asked afterwards.
    stage.advanceTime(1);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST(DisplayStage, EnterFrameReachesListenersOnTheStage) {
    Stage stage(10, 10);
    Sprite& s = stage.addChild(std::make_unique<Sprite>());
    Quad& q = s.addChild(std::make_unique<Quad>(1, 1));
    double total = 0;
    engine::core::Subscriptions subs;
    // The event carries the length of the step as a double. The listener sits on a grandchild of
    // the stage, and 0.25 + 0.5 adds up to 0.75.
    subs += q.addEventListener(EventType::ENTER_FRAME, [&](engine::core::Event& e) { total += *e.dataAs<double>(); });
    stage.advanceTime(0.25);
    stage.advanceTime(0.5);
    EXPECT_DOUBLE_EQ(total, 0.75);
}

TEST(DisplayTween, EndlessTweenTakesALongStepInOneGo) {
    double v = 0;
    int repeats = 0;
    Tween t(0.1);
    t.animate([&] { return v; }, [&](double x) { v = x; }, 10).setRepeatCount(0).onRepeat([&] { ++repeats; });
    // This is 1000000.5 rounds of 0.1, so the value stands halfway, at 5. The repeat check only
    // asks for at least one call, as skipped rounds need not be reported one by one.
    t.advanceTime(100000.05);  // hours of a paused app: no deep recursion, still in phase
    EXPECT_NEAR(v, 5, 1e-3);
    EXPECT_GE(repeats, 1);
    EXPECT_FALSE(t.isComplete());
}
