/*
 * Checks firing order, cancellation, catch-up and the next due time of Timers on a manual clock.
 * Callbacks record into a log or a counter, and advance moves the clock in one step before a
 * single firing pass, so the expected results follow from exact times without real waiting. A
 * timer lasts only while its Connection is held, so the tests keep the handles even where they do
 * not use them.
 */
#include "engine/app/Timers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/ManualClock.h"
#include "engine/core/Subscriptions.h"

using engine::app::ManualClock;
using engine::app::Timers;
using engine::core::Connection;

namespace {

struct TimersTest : ::testing::Test {
    ManualClock clock;
    Timers timers{clock};
    std::vector<std::string> fired;
    // Declared after timers, so the handles are released before the timers they belong to.
    std::vector<Connection> held;

    void addOneShot(double ms, std::string name) {
        held.push_back(timers.after(ms, [this, name] { fired.push_back(name); }));
    }
    void advance(double ms) {
        clock.advance(ms);
        timers.fireDue();
    }
};

TEST_F(TimersTest, FireInDueOrderThenCreationOrder) {
    addOneShot(30, "a");
    addOneShot(10, "b");
    addOneShot(20, "c");
    addOneShot(10, "d");
    addOneShot(40, "late");
    advance(9);
    EXPECT_TRUE(fired.empty());
    // The clock is now at 30: b and d tie at 10 and keep their creation order, then come c at 20
    // and a at 30, all in one pass.
    advance(21);
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "d", "c", "a"}));
    advance(10);
    EXPECT_EQ(fired.back(), "late");
    EXPECT_EQ(timers.pendingCount(), 0u);
    EXPECT_FALSE(held.front().connected());
}

TEST_F(TimersTest, TimerCancelledInsideAnotherCallbackNeverFires) {
    Connection second;
    held.push_back(timers.after(10, [&] {
        fired.push_back("first");
        // Both timers are due at 10 and this one was created first, so it cancels the other in the
        // middle of the pass that would have fired it.
        second.disconnect();
    }));
    second = timers.after(10, [&] { fired.push_back("second"); });
    advance(10);
    advance(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));
}

TEST_F(TimersTest, DestroyedSubscriberIsNeverCalled) {
    struct Owner {
        std::vector<std::string>& log;
        engine::core::Subscriptions subs;
    };
    auto owner = std::make_unique<Owner>(Owner{fired, {}});
    // The callbacks hold a raw pointer to the owner, so the disconnection done when subs is
    // destroyed is what keeps them from reading freed memory.
    owner->subs += timers.after(5, [o = owner.get()] { o->log.push_back("owner"); });
    owner->subs += timers.every(5, [o = owner.get()] { o->log.push_back("owner"); });
    owner.reset();
    advance(100);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimersTest, RepeatingTimerCatchesUpInOrderAndStopsWhenCancelled) {
    int ticks = 0;
    Connection repeat = timers.every(100, [&] {
        ++ticks;
        fired.push_back("tick");
    });
    addOneShot(250, "between");
    advance(50);
    EXPECT_EQ(ticks, 0);
    advance(50);
    EXPECT_EQ(ticks, 1);
    advance(250);  // at 350: the ticks due at 200 and 300 come around the one-shot at 250
    EXPECT_EQ(fired, (std::vector<std::string>{"tick", "tick", "between", "tick"}));
    repeat.disconnect();
    advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimersTest, CatchUpAfterAStallIsBounded) {
    int ticks = 0;
    Connection repeat = timers.every(1, [&] { ++ticks; });
    advance(1'000'000);
    EXPECT_EQ(ticks, Timers::MAX_CATCH_UP);
    // The rest of the million due ticks was dropped, not put off: one more millisecond brings one
    // more tick.
    advance(1);
    EXPECT_EQ(ticks, Timers::MAX_CATCH_UP + 1);
}

TEST_F(TimersTest, TimersAddedByACallbackWaitForTheNextPass) {
    std::function<void()> rearm = [&] {
        fired.push_back("again");
        // A delay of 0 makes the new timer due at once, so a pass that also took in timers added
        // during it would never finish.
        held.push_back(timers.after(0, rearm));
    };
    held.push_back(timers.after(0, rearm));
    timers.fireDue();
    EXPECT_EQ(fired.size(), 1u);
    timers.fireDue();
    EXPECT_EQ(fired.size(), 2u);
    held.clear();
    timers.fireDue();
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(TimersTest, NextDueSkipsCancelledTimers) {
    Connection soon = timers.after(10, [] {});
    addOneShot(50, "later");
    EXPECT_EQ(timers.nextDueMs(), 10.0);
    soon.disconnect();
    EXPECT_EQ(timers.nextDueMs(), 50.0);
}

}  // namespace
