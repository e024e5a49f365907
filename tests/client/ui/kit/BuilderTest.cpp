/*
 * Checks the builder that places pictures, texts, buttons, inputs and groups on a screen from
 * positions in design pixels. A builder holds a container, an atlas and the screen's
 * subscriptions; within() narrows it to a box whose corner becomes the new origin, and what it
 * adds goes into the same container. Handlers live in the subscriptions, not in the builder, so a
 * temporary builder is enough to make a working button. Expected values are in stage pixels, or in
 * design pixels where expectAt multiplies by 0.75.
 */
#include "client/ui/kit/Builder.h"

#include "../UiFixture.h"
#include "client/ui/components/KLButton.h"
#include "client/ui/kit/DesignSize.h"
#include "client/ui/kit/OwnBox.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/testing/TouchHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "support/Drawn.h"

namespace {

using namespace client::ui::kit;
using engine::display::TextField;

// A stage of 480 x 1200: the layout scale is 0.75 and the larger screen ratio 1.25.
class BuilderTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        client::utils::Constants::StageWidth = 480;
        client::utils::Constants::StageHeight = 1200;
        // Has to follow the two assignments, because the ratios are worked out from the stage's
        // width and height.
        client::utils::Constants::refreshRatioScreen();
        screen = &stage->addChild(std::make_unique<engine::display::Sprite>());
        // The sizes in the atlas, 40 x 20 for "btn" and 60 x 30 for "bg", are behind most numbers
        // in the tests below.
        atlas = engine::display::TextureAtlas::fromXml(
            engine::display::Texture::solid(0xffffffff, 64, 64),
            R"(<TextureAtlas><SubTexture name="btn" x="0" y="0" width="40" height="20"/>
               <SubTexture name="bg" x="0" y="20" width="60" height="30"/></TextureAtlas>)");
        ASSERT_TRUE(atlas);
    }

    std::shared_ptr<const engine::display::TextureAtlas> atlas;
    engine::display::Sprite* screen = nullptr;
    engine::core::Subscriptions subscriptions;
};

struct Placed {
    float x, y, width, height;
};

// The object's top left, in design pixels (stage pixels at the layout scale 0.75).
void expectAt(const engine::display::DisplayObject& o, float x, float y) {
    EXPECT_NEAR(o.x(), x * 0.75f, 1e-3);
    EXPECT_NEAR(o.y(), y * 0.75f, 1e-3);
}

void expectPlaced(const engine::display::DisplayObject& object, Placed want) {
    EXPECT_FLOAT_EQ(object.x(), want.x);
    EXPECT_FLOAT_EQ(object.y(), want.y);
    EXPECT_FLOAT_EQ(object.width(), want.width);
    EXPECT_FLOAT_EQ(object.height(), want.height);
}

TEST_F(BuilderTest, PlacesRegionsAndTextsAtLayoutScaledPositions) {
    const Builder build(*screen, atlas, subscriptions);
    // 480 / 0.75 = 640 and 1200 / 0.75 = 1600: the stage measured in design pixels.
    EXPECT_FLOAT_EQ(StagePixels::stageSize().width, 640);
    EXPECT_FLOAT_EQ(StagePixels::stageSize().height, 1600);
    EXPECT_FLOAT_EQ(build.regionSize("bg").width, 60);  // at the layout scale a region keeps its design size
    // Drawn at 1.25 the region is 30 * 1.25 = 37.5 stage pixels high, which is 37.5 / 0.75 = 50
    // design pixels.
    EXPECT_FLOAT_EQ(build.regionSize("bg", 1.25f).height, 50);
    // An unknown region measures zero instead of failing.
    EXPECT_FLOAT_EQ(build.regionSize("none").width, 0);

    const engine::display::Image* bg = build.image("bg", 10, 20);
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->texture(), atlas->getTexture("bg"));
    expectPlaced(*bg, {7.5f, 15, 45, 22.5f});
    const engine::display::Image* cover = build.image("bg", 0, 100, 1.25f);
    ASSERT_NE(cover, nullptr);
    // The scale argument changes the size alone: 60 * 1.25 = 75 wide, while the position still
    // uses the layout scale, 100 * 0.75 = 75.
    expectPlaced(*cover, {0, 75, 75, 37.5f});
    EXPECT_EQ(build.image("none", 0, 0), nullptr);

    engine::ui::Button& button = build.button("btn", 100, 40, {});
    // The button is measured after validation, when its size has been settled from its skin: 40 x
    // 20 at 0.75 is 30 x 15.
    engine::testing::validateAll(*screen);
    expectPlaced(button, {75, 30, 30, 15});

    // With markup off the tags stay in the text as plain characters. The box is scaled like a
    // picture: 4, 100, 200, 40 become 3, 75, 150, 30.
    const TextField& text =
        build.text("<b>a</b>", {4, 100, 200, 40},
                   {.size = 18, .color = 0x123456, .bold = true, .hAlign = TextField::HAlign::CENTER, .markup = false});
    EXPECT_FLOAT_EQ(text.x(), 3);
    EXPECT_FLOAT_EQ(text.y(), 75);
    EXPECT_FLOAT_EQ(text.boxWidth(), 150);
    EXPECT_FLOAT_EQ(text.boxHeight(), 30);
    EXPECT_EQ(text.text(), "<b>a</b>");
    EXPECT_EQ(text.hAlign(), TextField::HAlign::CENTER);
    EXPECT_FALSE(text.markup());

    // The missing region added nothing; the rest went in in order.
    ASSERT_EQ(screen->numChildren(), 4);
    // The order is the picture, the cover, the button and the text, so the button has index 2.
    EXPECT_EQ(screen->getChildAt(2), &button);
}

