/*
 * Checks the textures and atlases that Assets hands out and the KLUtil helpers that build images
 * from them, measure text and judge touches. Image helpers take an atlas by name or by pointer,
 * look up a region in it and give null when either is missing. Assets, KLUtil, Constants and the
 * trace sink hold static state, so the fixture resets or restores them around each test.
 */
#include "client/common/Assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/common/KLUtil.h"
#include "client/utils/Constants.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Scale3Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/TouchEvent.h"

namespace {

using client::common::Assets;
using client::common::KLUtil;
using namespace engine::display;

// Collects trace lines in traces while a test runs, so a test can check that a failed lookup was
// reported.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::reset();
        KLUtil::reset();
        client::utils::Constants::RatioDPI = 2;
        // The sink captures this, so TearDown must put the previous one back before the fixture is
        // destroyed.
        _previous = engine::core::Trace::setSink([this](const std::string& line) { traces.push_back(line); });
    }
    void TearDown() override {
        engine::core::Trace::setSink(std::move(_previous));
        client::utils::Constants::reset();
        KLUtil::reset();
        Assets::reset();
    }
    std::vector<std::string> traces;

private:
    engine::core::Trace::Sink _previous;
};

TEST_F(AssetsTest, TheEmbeddedAtlasCarriesTheDefaultBackground) {
    auto atlas = Assets::getAtlas("MAIN");
    ASSERT_NE(atlas, nullptr) << (traces.empty() ? "" : traces.back());
    // A second request gives the same atlas object, not a new copy.
    EXPECT_EQ(Assets::getAtlas("MAIN"), atlas);
    auto background = KLUtil::getImage("fm_ui_main_bg", "MAIN");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->width(), 64);
    EXPECT_EQ(background->height(), 96);
    // Images do not take touches unless the third argument asks for it.
    EXPECT_FALSE(background->touchable());
    EXPECT_TRUE(KLUtil::getImage("fm_ui_main_bg", atlas, true)->touchable());
    EXPECT_EQ(KLUtil::getImage("no_such_region", atlas), nullptr);
}

TEST_F(AssetsTest, UnknownAtlasesAndMissingRegionsGiveNothing) {
    EXPECT_EQ(Assets::getAtlas("OTHER"), nullptr);
    EXPECT_EQ(Assets::getAtlas(), nullptr);
    EXPECT_EQ(KLUtil::getImage("fm_ui_main_bg", "OTHER"), nullptr);
    // An empty atlas pointer is accepted and gives null, just as an unknown name does.
    EXPECT_EQ(KLUtil::getImage("fm_ui_main_bg", KLUtil::Atlas()), nullptr);
    EXPECT_EQ(KLUtil::getScale9Image("missing", "MAIN", Rectangle{1, 1, 2, 2}), nullptr);
    EXPECT_EQ(KLUtil::getScale3Image("missing", "MAIN", 4, 4), nullptr);
    EXPECT_FALSE(traces.empty());
}

TEST_F(AssetsTest, SlicedImagesComeFromTheRegion) {
    // The region is 64 by 96, so this grid leaves borders of 10 on the left and top, 64 - 50 = 14
    // on the right and 96 - 80 = 16 at the bottom.
    auto nine = KLUtil::getScale9Image("fm_ui_main_bg", "MAIN", Rectangle{10, 10, 40, 70});
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->grid().width, 40);
    nine->setSize(200, 300);
    EXPECT_EQ(nine->width(), 200);
    // The vertical cut runs along the height: 20 and 40 leave 36 of the 96, and the width stays
    // the region's 64.
    auto three = KLUtil::getScale3Image("fm_ui_main_bg", "MAIN", 20, 40, "vertical");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->width(), 64);
}

TEST_F(AssetsTest, SolidTexturesAreMadeOnceAndKept) {
    auto black = Assets::BlackTexture();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->width(), 8);
    EXPECT_EQ(black->height(), 8);
    EXPECT_TRUE(black->keepAlways());
    EXPECT_EQ(Assets::BlackTexture(), black);
    EXPECT_NE(Assets::RedTexture(), black);
    EXPECT_TRUE(Assets::RedTexture()->keepAlways());
}

TEST_F(AssetsTest, MeasuresTextWithItsMargins) {
    // Even an empty text measures 10, which is the margin included in the widths below.
    EXPECT_DOUBLE_EQ(KLUtil::getTextWidth("", 20), 10);
    double one = KLUtil::getTextWidth("船长", 20);
    double two = KLUtil::getTextWidth("船长船长", 20);
    EXPECT_GT(one, 10);
    EXPECT_GT(two, one);
    EXPECT_GT(KLUtil::getTextWidth("船长", 40), one);
    double line = KLUtil::getTextHeight(1000, "船长", 20);
    EXPECT_GT(line, 4);
    // Two minus the margin of 10 is the width of the text itself; one less than that makes it
    // wrap, so it must be taller than the single line.
    EXPECT_GT(KLUtil::getTextHeight(two - 10 - 1, "船长船长", 20), line);
}

TEST_F(AssetsTest, TouchEndsOnlyOnTheTarget) {
    Sprite target;
    Sprite other;
    Touch ended;
    ended.phase = TouchPhase::ENDED;
    ended.target = &target;
    // The copy keeps the target, so only the phase differs between the two touches.
    Touch began = ended;
    began.phase = TouchPhase::BEGAN;
    EXPECT_TRUE(KLUtil::isTouchEnd(target, TouchEvent({ended})));
    EXPECT_FALSE(KLUtil::isTouchEnd(target, TouchEvent({began})));
    EXPECT_FALSE(KLUtil::isTouchEnd(other, TouchEvent({ended})));
}

}  // namespace
