/*
 * Checks text from markup to pixels. TextMarkup splits a string into runs of colour and weight,
 * TextLayout breaks the runs into lines with the widths of a font face, and TextField draws the
 * result, while TextMeasure answers for sizes without drawing. Most expectations compare one
 * measurement with another, so they hold whatever the UI font's exact widths are; where exact
 * pixels matter, a small bitmap font with known advances is registered. FontLibrary is shared by
 * all tests, so each test that changes it undoes the change before it ends.
 */
#include <gtest/gtest.h>

#include "engine/display/BitmapFont.h"
#include "engine/display/FontFace.h"
#include "engine/display/FontLibrary.h"
#include "engine/display/Screen.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TextLayout.h"
#include "engine/display/TextMarkup.h"
#include "engine/display/TextMeasure.h"
#include "engine/display/Texture.h"

using namespace engine::display;

TEST(DisplayTextMarkup, ParsesColourAndBoldAndShowsTheRestLiterally) {
    using Runs = std::vector<TextRun>;
    struct Case {
        const char* in;
        Runs want;
    };
    // An inner tag adds to the style around it, and its end tag brings the outer style back, so
    // "c" is 0x111111 again after the nested "b". A tag left open holds to the end of the text.
    // What is not exactly a supported tag, such as a colour name, five digits or a further
    // attribute, stays in the text as written.
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt, false}}},
        {"a<font color='#FF0000'>red</font>b",
         {{"a", std::nullopt, false}, {"red", 0xff0000, false}, {"b", std::nullopt, false}}},
        {"<font color=\"#00ff00\">g</font>", {{"g", 0x00ff00, false}}},
        {"<b>bold <font color='#0000FF'>blue</font></b>!",
         {{"bold ", std::nullopt, true}, {"blue", 0x0000ff, true}, {"!", std::nullopt, false}}},
        {"<font color='#111111'>a<font color='#222222'>b</font>c</font>",
         {{"a", 0x111111, false}, {"b", 0x222222, false}, {"c", 0x111111, false}}},
        {"<b>open to the end", {{"open to the end", std::nullopt, true}}},
        {"stray </b> and </font>", {{"stray </b> and </font>", std::nullopt, false}}},
        {"1 < 2 and a<b", {{"1 < 2 and a<b", std::nullopt, false}}},
        {"<i>x</i>", {{"<i>x</i>", std::nullopt, false}}},
        {"<font color='red'>x</font>", {{"<font color='red'>x</font>", std::nullopt, false}}},
        {"<font color='#12345'>x", {{"<font color='#12345'>x", std::nullopt, false}}},
        {"<font size='3' color='#ffffff'>x", {{"<font size='3' color='#ffffff'>x", std::nullopt, false}}},
        {"<FONT COLOR = '#ABCDEF'>x</FONT>", {{"x", 0xabcdef, false}}},
        {"中<b>文</b>", {{"中", std::nullopt, false}, {"文", std::nullopt, true}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextMarkup::parse(c.in), c.want) << c.in;
    }
    // The tags go and the text of all runs is joined into one string.
    EXPECT_EQ(TextMarkup::plain("<b>a</b><font color='#000000'>b</font>"), "ab");
}

TEST(DisplayTextMarkup, AnEscapedOutsideTextShowsExactlyInsideTheClientsMarkup) {
    // The samples hold whole tags, end tags that could close the surrounding one, and text that
    // already looks escaped. For "&amp;lt;" to come back unchanged, the ampersand must be escaped
    // too and the parser must decode only once.
    for (const char* outside : {"<font color='#FF0000'>x</font>", "</b><b>", "&lt;b&gt;", "a & b", "&amp;lt;", "<"}) {
        const std::string joined = "<font color='#00FF00'>" + TextMarkup::escape(outside) + "</font>";
        const std::vector<TextRun> runs = TextMarkup::parse(joined);
        // A single run shows that nothing in the outside text was taken as a tag, since a tag
        // would have split it or changed its colour.
        ASSERT_EQ(runs.size(), 1u) << outside;
        EXPECT_EQ(runs[0].text, outside);
        EXPECT_EQ(runs[0].color, 0x00ff00u) << outside;
    }
}

