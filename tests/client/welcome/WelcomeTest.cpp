/*
 * Checks small parts of the welcome screen without a stage or network: the progress bar's curve
 * and clipping, the random parameter on the version address, and how loaded bytes are told apart
 * as XML, texture or neither.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/utils/Version.h"
#include "client/welcome/AssetUtil.h"
#include "client/welcome/WelcomeProgressBar.h"
#include "engine/display/AtfWriter.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"

namespace {

using client::welcome::AssetUtil;
using client::welcome::WelcomeProgressBar;

TEST(WelcomeProgressBar, ShownPercentAndFillFollowTheCurve) {
    struct Case {
        int p;
        int shown;
        double fill;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{10, 40, 40}, Case{20, 80, 80}, Case{21, 80, 80.25}, Case{50, 87, 87.5},
                          Case{100, 100, 100}}) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(WelcomeProgressBar::shownPercent(c.p), c.shown);
        WelcomeProgressBar bar(nullptr);
        bar.value(c.p);
        EXPECT_DOUBLE_EQ(bar.fillPercent(), c.fill);
    }
}

TEST(WelcomeProgressBar, FillIsClippedFromTheLeftAndBadValuesAreIgnored) {
    auto texture = engine::display::Texture::solid(0xffffffff, 400, 20);
    auto atlas = engine::display::TextureAtlas::fromXml(
        texture,
        R"(<TextureAtlas><SubTexture name="progress_bar" x="0" y="0" width="400" height="20"/></TextureAtlas>)");
    ASSERT_TRUE(atlas);
    WelcomeProgressBar bar(atlas);
    EXPECT_EQ(bar.value(), 0);  // empty when first shown
    bar.value(21);
    auto* fill = dynamic_cast<engine::display::Image*>(bar.getChildAt(0));
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->width(), 321);  // 80.25 % of 400
    EXPECT_FLOAT_EQ(fill->height(), 20);
    // A value outside 0 to 100 leaves the last good one in place and is not clamped to the nearer
    // end.
    for (int bad : {-1, 101}) {
        bar.value(bad);
        EXPECT_EQ(bar.value(), 21);
    }
}

// An address that already has a query takes "&", because a second "?" would become part of the
// last value.
TEST(Version, RandomParameterJoinsTheQueryTheAddressHas) {
    EXPECT_EQ(client::utils::Version::withRandom("http://h/v.json", 0.5), "http://h/v.json?r=0.5");
    EXPECT_EQ(client::utils::Version::withRandom("http://h/v.php?ch=1", 0.25), "http://h/v.php?ch=1&r=0.25");
}

TEST(AssetUtil, MarksAndBlanksBeforeXmlAreSkipped) {
    // The explicit lengths keep the zero bytes, where a plain literal would end at the first one.
    for (std::string prefix : {std::string(), std::string("\xEF\xBB\xBF"), std::string("\xFF\xFE\x00\x00", 4),
                               std::string("\xFE\xFF"), std::string("\r\n \0", 4)}) {
        const std::string text = prefix + "<TextureAtlas/>";
        auto asset = AssetUtil::interpret({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        EXPECT_EQ(asset.kind, AssetUtil::Asset::Kind::Xml);
        EXPECT_EQ(asset.xml, "<TextureAtlas/>");
    }
    std::vector<std::uint8_t> dxt(16 * 4, 0);
    // Nothing but the bytes is passed in, so the kind follows from the content and not from a file
    // name. Bytes that match neither form give None.
    auto atf = engine::display::AtfWriter::write({true, 3, 3, dxt, {}});
    EXPECT_EQ(AssetUtil::interpret(atf).kind, AssetUtil::Asset::Kind::Texture);
    const std::string other = "neither";
    EXPECT_EQ(AssetUtil::interpret({reinterpret_cast<const std::uint8_t*>(other.data()), other.size()}).kind,
              AssetUtil::Asset::Kind::None);
}

}  // namespace
