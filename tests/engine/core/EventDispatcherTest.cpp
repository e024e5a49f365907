/*
 * Registers listeners on a dispatcher, fires events and records what the listeners saw.
 * Subscriptions owns the registrations, so clearing it is what removes the listeners.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Subscriptions.h"

using engine::core::Event;
using engine::core::EventDispatcher;
using engine::core::Subscriptions;

TEST(EventDispatcher, DeliversByTypeWithDataAndTarget) {
    EventDispatcher d;
    Subscriptions subs;
    std::string got;
    EventDispatcher* target = nullptr;
    subs += d.addEventListener("complete", [&](Event& e) {
        // The pointer is used without a check, so this listener needs an event that carries a
        // std::string.
        got = *e.dataAs<std::string>();
        target = e.target();
    });
    subs += d.addEventListener("other", [&](Event&) { got = "wrong"; });
    d.dispatchEventWith("complete", std::string("ok"));
    EXPECT_EQ(got, "ok");
    EXPECT_EQ(target, &d);
    EXPECT_TRUE(d.hasEventListener("complete"));
    subs.clear();
    EXPECT_FALSE(d.hasEventListener("complete"));
    // Emptied first, so that a listener still attached would show up by writing "late".
    got.clear();
    d.dispatchEventWith("complete", std::string("late"));
    EXPECT_TRUE(got.empty());
}

TEST(EventDispatcher, RemovingListenersDuringDispatchIsSafe) {
    EventDispatcher d;
    Subscriptions subs;
    int calls = 0;
    subs += d.addEventListener("x", [&](Event&) {
        ++calls;
        // Removes both listeners while the event is being delivered. The second must be skipped in
        // this same dispatch and both in the next, which leaves the count at 1.
        d.removeEventListeners("x");
    });
    subs += d.addEventListener("x", [&](Event&) { ++calls; });
    d.dispatchEventWith("x");
    d.dispatchEventWith("x");
    EXPECT_EQ(calls, 1);
}