TEST(DisplayText, MeasuresOneLineAndWrapped) {
    float one = TextMeasure::width("Hello", 20);
    EXPECT_GT(one, 20);
    EXPECT_LT(one, 100);
    EXPECT_GT(TextMeasure::width("Hello", 20, true), one);  // bold is wider
    // The measuring reads the markup: the tags add no width of their own, but the weight they set
    // counts.
    EXPECT_FLOAT_EQ(TextMeasure::width("<b>Hello</b>", 20), TextMeasure::width("Hello", 20, true));
    EXPECT_FLOAT_EQ(TextMeasure::width("Hello", 20, false, "Verdana"), one);  // the UI font stands in

    // The height of one line, used as the unit for the checks below. The width of 0 does not keep
    // the single letter from being laid out.
    float line = TextMeasure::height(0, "x", 20);
    EXPECT_GT(line, 15);
    EXPECT_FLOAT_EQ(TextMeasure::height(1000, "one two three", 20), line);
    // One and a half times the word's width has room for one "Hello" but not for two, so three
    // words take three lines.
    EXPECT_FLOAT_EQ(TextMeasure::height(one * 1.5f, "Hello Hello Hello", 20), 3 * line);
    // "\r\n" has to count as one break. Taken as two it would give five lines instead of four.
    EXPECT_FLOAT_EQ(TextMeasure::height(1000, "a\nb\r\nc\rd", 20), 4 * line);
    // Chinese breaks between characters, and a word wider than the line between letters.
    float han = TextMeasure::width("中", 20);
    // Two and a half characters fit two to a line, so six characters take three lines without any
    // space to break at.
    EXPECT_FLOAT_EQ(TextMeasure::height(han * 2.5f, "中文中文中文", 20), 3 * line);
    EXPECT_FLOAT_EQ(TextMeasure::height(one / 2, "Hello", 20), 3 * line);
}

// A TrueType face keeps the widths it measured: measured again, before and after it has seen
// more texts than it keeps, a text has its first width, regular and bold apart, also when it is
// given as the start of a longer text.
TEST(DisplayText, WidthsMeasuredAgainAreTheFirstOnes) {
    auto face = FontLibrary::instance().face("Verdana", 20);
    ASSERT_TRUE(face);
    const char* texts[] = {"Hello", "中文中文", "a b", "Hello, world"};
    std::vector<std::pair<float, float>> first;
    for (const char* text : texts) first.emplace_back(face->textWidth(text, false), face->textWidth(text, true));
    EXPECT_GT(first[0].second, first[0].first);  // bold is wider, not the regular width kept
    for (int round = 0; round < 2; ++round) {
        // Kept from the first measure in round 0, measured anew in round 1.
        EXPECT_FLOAT_EQ(face->textWidth(std::string_view(texts[3]).substr(0, 5), false), first[0].first);
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            EXPECT_FLOAT_EQ(face->textWidth(texts[i], false), first[i].first) << texts[i] << " round " << round;
            EXPECT_FLOAT_EQ(face->textWidth(texts[i], true), first[i].second) << texts[i] << " round " << round;
        }
        // 5000 texts in two weights make 10000 further measurements, meant to push the first
        // widths out of what the face keeps before the next round asks for them again.
        for (int n = 0; n < 5000; ++n)
            for (const bool bold : {false, true}) (void)face->textWidth("w" + std::to_string(n), bold);
    }
    EXPECT_EQ(face->textWidth("", false), 0);
}

