/*
 * Checks the arithmetic that turns an anchor, an offset and an object's size into a top-left point
 * inside a box or beside a sibling, and that shrinks a box by insets. Each table row resolves one
 * place against a fixed box and object.
 */
#include "client/ui/kit/Place.h"

#include <gtest/gtest.h>

namespace {

using namespace client::ui::kit;

TEST(PlaceTest, AnchorsAndOffsetsPutAnObjectInItsBox) {
    // A 100 x 40 object in the box (10, 20, 300, 200).
    const Box box{10, 20, 300, 200};
    const Size object{100, 40};
    struct Case {
        const char* name;
        Place place;
        Point want;
    };
    // Offsets are added after anchoring, so a negative one moves left or up. For topRight, x is 10
    // + 300 - 100 - 5 = 205 and y is 20 + 3 = 23. Centring gives y = 20 + (200 - 40) / 2 = 100.
    // centreX centres x alone and counts y from the top of the box.
    const Case cases[] = {
        {"at", at(5, 6), {15, 26}},
        {"topLeft", topLeft(), {10, 20}},
        {"topCentre", topCentre(0, 8), {110, 28}},
        {"topRight", topRight(-5, 3), {205, 23}},
        {"centreLeft", centreLeft(4), {14, 100}},
        {"centre", centre(), {110, 100}},
        {"centre moved", centre(-10, 10), {100, 110}},
        {"centreRight", centreRight(-20), {190, 100}},
        {"bottomLeft", bottomLeft(0, -10), {10, 170}},
        {"bottomCentre", bottomCentre(0, -50), {110, 130}},
        {"bottomRight", bottomRight(-1, -2), {209, 178}},
        {"centreX", centreX(30), {110, 50}},
        {"centreY", centreY(30), {40, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.place.resolve(box, object), c.want) << c.name;
    // An object larger than its box overhangs both sides evenly.
    EXPECT_EQ(centre().resolve({0, 0, 100, 100}, {140, 100}), (Point{-20, 0}));
}

TEST(PlaceTest, APlaceBesideASiblingStandsAGapFromItsSideCentredOnIt) {
    const Box box{0, 0, 300, 200};
    const Box sibling{100, 50, 60, 30};
    const Size object{40, 20};
    struct Case {
        const char* name;
        Place place;
        Point want;
    };
    // For rightOf, x is 100 + 60 + 10 = 170, and y is centred on the sibling: 50 + (30 - 20) / 2 =
    // 55.
    const Case cases[] = {
        {"right of", rightOf(sibling, 10), {170, 55}},
        {"left of", leftOf(sibling, 10), {50, 55}},
        {"below", below(sibling, 8), {110, 88}},
        {"above", above(sibling, 8), {110, 22}},
        {"right of, moved down", rightOf(sibling, 10, 5), {170, 60}},
        {"below, moved left", below(sibling, 8, -3), {107, 88}},
        {"touching", leftOf(sibling), {60, 55}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.place.resolve(box, object), c.want) << c.name;
}

TEST(PlaceTest, InsetsShrinkABoxFromEachEdge) {
    EXPECT_EQ(inset({0, 0, 640, 960}, {.top = 80, .bottom = 30}), (Box{0, 80, 640, 850}));
    // The order is top, right, bottom, left: x is 10 + 8 = 18 and the width is 100 - 8 - 6 = 86.
    EXPECT_EQ(inset({10, 10, 100, 100}, {5, 6, 7, 8}), (Box{18, 15, 86, 88}));
}

}  // namespace
