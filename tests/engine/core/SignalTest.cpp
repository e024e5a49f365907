/*
 * Exercises a signal mostly at the moments when its subscribers change while it is calling them. A
 * connection handle owns its subscription: destroying or overwriting the handle ends it, so tests
 * keep handles in locals or containers for as long as a callback should run. Callbacks that record
 * something do so in variables of the test, which are read once emit is over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Subscriptions.h"

using engine::core::Connection;
using engine::core::Signal;
using engine::core::Subscriptions;

namespace {

// The callback captures this, so the object must stay at one address while subscribed. Destroying
// it destroys subs_, which ends the subscription.
struct Subscriber {
    explicit Subscriber(Signal<int>& s, std::vector<int>& log) : log_(log) {
        subs_ += s.connect([this](int v) { log_.push_back(v); });
    }
    std::vector<int>& log_;
    Subscriptions subs_;
};

}  // namespace

TEST(Signal, DestroyedSubscriberIsNeverCalled) {
    Signal<int> sig;
    std::vector<int> log;
    auto sub = std::make_unique<Subscriber>(sig, log);
    sig.emit(1);
    sub.reset();
    sig.emit(2);
    EXPECT_EQ(log, std::vector<int>{1});
    EXPECT_EQ(sig.connectionCount(), 0u);
}

TEST(Signal, DisconnectDuringEmitTakesEffectAtOnce) {
    Signal<> sig;
    std::vector<int> log;
    // Declared ahead of the first callback, which captures it by reference, and filled only
    // afterwards. The first slot then disconnects the second before its turn, so two emits log 1
    // and 1 but no 2.
    Connection second;
    Connection first = sig.connect([&] {
        log.push_back(1);
        second.disconnect();
    });
    second = sig.connect([&] { log.push_back(2); });
    sig.emit();
    sig.emit();
    EXPECT_EQ(log, (std::vector<int>{1, 1}));
}

TEST(Signal, ConnectDuringEmitTakesEffectNextTime) {
    Signal<> sig;
    int late = 0;
    std::vector<Connection> held;
    held.push_back(sig.connect([&] {
        // The size check lets only the first emit add a slot. That slot is skipped in the emit
        // that added it and runs once in the second, giving late == 1.
        if (held.size() == 1) held.push_back(sig.connect([&] { ++late; }));
    }));
    sig.emit();
    EXPECT_EQ(late, 0);
    sig.emit();
    EXPECT_EQ(late, 1);
}

TEST(Signal, ConnectionOutlivingSignalIsHarmless) {
    Connection c;
    {
        Signal<> sig;
        c = sig.connect([] {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    // The signal is already destroyed here, so disconnecting through the leftover handle must do
    // nothing.
    c.disconnect();
}

TEST(Signal, EmitterDestroyedByItsOwnCallback) {
    auto sig = std::make_unique<Signal<>>();
    int calls = 0;
    Connection a = sig->connect([&] {
        ++calls;
        sig.reset();
    });
    Connection b = sig->connect([&] { ++calls; });
    sig->emit();
    // The snapshot keeps the second slot alive but it is disconnected by the destruction.
    EXPECT_EQ(calls, 1);
}

TEST(Signal, MovedConnectionKeepsTheSubscription) {
    Signal<int> sig;
    int got = 0;
    Connection a = sig.connect([&](int v) { got = v; });
    Connection b = std::move(a);
    EXPECT_FALSE(a.connected());
    sig.emit(7);
    EXPECT_EQ(got, 7);
    // Overwriting the handle drops the subscription it held, so the 8 never arrives and got stays
    // 7.
    b = Connection();
    sig.emit(8);
    EXPECT_EQ(got, 7);
}

// A callback that throws leaves the emit early; the slots disconnected meanwhile must still
// be dropped, and the next emit must run as usual.
TEST(Signal, ThrowingCallbackStillEndsTheEmit) {
    Signal<> sig;
    int calls = 0;
    Connection gone = sig.connect([&] {
        ++calls;
        gone.disconnect();
        throw std::runtime_error("handler broke");
    });
    Connection other = sig.connect([&] { ++calls; });
    // The first callback counts, disconnects itself and throws, so the second one is not reached
    // and calls stays 1.
    EXPECT_THROW(sig.emit(), std::runtime_error);
    EXPECT_EQ(calls, 1);
    sig.disconnectAll();  // not inside an emit any more: everything is dropped at once
    Connection fresh = sig.connect([&] { ++calls; });
    sig.emit();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(sig.connectionCount(), 1u);
}

TEST(Signal, DroppedCallbacksAreReleasedWithoutAnEmit) {
    Signal<> sig;
    auto captured = std::make_shared<int>(0);
    Connection kept = sig.connect([captured] {});
    for (int i = 0; i < 1000; ++i) {
        Connection dropped = sig.connect([captured] {});
    }
    // Only a bounded number of dropped callbacks may still wait to be pruned.
    EXPECT_LT(captured.use_count(), 40);
    int calls = 0;
    Connection counted = sig.connect([&] { ++calls; });
    sig.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sig.connectionCount(), 2u);
}