TEST(DisplayText, FieldAlignsWrapsAndCachesItsRendering) {
    // With the default alignment the text sits at the top left of its box, which gives the
    // starting point for the two alignment changes below.
    TextField f(200, 100, "Hello", "", 20, 0xff0000);
    Rectangle left = f.textBounds();
    EXPECT_FLOAT_EQ(left.x, 0);
    EXPECT_FLOAT_EQ(left.y, 0);
    f.setHAlign(TextField::HAlign::RIGHT);
    f.setVAlign(TextField::VAlign::CENTER);
    Rectangle r = f.textBounds();
    EXPECT_NEAR(r.right(), 200, 1);
    EXPECT_NEAR(r.y + r.height / 2, 50, 1);

    f.setText("one two three four five six seven eight nine ten");
    EXPECT_GT(f.numLines(), 1);
    f.setWordWrap(false);
    // Without wrapping, a text that has no line break of its own stays on one line however far it
    // runs past the box.
    EXPECT_EQ(f.numLines(), 1);

    TextField wide(5000, 20, "x");
    // A box asked to be wider than the limit is cut to it and not refused.
    EXPECT_FLOAT_EQ(wide.boxWidth(), TextField::MAX_WIDTH);

    auto screen = Screen::headless(64, 32);
    Stage stage(64, 32);
    stage.setColor(0xffffff);
    // Full block characters fill their cells, so the pixel in the middle of the text is sure to be
    // ink and not a gap inside a letter.
    TextField& label = stage.addChild(std::make_unique<TextField>(64, 32, "<font color='#0000ff'>██</font>", "", 24));
    stage.render(screen->renderer());
    // Taken after the first draw, which has to render the text. The counter is shared by all
    // fields, so only differences from this value mean anything.
    std::size_t before = TextField::renderCount();
    stage.render(screen->renderer());
    label.setText(label.text());  // unchanged: no new glyph work
    stage.render(screen->renderer());
    EXPECT_EQ(TextField::renderCount(), before);
    auto px = Screen::readPixels(screen->renderer());
    Rectangle tb = label.textBounds();
    std::uint32_t mid = Screen::pixelAt(*px, int(tb.x + tb.width / 2), int(tb.y + tb.height / 2));
    EXPECT_EQ(mid >> 8 & 0xff, 0xffu);  // blue text
    // This is the check that tells text from background: the white stage also has full blue, but
    // its red is 0xff, while blue ink has almost none.
    EXPECT_LT(mid >> 24, 0x40u);
    label.setText("x");
    stage.render(screen->renderer());
    EXPECT_EQ(TextField::renderCount(), before + 1);
}

TEST(DisplayText, ColouredPartsLieWhereEachColourIsDrawn) {
    TextField f(300, 60, "rank <font color='#000000'>12</font> left", "", 20, 0xffffff);
    f.setHAlign(TextField::HAlign::CENTER);
    const auto parts = f.colouredParts();
    // The colour changes cut the text into "rank ", "12" and " left". Black is a colour like any
    // other here, so the 0 of the middle part must not be taken for "no colour".
    ASSERT_EQ(parts.size(), 3u);
    const Rectangle text = f.textBounds();
    EXPECT_EQ(parts[0].color, 0xffffffu);
    EXPECT_EQ(parts[1].color, 0x000000u);
    EXPECT_EQ(parts[2].color, 0xffffffu);
    // The parts follow each other without a gap: the first starts and the last ends with the whole
    // text, and each one in between starts where its neighbour stops.
    EXPECT_NEAR(parts[0].rect.x, text.x, 1);
    EXPECT_NEAR(parts[2].rect.right(), text.right(), 1);
    EXPECT_NEAR(parts[1].rect.x, parts[0].rect.right(), 1);
    EXPECT_NEAR(parts[1].rect.width, TextMeasure::width("12", 20), 1);
    EXPECT_FLOAT_EQ(parts[1].rect.y, text.y);
    // A second line starts a line lower.
    f.setText("a\n<font color='#ff0000'>b</font>");
    const auto two = f.colouredParts();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].color, 0xff0000u);
    // Each part is as high as its line, so the distance between the two tops equals the height of
    // one part.
    EXPECT_NEAR(two[1].rect.y - two[0].rect.y, two[0].rect.height, 0.01);
}

