/*
 * Covers two sides of object lifetime: a NodeRef must read as null once its object is destroyed,
 * and the Graveyard delays destruction until it is flushed. Small Trackable types report their own
 * destruction through flags owned by the test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Graveyard.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"

using engine::core::Graveyard;
using engine::core::NodeRef;
using engine::core::Trackable;

namespace {
// The flag is optional; when given, it must outlive the node, since the destructor writes to it.
struct Node : Trackable {
    explicit Node(int v, bool* destroyed = nullptr) : value(v), destroyed_(destroyed) {}
    ~Node() override {
        if (destroyed_) *destroyed_ = true;
    }
    int value;
    bool* destroyed_;
};
}  // namespace

TEST(NodeRef, StaleHandleReadsAsNullEvenWhenTheSlotIsReused) {
    auto a = std::make_unique<Node>(1);
    NodeRef<Node> ref(*a);
    ASSERT_EQ(ref.get(), a.get());
    a.reset();
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_FALSE(ref);
    auto b = std::make_unique<Node>(2);  // likely takes the freed slot
    // Even if the new node took over the old one's slot, the old handle must not start pointing to
    // it.
    EXPECT_EQ(ref.get(), nullptr);
    NodeRef<Node> refB(b.get());
    EXPECT_EQ(refB->value, 2);
    EXPECT_FALSE(ref == refB);
}

TEST(NodeRef, DefaultAndNullAreEmpty) {
    NodeRef<Node> empty;
    NodeRef<Node> fromNull(static_cast<Node*>(nullptr));
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_EQ(fromNull.get(), nullptr);
}

TEST(Graveyard, DestroysAtFlushIncludingWhatDestructorsBury) {
    bool outer = false, inner = false;
    // Buries its child from its own destructor, so the graveyard receives a new object in the
    // middle of a flush.
    struct Burier : Trackable {
        Burier(bool* o, bool* i) : o_(o), child(std::make_unique<Node>(0, i)) {}
        ~Burier() override {
            *o_ = true;
            Graveyard::instance().bury(std::move(child));
        }
        bool* o_;
        std::unique_ptr<Node> child;
    };
    Graveyard::instance().bury(std::make_unique<Burier>(&outer, &inner));
    // Burying only hands the object over; nothing is destroyed yet.
    EXPECT_FALSE(outer);
    Graveyard::instance().flush();
    EXPECT_TRUE(outer);
    EXPECT_TRUE(inner);
    // One flush has to finish everything: a child left for later would write to "inner" after this
    // test has returned.
    EXPECT_EQ(Graveyard::instance().size(), 0u);
}
