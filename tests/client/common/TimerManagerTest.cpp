#include "client/common/TimerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/ManualClock.h"
#include "engine/app/Timers.h"
#include "engine/core/Subscriptions.h"
#include "support/ScopedSession.h"

namespace {

using client::common::TimerCallback;
using client::common::TimerManager;

// The 100 ms timer runs on the app's timers over a manual clock, stepped 100 ms per tick.
class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimerManager::setTickSource([this](int ms, std::function<void()> fn) {
            lastPeriod = ms;
            ++timersStarted;
            return timers.every(ms, std::move(fn));
        });
    }
    void TearDown() override { held.clear(); }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(100);
            timers.fireDue();
        }
    }
    TimerManager& manager() { return TimerManager::getInstance(); }

    engine::app::ManualClock clock;
    engine::app::Timers timers{clock};
    engine::core::Subscriptions held;  // the handles of the test's entries
    int lastPeriod = 0;
    int timersStarted = 0;
    testsupport::ScopedSession session;
};

// A screen-like owner with bound member callbacks.
struct Screen {
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onCall;
    void onTick() {
        log->push_back(name);
        if (onCall) onCall();
    }
    void other() { log->push_back(name + "-other"); }
    TimerCallback cb() { return TimerCallback::bind<&Screen::onTick>(this); }
};

TEST_F(TimerManagerTest, CallsAtOnceThenEveryPeriod) {
    std::vector<std::string> log;
    Screen a{&log, "a", {}};
    held += manager().add(a.cb(), false, 10);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(lastPeriod, 100);
    tick(9);
    EXPECT_EQ(log.size(), 1u);
    tick(1);
    EXPECT_EQ(log.size(), 2u);
    tick(10);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TimerManagerTest, SingleShotRemovesItselfAndStopsTimer) {
    std::vector<std::string> log;
    Screen a{&log, "a", {}};
    a.onCall = [&] { manager().remove(a.cb()); };
    held += manager().add(a.cb(), true, 5);
    EXPECT_TRUE(manager().hasTimer());
    tick(4);
    EXPECT_TRUE(log.empty());
    tick(1);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(manager().hasTimer());
    EXPECT_EQ(timers.pendingCount(), 0u);
    EXPECT_EQ(manager().isExist(a.cb()), nullptr);
}

TEST_F(TimerManagerTest, SameBindingIsOneEntryAndReAddRestartsCount) {
    std::vector<std::string> log;
    Screen a{&log, "a", {}};
    held += manager().add(a.cb(), false, 3);
    tick(2);
    held += manager().add(a.cb(), false, 3);
    EXPECT_EQ(manager().size(), 1u);
    EXPECT_EQ(log.size(), 2u);
    tick(2);
    EXPECT_EQ(log.size(), 2u);  // the count restarted at the second add
    tick(1);
    EXPECT_EQ(log.size(), 3u);
    // Another method of the same object, or the same method of another object, is another entry.
    Screen b{&log, "b", {}};
    held += manager().add(TimerCallback::bind<&Screen::other>(&a), true, 3);
    held += manager().add(b.cb(), true, 3);
    EXPECT_EQ(manager().size(), 3u);
    EXPECT_EQ(timersStarted, 1);
}

TEST_F(TimerManagerTest, TimerLivesOnlyWhileEntriesExist) {
    std::vector<std::string> log;
    Screen a{&log, "a", {}};
    manager().remove(a.cb());  // nothing registered, nothing running: no effect
    EXPECT_FALSE(manager().hasTimer());
    held += manager().add(a.cb(), true, 1);
    manager().remove(a.cb());
    EXPECT_FALSE(manager().hasTimer());
    held += manager().add(a.cb(), true, 1);
    EXPECT_EQ(timersStarted, 2);
    tick();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TimerManagerTest, SelfRemovalInImmediateCallLeavesIdleTimerUntilRemove) {
    std::vector<std::string> log;
    Screen a{&log, "a", {}};
    a.onCall = [&] { manager().remove(a.cb()); };
    held += manager().add(a.cb(), false, 2);
    EXPECT_EQ(manager().size(), 0u);
    EXPECT_TRUE(manager().hasTimer());
    tick(3);
    EXPECT_EQ(log.size(), 1u);
    Screen never{&log, "never", {}};
    manager().remove(never.cb());  // removing an unknown callback stops the idle timer
    EXPECT_FALSE(manager().hasTimer());
}

TEST_F(TimerManagerTest, ZeroOrNegativePeriodIsNeverCalledByTheTimer) {
    for (int ticks : {0, -1}) {
        std::vector<std::string> log;
        Screen a{&log, "a", {}};
        held += manager().add(a.cb(), false, ticks);
        EXPECT_EQ(log.size(), 1u);
        tick(20);
        EXPECT_EQ(log.size(), 1u);
        EXPECT_TRUE(manager().hasTimer());
        manager().remove(a.cb());
        EXPECT_FALSE(manager().hasTimer());
    }
}

