// Each layout check of the gallery catches its fault on a small planted screen and passes the
// same screen built soundly.
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/TempDir.h"
#include "engine/core/Graveyard.h"
#include "engine/display/Quad.h"
#include "engine/display/Screen.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/ui/Button.h"
#include "gallery/GalleryCapture.h"
#include "gallery/LayoutChecks.h"

namespace gallery {
namespace {

using engine::display::Quad;
using engine::display::Sprite;
using engine::display::TextField;

class LayoutChecksTest : public ::testing::Test {
protected:
    ~LayoutChecksTest() override { engine::core::Graveyard::instance().flush(); }

    // A panel: a picture as its background and a text on it.
    Sprite& panel(float x, float y, float w, float h, std::uint32_t color = 0x203040) {
        Sprite& p = stage.addChild(std::make_unique<Sprite>());
        p.setPosition(x, y);
        p.addChild(std::make_unique<Quad>(w, h, color));
        return p;
    }
    TextField& text(Sprite& on, float x, float y, std::string s, std::uint32_t color = 0xffffff, float w = 200) {
        TextField& t = on.addChild(std::make_unique<TextField>(w, 30, std::move(s), "", 20, color));
        t.setPosition(x, y);
        t.setWordWrap(false);
        return t;
    }
    std::vector<std::string> run(std::vector<engine::display::DisplayObject*> panels = {}) {
        GalleryCapture capture(stage, *screen, 1);
        return capture.capture(dir.path(), "planted", panels);
    }
    static bool mentions(const std::vector<std::string>& findings, const std::string& what) {
        for (const auto& f : findings)
            if (f.find(what) != std::string::npos) return true;
        return false;
    }

