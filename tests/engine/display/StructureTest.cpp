/*
 * Checks the display tree: child order, removal and disposal, stage and bubbling events, and the
 * geometry of nested objects. Children are owned by their container, and removal either hands
 * ownership back or passes the child to the Graveyard, which destroys it at the next flush. The
 * Graveyard and the design scale are shared by the whole process, so tests that touch them flush
 * or restore them. The geometry tests build up one object step by step, so each expected rectangle
 * depends on the setters before it.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Graveyard.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/EventType.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

using namespace engine::display;
using engine::core::Graveyard;
using engine::core::NodeRef;

namespace {

std::unique_ptr<Quad> named(const char* name, float w = 10, float h = 10) {
    auto q = std::make_unique<Quad>(w, h);
    q->setName(name);
    return q;
}

// Joins the names from index 0 upwards, so with one letter names the string shows the whole child
// order, lowest first.
std::string order(const DisplayObjectContainer& c) {
    std::string s;
    for (int i = 0; i < c.numChildren(); ++i) s += c.getChildAt(i)->name();
    return s;
}

void expectRect(const Rectangle& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

}  // namespace

TEST(DisplayStructure, ChildOrderOperations) {
    Sprite s;
    s.addChild(named("a"));
    s.addChild(named("b"));
    s.addChildAt(named("c"), 0);
    s.addChildAt(named("d"), 99);  // clamped to the top
    EXPECT_EQ(order(s), "cabd");

    // Moving "d" from the end to index 0 shifts the others up by one, while a swap as in the next
    // step leaves the children in between where they are.
    s.setChildIndex(*s.getChildByName("d"), 0);
    EXPECT_EQ(order(s), "dcab");
    s.swapChildren(*s.getChildByName("d"), *s.getChildByName("b"));
    EXPECT_EQ(order(s), "bcad");
    s.swapChildrenAt(0, 3);
    EXPECT_EQ(order(s), "dcab");
    EXPECT_EQ(s.getChildIndex(*s.getChildByName("a")), 2);
    EXPECT_EQ(s.getChildByName("zz"), nullptr);
    // With four children, index 7 is out of range and gives null. An insert index is clamped
    // instead, as with 99 above.
    EXPECT_EQ(s.getChildAt(7), nullptr);

    // Removing without dispose hands the object back, still alive and parentless.
    auto c = s.removeChild(*s.getChildByName("c"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_EQ(order(s), "dab");
    s.addChild(std::move(c));
    EXPECT_EQ(order(s), "dabc");
}

TEST(DisplayStructure, DisposeWaitsForTheGraveyard) {
    Sprite s;
    Quad& q = s.addChild(named("q"));
    NodeRef<Quad> ref(q);
    // With dispose set there is no object to hand back, so the result is null, although the child
    // itself lives on until the flush.
    EXPECT_EQ(s.removeChild(q, true), nullptr);
    EXPECT_EQ(s.numChildren(), 0);
    EXPECT_TRUE(ref);  // still alive until the end of the frame
    Graveyard::instance().flush();
    EXPECT_FALSE(ref);

    s.addChild(named("a"));
    Quad& b = s.addChild(named("b"));
    NodeRef<Quad> bRef(b);
    // An object disposed directly leaves its parent at once. Only its destruction waits, so the
    // reference is checked after the flush.
    b.dispose();
    EXPECT_EQ(order(s), "a");
    s.removeAllChildren();
    EXPECT_EQ(s.numChildren(), 0);
    Graveyard::instance().flush();
    EXPECT_FALSE(bRef);

    // A child that takes a sibling with it when it goes does not stop the clearing.
    for (const char* n : {"a", "b", "c", "d"}) s.addChild(named(n));
    Quad& top = static_cast<Quad&>(*s.getChildByName("d"));
    // The listener shortens the child list while it is being cleared. If "d" goes first, "a" goes
    // with it and two children are left, where a count taken beforehand would expect three.
    auto sub = top.addEventListener(EventType::REMOVED, [&](auto&) { s.removeChildAt(0, true); });
    s.removeAllChildren();
    EXPECT_EQ(order(s), "");
    Graveyard::instance().flush();
}

TEST(DisplayStructure, StageEventsReachTheWholeSubtree) {
    Stage stage(100, 100);
    auto branch = std::make_unique<Sprite>();
    Quad& leaf = branch->addChild(named("leaf"));
    int added = 0, removed = 0;
    engine::core::Subscriptions subs;
    // The listeners are attached while the branch is still off the stage, so the leaf has to hear
    // of the change through its parent.
    subs += leaf.addEventListener(EventType::ADDED_TO_STAGE, [&](auto&) { ++added; });
    subs += leaf.addEventListener(EventType::REMOVED_FROM_STAGE, [&](auto&) { ++removed; });

    Sprite& b = stage.addChild(std::move(branch));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(leaf.stage(), &stage);
    // The returned owner keeps the branch alive, and with it the leaf that is read below.
    auto back = stage.removeChild(b);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(leaf.stage(), nullptr);
}

TEST(DisplayStructure, BubblingEventsReachAListeningAncestor) {
    Sprite root;
    Sprite& middle = root.addChild(std::make_unique<Sprite>());
    int heard = 0;
    auto sub = root.addEventListener(EventType::ADDED, [&](auto& e) {
        ++heard;
        // The leaf can already be found in its parent when the event arrives, so the event is sent
        // after the insertion.
        EXPECT_EQ(e.target(), middle.getChildAt(0));
    });
    middle.addChild(named("leaf"));  // neither the leaf nor its parent listens
    EXPECT_EQ(heard, 1);
}

TEST(DisplayStructure, BoundsUnderPivotRotationAndMirroring) {
    Sprite root;
    Sprite& parent = root.addChild(std::make_unique<Sprite>());
    parent.setPosition(100, 50);
    Quad& q = parent.addChild(named("q", 40, 20));

    // The position stays at 0, so the pivot point (20, 10) comes to lie on the parent's origin and
    // the box runs from -20 to 20 and from -10 to 10.
    q.setPivotX(20);
    q.setPivotY(10);
    expectRect(q.bounds(), -20, -10, 40, 20);
    // With null the bounds are taken through all ancestors: the parent's (100, 50) added to (-20,
    // -10) gives (80, 40).
    expectRect(q.boundsIn(nullptr), 80, 40, 40, 20);

    q.setRotation(float(std::numbers::pi / 2));
    // A quarter turn about the centre swaps the sides, and width() follows the turned box, not the
    // quad's own 40.
    expectRect(q.bounds(), -10, -20, 20, 40);
    EXPECT_NEAR(q.width(), 20, 1e-3);

    q.setRotation(0);
    q.setScaleX(-1);  // mirrored about the pivot
    expectRect(q.bounds(), -20, -10, 40, 20);
    // Mirroring about the centre leaves the bounds as they were, so a corner has to show it. Local
    // x 0 lies 20 left of the pivot and lands 20 right of it, at 120. The y stays at 50 - 10 = 40.
    Point g = q.localToGlobal({0, 0});
    EXPECT_NEAR(g.x, 120, 1e-3);
    EXPECT_NEAR(g.y, 40, 1e-3);
    Point back = q.globalToLocal(g);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);

    q.setPivotX(0);
    q.setPivotY(0);
    q.setScale(2);
    EXPECT_FLOAT_EQ(q.scale(), 2);
    expectRect(parent.bounds(), 100, 50, 80, 40);
    q.setScaleX(-2);
    expectRect(parent.bounds(), 100 - 80, 50, 80, 40);
    // The width goes from 80 to 40 by halving the scale, and the minus sign of the mirroring is
    // kept. The height stays 20 * 2 = 40.
    q.setWidth(40);
    EXPECT_NEAR(q.scaleX(), -1, 1e-4);
    EXPECT_NEAR(q.cWidth(), 40, 1e-3);
    EXPECT_NEAR(q.cHeight(), 40, 1e-3);

    Sprite& empty = root.addChild(std::make_unique<Sprite>());
    empty.setPosition(5, 6);
    // An empty container has no size but still reports its own position, not the origin.
    expectRect(empty.bounds(), 5, 6, 0, 0);

    // A clip cuts a leaf's bounds as it cuts its drawing, rotated with it.
    Quad& clipped = root.addChild(named("c", 40, 20));
    clipped.setClipRect(Rectangle{10, 0, 10, 20});
    expectRect(clipped.bounds(), 10, 0, 10, 20);
    clipped.setRotation(float(std::numbers::pi / 2));
    // The clip is in the quad's own coordinates. A quarter turn takes (x, y) to (-y, x), so x
    // 10..20 and y 0..20 become x -20..0 and y 10..20.
    expectRect(clipped.bounds(), -20, 10, 20, 10);
}

TEST(DisplayStructure, DesignPixelPositionFollowsTheDesignScale) {
    // This scale is static and affects every display object, so it is set back to 1 at the end to
    // keep it from other tests.
    DisplayObject::setDesignScale(1.5f);
    Quad q(1, 1);
    q.setMx(100);
    q.setMy(20);
    EXPECT_FLOAT_EQ(q.x(), 150);
    EXPECT_FLOAT_EQ(q.y(), 30);
    EXPECT_FLOAT_EQ(q.mx(), 100);
    DisplayObject::setDesignScale(1);
}

TEST(DisplayStructure, TransformTakenFromAMatrix) {
    struct Case {
        const char* what;
        Matrix m;
    };
    // The first four numbers are a, b, c and d, the last two the translation. {0, 2, -2, 0} is a
    // quarter turn at scale 2. The skewed and flattened ones cannot be had from a rotation and one
    // uniform scale.
    const Case cases[] = {
        {"translation", {1, 0, 0, 1, 5, 6}},         {"mirrored", {-1, 0, 0, 1, 10, 0}},
        {"rotated and scaled", {0, 2, -2, 0, 3, 4}}, {"skewed", {1, 0.5f, 0.2f, 1, 0, 0}},
        {"flattened to a line", {0, 0, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        Quad q(10, 10);
        // Set beforehand so that the last check can show that taking a matrix resets the pivot to
        // 0.
        q.setPivotX(3);
        q.setTransformationMatrix(c.m);
        Matrix got = q.transformationMatrix();
        EXPECT_NEAR(got.a, c.m.a, 1e-4) << c.what;
        EXPECT_NEAR(got.b, c.m.b, 1e-4) << c.what;
        EXPECT_NEAR(got.c, c.m.c, 1e-4) << c.what;
        EXPECT_NEAR(got.d, c.m.d, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(got.tx, c.m.tx) << c.what;
        EXPECT_FLOAT_EQ(got.ty, c.m.ty) << c.what;
        EXPECT_FLOAT_EQ(q.pivotX(), 0) << c.what;
    }
    // The same matrix could also be read as a half turn with the y axis mirrored. The reading
    // wanted is a negative scaleX without rotation.
    Quad mirrored(10, 10);
    mirrored.setTransformationMatrix({-1, 0, 0, 1, 0, 0});
    EXPECT_FLOAT_EQ(mirrored.scaleX(), -1);
    EXPECT_FLOAT_EQ(mirrored.rotation(), 0);
}
