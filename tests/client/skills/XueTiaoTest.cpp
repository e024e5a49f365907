#include "client/skills/biping/XueTiao.h"

#include <gtest/gtest.h>

#include "client/skills/biping/XueTiaoItem.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

using client::skills::biping::XueTiao;
using client::utils::Constants;

class XueTiaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three quarters of the design.
        Constants::StageWidth = 480;
        Constants::StageHeight = 720;
        Constants::refreshRatioScreen();
    }
    void TearDown() override { Constants::reset(); }
};

// The centre mark is drawn at the layout scale and centred on the pair's origin by the size it
// is drawn at; the bars start 10 design pixels beside it.
TEST_F(XueTiaoTest, TheMarkIsCentredAtTheLayoutScaleAndTheBarsStandBesideIt) {
    auto atlas = engine::display::TextureAtlas::fromXml(
        engine::display::Texture::solid(0xFFFFFFFF, 40, 20),
        R"(<TextureAtlas><SubTexture name="vs" x="0" y="0" width="40" height="20"/></TextureAtlas>)");
    ASSERT_NE(atlas, nullptr);
    XueTiao bars(atlas);
    const engine::display::Image* mark = nullptr;
    for (int i = 0; i < bars.numChildren() && !mark; ++i)
        mark = dynamic_cast<const engine::display::Image*>(bars.getChildAt(i));
    ASSERT_NE(mark, nullptr);
    const auto box = mark->bounds();
    EXPECT_FLOAT_EQ(box.width, 30);
    EXPECT_FLOAT_EQ(box.x, -15);
    EXPECT_FLOAT_EQ(box.y, -7.5f);
    // Team 1's hp bar and team 2's hp bar: 10 design pixels and the 4 of the coloured bars out.
    ASSERT_NE(bars.bar(1), nullptr);
    ASSERT_NE(bars.bar(3), nullptr);
    EXPECT_FLOAT_EQ(bars.bar(1)->x(), -(15 + 7.5f + 3));
    EXPECT_FLOAT_EQ(bars.bar(3)->x(), 15 + 7.5f + 3);
}

}  // namespace