    engine::display::Stage stage{640, 960};
    std::unique_ptr<engine::display::Screen> screen = engine::display::Screen::headless(640, 960);
    TempDir dir;  // the planted pictures go here and are removed with it
};

TEST_F(LayoutChecksTest, TextsCutByTheirBoxOrOutsideTheirPanelOrTheStageAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& p = panel(100, 100, 300, 200);
    text(p, 20, 20, "船员出战奖励");
    EXPECT_TRUE(run().empty());
    // The same text in a box too narrow for it, then hanging out of the panel and the stage.
    TextField& narrow = text(p, 20, 60, "最终得船锚：1234567", 0xffffff, 60);
    EXPECT_TRUE(mentions(run(), "is cut off by its box")) << "planted: a text wider than its box";
    narrow.setVisible(false);
    text(p, 275, 100, "评分");
    EXPECT_TRUE(mentions(run(), "runs out of its panel")) << "planted: a text over the panel's right edge";
    Sprite& edge = panel(560, 400, 80, 60);
    text(edge, 60, 10, "阵亡", 0xffffff, 100);
    EXPECT_TRUE(mentions(run(), "is clipped by the stage"));
}

// A row scrolled mostly out of its list is not read, wherever its hidden part lies; one the
// list shows half of or more is.
TEST_F(LayoutChecksTest, TextsMostlyHiddenByTheirListsClipAreNotMeasured) {
    ASSERT_NE(screen, nullptr);
    Sprite& list = panel(0, 700, 640, 240, 0x10516b);
    list.setClipRect(engine::display::Rectangle{0, 0, 640, 240});
    text(list, 20, 231, "横扫", 0x000000);  // 9 of its 30 pixels shown, the rest past the stage
    EXPECT_TRUE(run().empty());
    text(list, 300, 220, "单体攻击", 0x000000);  // two thirds shown, too dark for its ground
    EXPECT_TRUE(mentions(run(), "\"单体攻击\" has a contrast"));
}

TEST_F(LayoutChecksTest, OverlappingTextsAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& p = panel(0, 0, 640, 400);
    text(p, 20, 20, "暴击");
    text(p, 20, 60, "格挡");
    EXPECT_TRUE(run().empty());
    text(p, 30, 28, "-1234");  // a damage number over "暴击"
    EXPECT_TRUE(mentions(run(), "overlaps"));
}

TEST_F(LayoutChecksTest, TextsOfTooLittleContrastAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& dark = panel(0, 0, 640, 200, 0x000000);
    TextField& gains = text(dark, 20, 20, "银币 +100", 0xffe9a0);
    EXPECT_TRUE(run().empty());
    gains.setColor(0x4a2a10);  // dark brown on black
    EXPECT_TRUE(mentions(run(), "has a contrast of"));
    gains.setColor(0xffe9a0);
    Sprite& cream = panel(0, 300, 640, 200, 0xf3e6c4);
    text(cream, 20, 20, "音乐", 0xffffff);  // white on cream
    EXPECT_TRUE(mentions(run(), "has a contrast of"));
}

TEST_F(LayoutChecksTest, MarkedUpPartsOfTooLittleContrastAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& dark = panel(0, 0, 640, 200, 0x1a1a24);
    TextField& status = text(dark, 20, 20, "当前排名：<font color='#FFE9A0'>12</font>", 0xffffff, 400);
    EXPECT_TRUE(run().empty());
    status.setText("当前排名：<font color='#000000'>12</font>");  // black figures on the dark ground
    const auto findings = run();
    EXPECT_TRUE(mentions(findings, "its part in #000000"));
    EXPECT_FALSE(mentions(findings, "its part in #FFFFFF")) << "the white part reads well";
    EXPECT_EQ(findings.size(), 1u) << "the text's own colour reads well";
    // A red tag on a light row, and the same tag on a dark plate laid behind it.
    status.setText("当前排名：12");
    Sprite& row = panel(0, 300, 640, 200, 0x9f8058);
    TextField& name = text(row, 60, 20, "<font color='#FF0000'>[7区]</font>铁锚帮", 0x000000, 300);
    EXPECT_TRUE(mentions(run(), "its part in #FF0000"));
    const auto tag = name.colouredParts().front().rect;
    row.addChildAt(std::make_unique<Quad>(tag.width, tag.height, 0x160700), 1).setPosition(60 + tag.x, 20 + tag.y);
    EXPECT_TRUE(run().empty());
}

TEST_F(LayoutChecksTest, ButtonCaptionPicturesOfTooLittleContrastAreFound) {
    ASSERT_NE(screen, nullptr);
    auto& button = stage.addChild(std::make_unique<engine::ui::Button>());
    button.setPosition(200, 200);
    button.setSkin(engine::ui::ButtonState::UP, std::make_unique<Quad>(120, 56, 0xd0a020));
    // A caption picture: the strokes of a word on a clear ground.
    auto caption = std::make_unique<Sprite>();
    std::vector<Quad*> strokes;
    for (int i = 0; i < 4; ++i) {
        Quad& stroke = caption->addChild(std::make_unique<Quad>(6, 24, 0x2a1a0a));
        stroke.setPosition(float(10 + i * 20), 6);
        strokes.push_back(&stroke);
    }
    caption->setPosition(20, 10);
    button.setIcon(engine::ui::ButtonState::UP, std::move(caption));
    EXPECT_TRUE(run().empty());
    for (Quad* stroke : strokes) stroke->setColor(0xeea03e);  // gold words on the yellow skin
    EXPECT_TRUE(mentions(run(), "the caption picture of"));
}

TEST_F(LayoutChecksTest, ModalPanelsThatLetThePageBehindShowThroughAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& page = panel(0, 0, 640, 960, 0x336699);
    text(page, 20, 20, "页面");
    Sprite& window = panel(120, 300, 400, 300, 0x402010);
    EXPECT_TRUE(run({&window}).empty());
    window.getChildAt(0)->setAlpha(0.6f);
    EXPECT_TRUE(mentions(run({&window}), "lets what lies below show through"));
}

TEST_F(LayoutChecksTest, RequiredPicturesThatAreNotDrawnAreFound) {
    ASSERT_NE(screen, nullptr);
    panel(0, 0, 640, 960, 0x1a1a30);
    Sprite& card = panel(60, 60, 114, 150, 0x2a2010);
    const auto findings = [&](engine::display::DisplayObject* picture) {
        GalleryCapture capture(stage, *screen, 1);
        capture.setRequiredPictures({{"the card", picture}});
        return capture.capture(dir.path(), "planted", {});
    };
    EXPECT_TRUE(findings(&card).empty());
    EXPECT_TRUE(mentions(findings(nullptr), "the card (gone) is not shown"));
    card.setAlpha(0);  // faded out, as an unlinked card is hidden
    EXPECT_TRUE(mentions(findings(&card), "the card is not shown"));
    card.setAlpha(1);
    card.setY(-400);  // flown off the top edge
    EXPECT_TRUE(mentions(findings(&card), "lies off the stage"));
    card.setY(60);
    // A face whose texture did not come: the same colour as the ground behind it.
    static_cast<Quad*>(card.getChildAt(0))->setColor(0x1a1a30);
    EXPECT_TRUE(mentions(findings(&card), "the card draws nothing"));
}

TEST_F(LayoutChecksTest, TapTargetsSmallerThan44DesignPixelsAreFound) {
    ASSERT_NE(screen, nullptr);
    auto& big = stage.addChild(std::make_unique<engine::ui::Button>());
    big.setSkin(engine::ui::ButtonState::UP, std::make_unique<Quad>(120, 50, 0x884422));
    EXPECT_TRUE(run().empty());
    auto& small = stage.addChild(std::make_unique<engine::ui::Button>());
    small.setPosition(300, 300);
    small.setSkin(engine::ui::ButtonState::UP, std::make_unique<Quad>(30, 30, 0x884422));
    EXPECT_TRUE(mentions(run(), "smaller than 44 x 44"));
    small.setEnabled(false);
    EXPECT_TRUE(run().empty()) << "a disabled button is no target";
}

TEST_F(LayoutChecksTest, TapTargetsWhoseCentreAPictureAboveThemTakesAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& slot = stage.addChild(std::make_unique<Sprite>());
    slot.setPosition(100, 100);
    auto& button = slot.addChild(std::make_unique<engine::ui::Button>());
    button.setSkin(engine::ui::ButtonState::UP, std::make_unique<Quad>(120, 120, 0x884422));
    // A picture on the button's centre that is the button's own (its icon) takes no tap away.
    button.setIcon(engine::ui::ButtonState::UP, std::make_unique<Quad>(40, 40, 0xffffff));
    EXPECT_TRUE(run().empty());
    // A lock laid over the slot beside the button, as a sibling: it takes the tap.
    Quad& lock = slot.addChild(std::make_unique<Quad>(50, 50, 0xdddddd));
    lock.setPosition(35, 35);
    EXPECT_TRUE(mentions(run(), "instead")) << "planted: a picture over a button's centre";
    lock.setTouchable(false);
    EXPECT_TRUE(run().empty()) << "a picture that takes no touch lets the tap through";
    // Off the centre, a touchable picture takes only the taps on it.
    lock.setTouchable(true);
    lock.setPosition(0, 0);
    lock.setSize(30, 30);
    EXPECT_TRUE(run().empty());
}

// The planted case: an icon in a list row whose texture never came (an empty frame), one the
// list scrolled away (not checked) and one that came.
TEST_F(LayoutChecksTest, AskedForPicturesThePlayerCouldSeeThatAreNotDrawnAreFound) {
    ASSERT_NE(screen, nullptr);
    panel(0, 0, 640, 960, 0x1a1a30);
    Sprite& list = stage.addChild(std::make_unique<Sprite>());
    list.setPosition(40, 100);
    list.setClipRect(engine::display::Rectangle{0, 0, 560, 300});
    Sprite& loaded = list.addChild(std::make_unique<Sprite>());
    loaded.setPosition(20, 20);
    loaded.addChild(std::make_unique<Quad>(90, 90, 0xc98a5a));
    Sprite& waiting = list.addChild(std::make_unique<Sprite>());  // what an icon is before its picture
    waiting.setPosition(20, 140);
    Sprite& scrolledAway = list.addChild(std::make_unique<Sprite>());
    scrolledAway.setPosition(20, 600);
    scrolledAway.addChild(std::make_unique<Quad>(90, 90, 0x1a1a30));
    const auto findings = [&](std::vector<std::pair<std::string, engine::display::DisplayObject*>> asked) {
        GalleryCapture capture(stage, *screen, 1);
        capture.setAskedPictures(std::move(asked));
        return capture.capture(dir.path(), "planted", {});
    };
    EXPECT_TRUE(findings({{"the loaded icon", &loaded}, {"the row below", &scrolledAway}}).empty());
    EXPECT_TRUE(mentions(findings({{"the waiting icon", &waiting}}), "the waiting icon draws nothing"));
    waiting.addChild(std::make_unique<Quad>(90, 90, 0x1a1a30));  // came, but in the ground's colour
    EXPECT_TRUE(mentions(findings({{"the waiting icon", &waiting}}), "the waiting icon draws nothing"));
}

// The planted case: a character the UI font has no glyph for (the heavy arrow the old art drew).
TEST_F(LayoutChecksTest, CharactersWithoutAGlyphInTheirFontAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& p = panel(100, 100, 400, 200);
    TextField& line = text(p, 20, 20, "前往 → 下一关");
    EXPECT_TRUE(run().empty());
    line.setText("前往 \u279C 下一关");
    const auto findings = run();
    EXPECT_TRUE(mentions(findings, "has no glyph for")) << testing::PrintToString(findings);
    EXPECT_TRUE(mentions(findings, "U+279C"));
}

// The planted case: a heading drawn as a picture (a box and the strokes of its words) whose
// words lie too close to the box's colour.
TEST_F(LayoutChecksTest, WordPicturesOfTooLittleContrastAreFound) {
    ASSERT_NE(screen, nullptr);
    panel(0, 0, 640, 960, 0x336699);
    Sprite& heading = stage.addChild(std::make_unique<Sprite>());
    heading.setPosition(200, 100);
    heading.addChild(std::make_unique<Quad>(200, 60, 0x6b4424));
    std::vector<Quad*> strokes;
    for (int i = 0; i < 5; ++i) {
        Quad& stroke = heading.addChild(std::make_unique<Quad>(8, 30, 0xf0e8d0));
        stroke.setPosition(float(30 + i * 30), 15);
        strokes.push_back(&stroke);
    }
    const auto findings = [&] {
        GalleryCapture capture(stage, *screen, 1);
        capture.setWordPictures({{"\"txt_title\"", &heading}});
        return capture.capture(dir.path(), "planted", {});
    };
    EXPECT_TRUE(findings().empty());
    for (Quad* stroke : strokes) stroke->setColor(0x9a6a3a);  // light brown on the brown box: about 1.9:1
    EXPECT_TRUE(mentions(findings(), "the word picture \"txt_title\""));
}

// The planted case: a strip laid over the top of a page (as a board over the page below it)
// hides a heading and half of a button; the same strip see-through hides nothing, and a strip
// over a corner of the button keeps it in view.
TEST_F(LayoutChecksTest, PicturesDrawnOverTextsAndTapTargetsAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& page = panel(0, 0, 640, 960, 0x1a1a30);
    text(page, 40, 30, "好友列表");
    auto& add = page.addChild(std::make_unique<engine::ui::Button>());
    add.setPosition(400, 20);
    add.setSkin(engine::ui::ButtonState::UP, std::make_unique<Quad>(120, 60, 0xd0a020));
    EXPECT_TRUE(run().empty());
    Sprite& strip = panel(0, 0, 640, 70, 0x402010);
    auto findings = run();
    EXPECT_TRUE(mentions(findings, "\"好友列表\" (40, 30, ")) << testing::PrintToString(findings);
    EXPECT_TRUE(mentions(findings, "lies under Quad in Sprite")) << testing::PrintToString(findings);
    EXPECT_TRUE(mentions(findings, "tap target Button")) << testing::PrintToString(findings);
    EXPECT_TRUE(mentions(findings, "does not show")) << "the heading leaves no trace";
    strip.setAlpha(0.25f);  // a veil that lets the taps through: what lies below still reads
    strip.setTouchable(false);
    EXPECT_TRUE(run().empty()) << testing::PrintToString(run());
    strip.setAlpha(1);
    strip.setTouchable(true);
    strip.getChildAt(0)->setVisible(false);
    Quad& corner = strip.addChild(std::make_unique<Quad>(20, 20, 0x402010));
    corner.setPosition(400, 20);  // a badge on the button's corner
    EXPECT_TRUE(run().empty()) << testing::PrintToString(run());
}

// The planted case: a button laid half over the edge of a box of words beside it; the same
// button on the box or off it is sound, and so is one the box holds.
TEST_F(LayoutChecksTest, TapTargetsAcrossTheEdgeOfAPictureBesideThemAreFound) {
    ASSERT_NE(screen, nullptr);
    Sprite& page = panel(0, 0, 640, 960, 0x1a1a30);
    Sprite& box = page.addChild(std::make_unique<Sprite>());
    box.setPosition(40, 100);
    box.addChild(std::make_unique<Quad>(560, 150, 0x302418));
    auto& held = box.addChild(std::make_unique<engine::ui::Button>());
    held.setPosition(400, 20);
    held.setSkin(engine::ui::ButtonState::UP, std::make_unique<Quad>(100, 60, 0xd0a020));
    auto& build = page.addChild(std::make_unique<engine::ui::Button>());
    build.setSkin(engine::ui::ButtonState::UP, std::make_unique<Quad>(200, 110, 0xd0a020));
    for (const float y : {300.0f, 130.0f}) {  // below the box, then within it
        build.setPosition(100, y);
        EXPECT_TRUE(run().empty()) << y << ": " << testing::PrintToString(run());
    }
    build.setPosition(100, 200);  // its top half over the box's foot
    EXPECT_TRUE(mentions(run(), "lies across the edge of Quad")) << testing::PrintToString(run());
}

TEST(ContrastRatio, FollowsTheUsualFormula) {
    EXPECT_NEAR(contrastRatio(0x000000, 0xffffff), 21.0, 1e-6);
    EXPECT_NEAR(contrastRatio(0x777777, 0x777777), 1.0, 1e-6);
    EXPECT_NEAR(contrastRatio(0x767676, 0xffffff), 4.54, 0.01);
}

}  // namespace
}  // namespace gallery