TEST_F(BuilderTest, AButtonRunsItsHandlerOnlyWhileTheScreensSubscriptionsLive) {
    int taps = 0;
    // The builder is gone after this statement; the handler lives on through the subscriptions.
    engine::ui::Button& button = Builder(*screen, atlas, subscriptions).button("btn", 0, 0, [&] { ++taps; });
    engine::testing::validateAll(*stage);
    ASSERT_TRUE(engine::testing::tap(*stage, button));
    EXPECT_EQ(taps, 1);
    // Clearing cuts the handler off while the button itself stays on the stage, so the second tap
    // counts nothing.
    subscriptions.clear();
    engine::testing::tap(*stage, button);
    EXPECT_EQ(taps, 1);
}

TEST_F(BuilderTest, ABoxPlacesInDesignPixelsAtTheLayoutScale) {
    const Builder page(*screen, atlas, subscriptions);
    EXPECT_EQ(page.box(), (Box{0, 0, 640, 1600}));
    const Builder panel = page.within({100, 200, 400, 300});
    // The result is measured from the panel's own corner, not the screen's: it starts at 80 and
    // keeps 300 - 80 - 30 = 190 of the height.
    EXPECT_EQ(panel.fill({.top = 80, .bottom = 30}), (Box{0, 80, 400, 190}));

    // Offsets are added to the anchored place, so a negative one moves the picture inward from the
    // right and bottom edges.
    engine::display::Image* corner = panel.image("btn", bottomRight(-10, -10));
    ASSERT_NE(corner, nullptr);
    expectAt(*corner, 100 + 400 - 40 - 10, 200 + 300 - 20 - 10);
    EXPECT_FLOAT_EQ(corner->width(), 30);  // 40 design pixels at 0.75

    // Centred across, (400 - 200) / 2 = 100 into the panel that starts at 100; the 20 is the
    // distance from the panel's top.
    const auto& label = panel.text("x", {200, 40}, centreX(20), {});
    expectAt(label, 200, 220);

    // A box inside a box adds up.
    const Builder inner = panel.within({50, 60, 100, 100});
    engine::display::Image* middle = inner.image("bg", centre());
    ASSERT_NE(middle, nullptr);
    expectAt(*middle, 100 + 50 + 20, 200 + 60 + 35);

    // An object that its owner sizes in stage pixels (a page of a paged list) is a box of
    // design pixels from its own origin.
    struct Sized : engine::display::Sprite {
        float cWidth() const override { return 300; }
        float cHeight() const override { return 150; }
    };
    // 300 / 0.75 = 400 and 150 / 0.75 = 200.
    EXPECT_EQ(ownBox(Sized{}), (Box{0, 0, 400, 200}));
    // One that declares its size in design pixels measures in stage pixels, and its own box
    // is the declared size again.
    struct Declared : engine::display::Sprite {
        DesignSize size{400, 200};
        float cWidth() const override { return size.stageWidth(); }
        float cHeight() const override { return size.stageHeight(); }
    };
    EXPECT_FLOAT_EQ(Declared{}.cWidth(), 300);
    EXPECT_FLOAT_EQ(Declared{}.cHeight(), 150);
    EXPECT_EQ(ownBox(Declared{}), (Box{0, 0, 400, 200}));
}