TEST_F(TimerManagerTest, RemovalsDuringTickFollowPositions) {
    struct Case {
        const char* what;
        int remover;  // index of the entry whose callback removes
        int removed;  // index of the entry it removes
        std::vector<std::string> firstTick;
    };
    const std::vector<Case> cases = {
        // A removes itself: B moves into A's place and is not counted this tick; C is.
        {"self", 0, 0, {"a", "c"}},
        // A removes B behind it: B is gone, C is counted once.
        {"behind", 0, 1, {"a", "c"}},
        // C removes A before it: nothing left to count after C.
        {"before", 2, 0, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimerManager::resetInstance();
        held.clear();
        std::vector<std::string> log;
        Screen screens[3] = {{&log, "a", {}}, {&log, "b", {}}, {&log, "c", {}}};
        for (auto& s : screens) held += manager().add(s.cb(), true, 1);
        bool done = false;
        screens[c.remover].onCall = [&] {
            if (done) return;
            done = true;
            manager().remove(screens[c.removed].cb());
        };
        tick();
        EXPECT_EQ(log, c.firstTick);
        log.clear();
        // With period 1 every remaining entry is due next tick; what was not counted is now.
        tick();
        std::vector<std::string> expected;
        for (auto& s : screens)
            if (manager().isExist(s.cb())) expected.push_back(s.name);
        EXPECT_EQ(log, expected);
    }
}

TEST_F(TimerManagerTest, UncountedEntryAfterSelfRemovalIsDueOneTickLater) {
    std::vector<std::string> log;
    Screen a{&log, "a", {}}, b{&log, "b", {}};
    a.onCall = [&] { manager().remove(a.cb()); };
    held += manager().add(a.cb(), true, 2);
    held += manager().add(b.cb(), true, 2);
    tick(2);  // a fires and removes itself; b slides into place 0 and is not counted
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    tick(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(TimerManagerTest, EntryAddedDuringTickCountsOnlyBelowStartSize) {
    std::vector<std::string> log;
    Screen a{&log, "a", {}}, b{&log, "b", {}}, late{&log, "late", {}};
    // a adds a new entry: appended past the start size, not counted in this tick.
    a.onCall = [&] { held += manager().add(late.cb(), true, 1); };
    held += manager().add(a.cb(), true, 1);
    held += manager().add(b.cb(), true, 1);
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    a.onCall = {};
    tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "late"}));
}

TEST_F(TimerManagerTest, CallbackOfDestroyedTrackableOwnerIsSkipped) {
    struct Owner : engine::core::Trackable {
        int* calls;
        void onTick() { ++*calls; }
    };
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    owner->calls = &calls;
    held += manager().add(TimerCallback::bind<&Owner::onTick>(owner.get()), true, 1);
    tick();
    EXPECT_EQ(calls, 1);
    owner.reset();
    tick();
    EXPECT_EQ(calls, 1);
}

// Dropping the handle removes the entry, also from inside a tick; after a re-add of the same
// callback only the latest handle holds the entry.
TEST_F(TimerManagerTest, DroppedHandleRemovesItsEntry) {
    struct Case {
        const char* what;
        bool dropInOwnCall;
        bool reAdded;
        std::vector<std::string> log;
    };
    const std::vector<Case> cases = {
        {"dropped between ticks", false, false, {"a", "b", "b"}},
        // b slides into a's place during the tick and is passed over, as after a remove.
        {"dropped by its own call", true, false, {"a", "b"}},
        {"earlier handle of a re-added entry", false, true, {"a", "b", "a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimerManager::resetInstance();
        std::vector<std::string> log;
        Screen a{&log, "a", {}}, b{&log, "b", {}};
        engine::core::Connection handleA = manager().add(a.cb(), true, 1);
        engine::core::Connection latestA;
        if (c.reAdded) latestA = manager().add(a.cb(), true, 1);
        auto handleB = manager().add(b.cb(), true, 1);
        if (c.dropInOwnCall) a.onCall = [&] { handleA.disconnect(); };
        tick();
        if (!c.dropInOwnCall) handleA.disconnect();
        tick();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(manager().size(), c.reAdded ? 2u : 1u);
        EXPECT_EQ(manager().isExist(a.cb()) != nullptr, c.reAdded);
        EXPECT_EQ(latestA.connected(), c.reAdded);
        // The manager's remove also ends the handle.
        manager().remove(b.cb());
        EXPECT_FALSE(handleB.connected());
    }
}

}  // namespace