TEST(DisplayText, BitmapFontGlyphsAreDrawnTinted) {
    const char* xml = R"(<?xml version="1.0"?>
<font>
  <info face="digits" size="8"/>
  <common lineHeight="10" base="8" scaleW="16" scaleH="8" pages="1"/>
  <pages><page id="0" file="digits.png"/></pages>
  <chars count="2">
    <char id="49" x="0" y="0" width="4" height="8" xoffset="0" yoffset="1" xadvance="5"/>
    <char id="50" x="8" y="0" width="6" height="8" xoffset="1" yoffset="1" xadvance="7"/>
  </chars>
  <kernings><kerning first="49" second="50" amount="-1"/></kernings>
</font>)";
    std::string error;
    // A plain white texture of the 16 x 8 size named in the XML makes each glyph a solid box, so a
    // tinted pixel has exactly the text colour.
    auto font = BitmapFont::fromXml(Texture::solid(0xffffffff, 16, 8), xml, &error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->name(), "digits");
    EXPECT_FLOAT_EQ(font->kerning('1', '2'), -1);
    FontLibrary::instance().registerBitmapFont("digits", font);

    // The font is made for size 8 and used at 16, so all its measures double. The advance 5, the
    // kerning -1 and the advance 7 make 11, which gives 22 pixels.
    EXPECT_FLOAT_EQ(TextMeasure::width("12", 16, false, "digits"), (5 - 1 + 7) * 2);  // double size
    auto screen = Screen::headless(64, 32);
    Stage stage(64, 32);
    TextField& f = stage.addChild(std::make_unique<TextField>(64, 32, "12", "digits", 16, 0x00ff00));
    // The line height of 10 doubles as well.
    EXPECT_FLOAT_EQ(f.textBounds().height, 20);
    stage.render(screen->renderer());
    auto px = Screen::readPixels(screen->renderer());
    EXPECT_EQ(Screen::pixelAt(*px, 2, 10), 0x00ff00ffu);  // first glyph, tinted green
    // The first glyph is 4 wide and ends at pixel 8. The second starts at (5 - 1 + 1) * 2 = 10,
    // from the advance, the kerning and its own xoffset, so pixel 9 shows the black stage.
    EXPECT_EQ(Screen::pixelAt(*px, 9, 10), 0x000000ffu);  // the gap before the second
    // The pen stands at 4 after advance and kerning, and the xoffset adds 1. Doubled, this is the
    // glyph's left edge at 10, and 2 more pixels lead inside it.
    EXPECT_EQ(Screen::pixelAt(*px, (4 + 1) * 2 + 2, 10), 0x00ff00ffu);
    FontLibrary::instance().unregisterBitmapFont("digits");

    // XML without a font element gives a null font and not one without glyphs.
    EXPECT_FALSE(BitmapFont::fromXml(Texture::solid(0xffffffff), "<nofont/>", &error));
}

TEST(DisplayText, MissingFontFileShowsNothingAndDoesNotFail) {
    // The path belongs to the shared library, so the clear() below has to bring the default back
    // or later tests would measure no text at all.
    FontLibrary::instance().setUiFontPath("/nonexistent/font.ttf");
    TextField f(100, 20, "text");
    // Without a usable face there are no lines, and the measured width is 0.
    EXPECT_EQ(f.numLines(), 0);
    EXPECT_FLOAT_EQ(TextMeasure::width("text", 12), 0);
    FontLibrary::instance().clear();
    EXPECT_EQ(FontLibrary::instance().uiFontPath(), FontLibrary::DEFAULT_UI_FONT);
}