TEST_F(BuilderTest, RowsAndColumnsKeepTheirGapsAndTheirPlaceAsAGroup) {
    const Builder panel = Builder(*screen, atlas, subscriptions).within({0, 0, 400, 300});
    // A row of 40 + 60 wide pictures, 20 apart, centred at the bottom: 120 wide in all.
    Stack row = panel.row(bottomCentre(0, -10), 20);
    // The group is centred as a whole: (400 - 120) / 2 = 140 across and 300 - 10 - 30 = 260 down.
    // The first picture alone would stand at 180, so places are checked after both are in.
    engine::display::Image* a = row.image("btn");
    engine::display::Image* b = row.image("bg");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(row.size(), (Size{120, 30}));
    expectAt(*a, 140, 260);
    expectAt(*b, 200, 260);
    // Lined up by their middles across the run.
    row.align(engine::ui::Align::Center);
    expectAt(*a, 140, 265);

    Stack column = panel.column(at(10, 10), 5);
    engine::display::Image* c = column.image("bg");
    // Extra space is an entry of its own with the usual gap on both sides, so 5 + 15 + 5 = 25 lies
    // between the two pictures.
    column.space(15);
    engine::display::Image* d = column.image("btn");
    ASSERT_TRUE(c && d);
    expectAt(*c, 10, 10);
    expectAt(*d, 10, 10 + 30 + 5 + 15 + 5);
    // As wide as the widest entry, and 30 + 5 + 15 + 5 + 20 = 75 high.
    EXPECT_EQ(column.size(), (Size{60, 75}));
}

TEST_F(BuilderTest, ALookMakesTheGameButtonWithItsPressedSkin) {
    const Builder panel(*screen, atlas, subscriptions);
    int taps = 0;
    Look look = looks::skinned("bg", "btn", "btn");
    // The look names its skins; the atlas they are taken from is set here.
    look.skins = atlas;
    client::ui::components::KLButton& button = panel.button(look, centre(), [&] { ++taps; });
    engine::testing::validateAll(*stage);
    EXPECT_FLOAT_EQ(button.width(), 45);  // the skin at the layout scale
    // Centred by the 60 x 30 of the "bg" skin: (640 - 60) / 2 = 290 and (1600 - 30) / 2 = 785.
    expectAt(button, 290, 785);
    ASSERT_NE(button.skin(engine::ui::ButtonState::DOWN), nullptr);
    ASSERT_TRUE(engine::testing::tap(*stage, button));
    EXPECT_EQ(taps, 1);
    subscriptions.clear();
    engine::testing::tap(*stage, button);
    EXPECT_EQ(taps, 1);
}

}  // namespace

