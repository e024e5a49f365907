/*
 * Checks that the game's bitmap fonts are made on demand by their manager, registered in the font
 * library under their names, and drawn in the colour of the text field. The tests share static
 * state: the folders in Constants, the fonts the manager holds and the library's registrations.
 * SetUp and TearDown therefore write the font files, point the folders at them and reset the
 * manager around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FontArt.h"
#include "client/ui/fonts/CommonFont.h"
#include "client/ui/fonts/FontBloodInFight.h"
#include "client/ui/fonts/FontManager.h"
#include "client/ui/fonts/LabelFont.h"
#include "client/utils/Constants.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace {

namespace fs = std::filesystem;
using namespace client::ui::fonts;
using engine::display::FontLibrary;

// The fonts as the resource pack tool makes them from the UI font, in a temp app folder.
class FontManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        dir = fs::temp_directory_path() / ("tolvane-fonts-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        const auto report = respack::writeFontArt(dir, FontLibrary::instance().uiFontPath());
        // A failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(report.ok()) << report.errors.front();
        client::utils::Constants::setFolders(dir, dir / "storage");
        // Drops fonts made earlier, so that the next request reads the files just written.
        FontManager::reset();
    }
    void TearDown() override {
        FontManager::reset();
        client::utils::Constants::setFolders({}, {});
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(FontManagerTest, EachFontIsMadeOnceAndRegisteredUnderItsName) {
    const LabelFont& label = FontManager::labelFont();
    EXPECT_EQ(&FontManager::labelFont(), &label);
    EXPECT_EQ(FontLibrary::instance().bitmapFont(label.name()).get(), &label);
    // The flag is up only while the manager makes a font; left up, it would let the constructors
    // in the next test pass.
    EXPECT_FALSE(FontManager::CreateByFontManager());
    const engine::display::BitmapFont* fonts[] = {&label, &FontManager::commonFont(), &FontManager::fightBloodFont()};
    for (const auto* font : fonts) {
        SCOPED_TRACE(font->name());
        EXPECT_EQ(FontLibrary::instance().bitmapFont(font->name()).get(), font);
        for (char32_t c : std::u32string_view(U"0123456789+-")) EXPECT_NE(font->glyph(c), nullptr);
    }
    EXPECT_NE(fonts[0]->name(), fonts[1]->name());
    EXPECT_NE(fonts[1]->name(), fonts[2]->name());
}

TEST_F(FontManagerTest, AFontMadeElsewhereFailsAndTheFlagStaysDown) {
    try {
        CommonFont stray;
        FAIL() << "made outside the manager";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "请不要自行创建 CommonFont,改为使用 FontManager.commonFont");
    }
    EXPECT_FALSE(FontManager::CreateByFontManager());
    EXPECT_THROW(LabelFont{}, std::logic_error);
    EXPECT_THROW(FontBloodInFight{}, std::logic_error);
    // The constructor that threw must leave nothing registered under its name.
    EXPECT_EQ(FontLibrary::instance().bitmapFont(CommonFont::FACE), nullptr);
}

TEST_F(FontManagerTest, TextInALabelFontTakesTheFieldsColour) {
    const std::string name = FontManager::labelFont().name();
    auto screen = engine::display::Screen::headless(128, 48);
    for (const std::uint32_t colour : {0xff0000u, 0x00ff00u}) {
        SCOPED_TRACE(colour);
        engine::display::Stage stage(128, 48);
        // On a black background, light in a channel can come only from the text.
        stage.setColor(0x000000);
        stage.addChild(std::make_unique<engine::display::TextField>(128, 48, "+88", name, 24, colour));
        stage.render(screen->renderer());
        const auto px = engine::display::Screen::readPixels(screen->renderer());
        ASSERT_TRUE(px);
        std::uint32_t brightest = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 128; ++x) {
                // The shift drops the lowest byte, so that the rest lines up with the 24-bit
                // colour.
                const std::uint32_t rgb = engine::display::Screen::pixelAt(*px, x, y) >> 8;
                EXPECT_EQ(rgb & ~colour, 0u) << x << "," << y;  // no other channel lit
                brightest = std::max(brightest, rgb);
            }
        // For 0xff0000 the bound is 0x7f8000 & 0xff0000 = 0x7f0000, so some pixel must reach over
        // half strength.
        EXPECT_GT(brightest, (colour / 2) & colour);  // the glyphs are drawn, in that colour
    }
}

TEST_F(FontManagerTest, MissingFontFilesGiveAnEmptyFontUnderItsName) {
    // The files go before the font is first asked for, since SetUp has reset the manager; the font
    // still registers, just without glyphs.
    fs::remove_all(dir / "resources");
    const auto& font = FontManager::fightBloodFont();
    EXPECT_EQ(font.name(), FontBloodInFight::FACE);
    EXPECT_EQ(font.glyph('1'), nullptr);
    EXPECT_EQ(FontLibrary::instance().bitmapFont(FontBloodInFight::FACE).get(), &font);
}

}  // namespace
