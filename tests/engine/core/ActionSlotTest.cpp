/*
 * Checks who may end a registration and what happens then. An ActionSlot is kept by its registry
 * through a shared pointer, while a Connection represents the holder's side; the action belongs to
 * the holder letting go. HeldCallback is tested for the same question with a single callback that
 * can be replaced.
 */
#include "engine/core/ActionSlot.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/HeldCallback.h"

namespace {

using engine::core::ActionSlot;
using engine::core::Connection;
using engine::core::HeldCallback;

// The action runs once, when the holder lets go of a slot the registry still keeps; never
// after the registry settled the slot or let it go itself.
TEST(ActionSlot, ActionRunsOnceOnlyWhenTheHolderEndsALiveSlot) {
    struct Case {
        const char* what;
        // Gets both sides by reference, so a case can end the registration from the registry's
        // side, the holder's side or both in turn.
        std::function<void(std::shared_ptr<ActionSlot>&, Connection&)> end;
        int actions;
    };
    const Case cases[] = {
        {"dropped", [](auto&, Connection& c) { c = {}; }, 1},
        {"disconnected twice",
         [](auto&, Connection& c) {
             c.disconnect();
             c.disconnect();
         },
         1},
        {"settled first",
         [](auto& slot, Connection& c) {
             slot->settle();
             c.disconnect();
         },
         0},
        {"registry gone first",
         [](auto& slot, Connection& c) {
             // Resetting this pointer is enough to end the slot, so the connection must not keep
             // it alive.
             slot.reset();
             c.disconnect();
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int actions = 0;
        auto slot = std::make_shared<ActionSlot>([&] { ++actions; });
        Connection connection(slot);
        EXPECT_TRUE(connection.connected());
        c.end(slot, connection);
        // Every case ends disconnected; only the number of actions tells them apart.
        EXPECT_FALSE(connection.connected());
        EXPECT_EQ(actions, c.actions);
    }
}

TEST(HeldCallback, OnlyTheLatestConnectionHoldsTheCallback) {
    HeldCallback<std::function<int()>> held;
    auto first = held.set([] { return 1; });
    auto second = held.set([] { return 2; });
    // The second set replaced the first callback, so ending the older connection must not clear
    // the newer one.
    first.disconnect();
    ASSERT_TRUE(held);
    EXPECT_EQ(held.get()(), 2);
    second.disconnect();
    EXPECT_FALSE(held);
    // An empty function is not held, and the connection returned for it is already unconnected.
    EXPECT_FALSE(held.set({}).connected());
    // A connection outliving the holder is harmless.
    Connection late;
    {
        HeldCallback<std::function<int()>> gone;
        late = gone.set([] { return 3; });
    }
    late.disconnect();
}

}  // namespace