TEST(DisplayText, TextBeyondTheBoxIsCutOff) {
    auto screen = Screen::headless(64, 64);
    Stage stage(64, 64);
    stage.setColor(0xffffff);
    TextField& f = stage.addChild(std::make_unique<TextField>(20, 20, "██████████", "", 30, 0x000000));
    f.setWordWrap(false);
    stage.render(screen->renderer());
    auto px = Screen::readPixels(screen->renderer());
    // The bounds tell the full width of the text and not the visible part. This makes sure there
    // is text past the box, without which the next check would prove nothing.
    EXPECT_GT(f.textBounds().width, 40);
    // x 30 is 10 pixels right of the 20 wide box but still within the text's width, so white here
    // means the drawing was cut.
    EXPECT_EQ(Screen::pixelAt(*px, 30, 10), 0xffffffffu);  // past the box's right edge
    std::uint32_t inside = Screen::pixelAt(*px, 10, 10);
    EXPECT_LT(inside >> 24, 0x40u);
}

TEST(DisplayText, WrappingCountsSpacesAndKeepsWordsWhole) {
    // Fixed advances make the widths exact: 'a' is 10 px, a space 5 px, a line 10 px high.
    const char* xml = R"(<font>
  <info face="fixed" size="10"/>
  <common lineHeight="10"/>
  <chars>
    <char id="97" x="0" y="0" width="8" height="8" xadvance="10"/>
    <char id="32" x="0" y="0" width="0" height="0" xadvance="5"/>
  </chars>
</font>)";
    auto font = BitmapFont::fromXml(Texture::solid(0xffffffff, 8, 8), xml);
    ASSERT_TRUE(font);
    FontLibrary::instance().registerBitmapFont("fixed", font);
    struct Case {
        float width;
        const char* text;
        float lines;
    };
    // "aa aa" is 20 + 5 + 20 = 45 wide, so it fits at 45 and breaks at 44. A second space adds 5
    // more. A space at the end of a line does not count: "aa " fits in 20. A word too wide for a
    // line by itself, such as "aaa" in 24, is broken between letters.
    const Case cases[] = {
        {45, "aa aa", 1}, {44, "aa aa", 2}, {50, "aa  aa", 1},   {49, "aa  aa", 2},
        {20, "aa ", 1},   {24, "aaa", 2},   {70, "aa aa aa", 1}, {69, "aa aa aa", 2},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TextMeasure::height(c.width, c.text, 10, false, "fixed"), c.lines * 10)
            << c.text << " in " << c.width;

    // A style change inside a word is no place to break it.
    auto face = FontLibrary::instance().face("fixed", 10);
    ASSERT_TRUE(face);
    // The whole text is 55 wide. "aa aa" would just fit in 45, so breaking where the bold part
    // ends would leave a single "a" below. The word has to move down whole.
    LaidOutText laid = TextLayout::layout(TextMarkup::parse("aa a<b>a</b>a"), *face, 45);
    std::vector<std::string> lines;
    for (const auto& line : laid.lines) {
        lines.emplace_back();
        // A line holds one segment or more, split where the style changes, so they are joined
        // before the lines are compared.
        for (const auto& seg : line.segments) lines.back() += seg.text;
    }
    // The space before the break stays at the end of the first line, although it does not count
    // towards its width.
    EXPECT_EQ(lines, (std::vector<std::string>{"aa ", "aaa"}));
    FontLibrary::instance().unregisterBitmapFont("fixed");
}