namespace {

TEST_F(BuilderTest, PicturesCoverScaleAndFitBoxesInDesignPixels) {
    const Builder page(*screen, atlas, subscriptions);
    // "bg" is 60 x 30: covering the 640 x 1600 stage takes 1600 / 30 of it, centred across.
    engine::display::Image* cover = page.cover("bg");
    ASSERT_NE(cover, nullptr);
    EXPECT_NEAR(cover->height(), 1200, 1e-2);
    EXPECT_NEAR(cover->x() + cover->width() / 2, 240, 1e-2);
    EXPECT_EQ(page.cover("none"), nullptr);

    // At twice its size the picture is 80 x 40 design pixels, and it is centred by that size: (640
    // - 80) / 2 = 280, which is 210 on the stage.
    engine::display::Image* twice = page.image("btn", centreX(10), 2);
    ASSERT_NE(twice, nullptr);
    expectPlaced(*twice, {210, 7.5f, 60, 30});
    auto loose = page.picture("btn");
    ASSERT_NE(loose, nullptr);
    EXPECT_FLOAT_EQ(loose->scaleX(), 0.75f);

    // The object is sized to the box as well as placed: 200 x 100 becomes 150 x 75 on the stage.
    auto& fitted = page.fit(std::make_unique<engine::ui::Button>(), {20, 40, 200, 100});
    expectPlaced(fitted, {15, 30, 150, 75});
    engine::display::Image* pinned = page.image("btn", 0, 0);
    // (640 - 100) / 2 = 270 and 1600 - 50 = 1550. By its own 40 x 20 it would stand at 300, 1580.
    page.moveTo(*pinned, bottomCentre(), {100, 50});  // placed by the size it is meant to have
    expectAt(*pinned, 270, 1550);

    // One that declares a size other than what it draws (a picture that reports a fixed square)
    // is placed by what it draws when asked.
    struct Reported : engine::display::Sprite {
        float cWidth() const override { return 300; }
        float cHeight() const override { return 150; }
    };
    auto& shown = page.put(std::make_unique<Reported>(), at(0, 0));
    // The quad is 30 x 15 stage pixels, so the drawn size is 40 x 20, while the reported 300 x 150
    // gives 400 x 200.
    shown.addChild(std::make_unique<engine::display::Quad>(30, 15));
    EXPECT_EQ(Builder::sizeOf(shown), (Size{400, 200}));
    EXPECT_EQ(Builder::drawnSize(shown), (Size{40, 20}));
    // Centred by what is drawn it stands at 300, 790; by the reported size it would be at 120,
    // 700.
    page.moveTo(shown, centre(), Builder::drawnSize(shown));
    expectAt(shown, 300, 790);
}

TEST_F(BuilderTest, APartPlateLiesUnderEachPartInAColourOfItsOwn) {
    const Builder page(*screen, atlas, subscriptions);
    // A part gets a plate when its colour differs from this base colour.
    const TextStyle plated{.size = 20, .color = 0xffffff, .partPlate = picture("bg")};
    const TextField& tagged = page.text("<font color='#FF0000'>[7区]</font>铁锚帮", {20, 10, 300, 30}, plated);
    ASSERT_EQ(screen->numChildren(), 2) << "one plate, for the red tag only";
    const engine::display::DisplayObject& plate = *screen->getChildAt(0);
    EXPECT_EQ(screen->getChildAt(1), &tagged) << "the text is drawn over its plate";
    const auto parts = tagged.colouredParts();
    ASSERT_EQ(parts.size(), 2u);
    // Measured in the text's own coordinates, to compare with the rectangles of its parts.
    const auto tag = plate.boundsIn(&tagged);
    EXPECT_LE(tag.x, parts[0].rect.x);
    EXPECT_GE(tag.right(), parts[0].rect.right());
    EXPECT_LT(tag.right(), parts[1].rect.right()) << "the plate stops at the tag";
    EXPECT_NEAR(tag.height, parts[0].rect.height, 1e-3);

    // No part of its own colour, or no markup: no plate.
    page.text("<font color='#FFFFFF'>铁锚帮</font>", {20, 50, 300, 30}, plated);
    TextStyle plain = plated;
    plain.markup = false;
    page.text("<font color='#FF0000'>[7区]</font>", {20, 90, 300, 30}, plain);
    // Two children from before and one text from each of the two calls: no plate was added.
    EXPECT_EQ(screen->numChildren(), 4);
}

TEST_F(BuilderTest, AnInputsPlateIsDrawnOnlyWhileItsInputShows) {
    drawFrames();
    const Builder panel = Builder(*screen, atlas, subscriptions).within({20, 60, 400, 300});
    engine::ui::TextInput& input = panel.input({.skin = picture("bg"), .size = {200, 40}}, at(20, 40));
    // The children are checked after a turn, once the plate stands in the list below its input.
    turn();
    ASSERT_EQ(screen->numChildren(), 2) << "the plate, and the input over it";
    // The cast to a reference throws if the plate is not a container, so a wrong child order shows
    // at once.
    auto& plate = dynamic_cast<engine::display::DisplayObjectContainer&>(*screen->getChildAt(0));
    ASSERT_EQ(plate.numChildren(), 1);
    expectAt(*plate.getChildAt(0), 40, 100);  // the skin at its place in the panel's box
    expectAt(input, 50, 100);                 // the input 10 in from the skin's left
    EXPECT_TRUE(testsupport::seenOnScreen(*stage, *frameScreen(), plate));

    // No turn() is made between hiding and looking, so the plate has to follow without one.
    input.setVisible(false);
    EXPECT_FALSE(testsupport::seenOnScreen(*stage, *frameScreen(), plate)) << "the plate hides with its input";
    input.setVisible(true);
    EXPECT_TRUE(testsupport::seenOnScreen(*stage, *frameScreen(), plate));

    input.removeFromParent(true);
    turn();
    EXPECT_FALSE(testsupport::seenOnScreen(*stage, *frameScreen(), plate)) << "and goes with it";
}

TEST(BoxColumnsTest, ABoxCutsIntoColumnsOfOneWidthAGapApart) {
    struct Case {
        int count;
        float gap;
        std::vector<Box> want;
    };
    // The gaps come off before the division: (320 - 2 * 10) / 3 = 100, with starts 110 apart. One
    // column uses no gap, and a count of zero gives an empty list.
    const Case cases[] = {
        {3, 10, {{30, 5, 100, 50}, {140, 5, 100, 50}, {250, 5, 100, 50}}},
        {1, 10, {{30, 5, 320, 50}}},
        {2, 0, {{30, 5, 160, 50}, {190, 5, 160, 50}}},
        {0, 10, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(columns({30, 5, 320, 50}, c.count, c.gap), c.want) << c.count;
}

}  // namespace
