// The placeholder art's labels are words a player reads: a character the font cannot draw (an
// empty box) fails the step that draws it, naming the character.
#include <gtest/gtest.h>

#include "Canvas.h"
#include "PlaceholderArt.h"
#include "engine/display/FontLibrary.h"

namespace {

TEST(LabelGlyphsTest, ACharacterTheFontCannotDrawIsAnErrorOfTheReport) {
    respack::LabelFont font(engine::display::FontLibrary::instance().uiFontPath());
    ASSERT_TRUE(font.ok());
    respack::Canvas canvas(120, 60);
    font.drawCentred(canvas, "确定 →", 0, 0, 120, 60, 30, 0xffffffff);
    respack::ArtReport sound;
    sound.checkGlyphs(font);
    EXPECT_TRUE(sound.ok()) << "the UI font has these";

    // The heavy arrow the old art drew has no glyph in the UI font.
    font.drawCentred(canvas, "\u279C", 0, 0, 120, 60, 30, 0xffffffff);
    respack::ArtReport planted;
    planted.checkGlyphs(font);
    ASSERT_EQ(planted.errors.size(), 1u);
    EXPECT_NE(planted.errors[0].find("U+279C"), std::string::npos) << planted.errors[0];
}

}  // namespace