// Closing punctuation never starts a line: it goes down with the character it closes.
TEST(DisplayText, ClosingPunctuationStaysWithWhatItCloses) {
    // The ids are 中, ！, 。 and a. All advance by 10, so a line of 30 holds three characters of any
    // mix.
    const char* xml = R"(<font>
  <info face="cjk" size="10"/>
  <common lineHeight="10"/>
  <chars>
    <char id="20013" x="0" y="0" width="8" height="8" xadvance="10"/>
    <char id="65281" x="0" y="0" width="8" height="8" xadvance="10"/>
    <char id="12290" x="0" y="0" width="8" height="8" xadvance="10"/>
    <char id="97" x="0" y="0" width="8" height="8" xadvance="10"/>
  </chars>
</font>)";
    auto font = BitmapFont::fromXml(Texture::solid(0xffffffff, 8, 8), xml);
    ASSERT_TRUE(font);
    FontLibrary::instance().registerBitmapFont("cjk", font);
    auto face = FontLibrary::instance().face("cjk", 10);
    ASSERT_TRUE(face);
    // In "中中中！" three characters fill the line and the mark would start the next, so the last 中
    // goes down with it. In "中中。中" the mark still fits as the third. Behind a word it takes the
    // whole word along, as "aa！" shows. At the very start of the text there is nothing for it to
    // follow, so it stays where it is.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"中中中！", {"中中", "中！"}},
        {"中中。中", {"中中。", "中"}},
        {"中aa！", {"中", "aa！"}},
        {"！中中", {"！中中"}},
    };
    for (const auto& [text, expected] : cases) {
        LaidOutText laid = TextLayout::layout(TextMarkup::parse(text), *face, 30);
        std::vector<std::string> lines;
        for (const auto& line : laid.lines) {
            lines.emplace_back();
            for (const auto& seg : line.segments) lines.back() += seg.text;
        }
        EXPECT_EQ(lines, expected) << text;
    }
    FontLibrary::instance().unregisterBitmapFont("cjk");
}

// Texts from outside may carry the controls that embed, override or isolate a direction
// (U+202A to U+202E, U+2066 to U+2069): none of them takes effect, and the text is drawn in
// the order it is written, the same as without them.
TEST(DisplayText, DirectionControlsTakeNoEffect) {
    // Draws the text alone on a fresh white screen and returns its bounds with all 240 x 40
    // pixels, so two results can be compared without anything left over from an earlier text.
    const auto picture = [](const std::string& text) {
        auto screen = Screen::headless(240, 40);
        Stage stage(240, 40);
        stage.setColor(0xffffff);
        TextField& line = stage.addChild(std::make_unique<TextField>(240, 40, text, "", 20, 0x000000));
        // Keeps each text on one line, so that a difference can only come from the order and shape
        // of the glyphs and not from a line break.
        line.setWordWrap(false);
        stage.render(screen->renderer());
        auto px = Screen::readPixels(screen->renderer());
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 240; ++x) pixels.push_back(Screen::pixelAt(*px, x, y));
        return std::pair{line.textBounds(), pixels};
    };
    const auto plain = picture("船长abc说:123");
    // The picture tells the order apart.
    EXPECT_FALSE(picture("321:说cba长船").second == plain.second);
    // The literals are split after some of the escapes because a hex escape takes in every hex
    // digit that follows: "\xAE" directly before "abc", or "\xA6" before "123", would be read as
    // one longer number. The samples place the controls before, inside and after the text, some
    // opened and not closed.
    for (const char* turned : {"\xE2\x80\xAE船长abc说:123",
                               "船长\xE2\x80\xAE"
                               "abc\xE2\x80\xAC说:123",
                               "\xE2\x80\xAB船长abc\xE2\x80\xAA说:123\xE2\x80\xAD",
                               "\xE2\x81\xA7船长abc\xE2\x81\xA9说:\xE2\x81\xA6"
                               "123\xE2\x81\xA8"}) {
        const auto shown = picture(turned);
        // The bounds are compared as well as the pixels, since a control that took up width
        // without leaving ink would show there.
        EXPECT_EQ(shown.first, plain.first) << turned;
        EXPECT_TRUE(shown.second == plain.second) << turned;
    }
    // Measuring ignores the control too, so a box sized from the measured width fits what is
    // drawn.
    EXPECT_EQ(TextMeasure::width("\xE2\x80\xAE"
                                 "abc",
                                 20),
              TextMeasure::width("abc", 20));
}
