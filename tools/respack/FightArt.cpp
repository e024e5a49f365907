#include "FightArt.h"

#include <string>
#include <vector>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

namespace {

// The yellow buttons: a deep amber, on which their light captions read.
constexpr std::uint32_t AMBER = 0xff8c6414;
// The same hue as AMBER but darker, for the pressed button.
constexpr std::uint32_t AMBER_DOWN = 0xff6a4a0c;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t DARK = 0xff1a1a24;
constexpr std::uint32_t GOLD = 0xffeea03e;
// Colours are packed as alpha, red, green and blue from the top byte down, so this one is opaque
// with 200 of red and 50 each of green and blue.
constexpr std::uint32_t RED = 0xffc83232;

// Builds a captioned box: the fill comes first, then the border, then the text on top, centred
// over the whole picture. Pass an empty text for a bare plate; the size then has no caption to act
// on.
Canvas marked(const LabelFont& font, int w, int h, std::uint32_t fill, std::uint32_t border, const std::string& text,
              float size, std::uint32_t colour = LIGHT) {
    Canvas c(w, h, fill);
    // The border is 4 pixels thick above a width of 60 and 2 up to it: the 64 wide "fight_fail"
    // gets 4, the 60 wide "xianshou" gets 2.
    c.frame(0, 0, w, h, w > 60 ? 4 : 2, border);
    font.drawCentred(c, text, 0, 0, w, h, size, colour);
    return c;
}

// Fills the card atlas, which also holds the skip buttons and the story fight's pictures, and
// writes it as "ui/ui_fight".
void addCards(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    const std::pair<const char*, std::uint32_t> grades[] = {
        {"role_s", 0xffe0a020}, {"role_a", 0xffa040c0}, {"role_b", 0xff3080d0}, {"role_c", 0xff60a060}};
    for (const auto& [name, colour] : grades) {
        Canvas frame(114, 150, 0x60101820);
        frame.frame(0, 0, 114, 150, 6, colour);
        // The caption is the name from its sixth character on, "role_s" giving "s". A new grade
        // therefore needs a prefix of five characters; a name shorter than that makes substr
        // throw.
        font.drawCentred(frame, std::string(name).substr(5), 0, 6, 114, 30, 22, colour);
        atlas.add(name, std::move(frame));
    }
    atlas.add("die", marked(font, 110, 60, 0xe0401010, RED, "阵亡", 30));
    atlas.add("xianshou", marked(font, 60, 60, GOLD, DARK, "先", 36, DARK));
    atlas.add("qishi1_bg", marked(font, 168, 60, 0xc0203050, GOLD, "", 10));
    atlas.add("qishi2_bg", marked(font, 168, 60, 0xc0502030, GOLD, "", 10));
    // The greyed skip button differs from "btn_jump" in its fill and in its dimmer caption.
    atlas.add("btn_jump_no", marked(font, 120, 50, 0xff606060, LIGHT, "跳过", 24, 0xffb0b0b0));
    atlas.add("btn_jump", marked(font, 120, 50, 0xff3c8c3c, LIGHT, "跳过", 24));
    // The guild-war replay's skip button and its pressed look.
    atlas.add("fm_ui_btn_jump1", marked(font, 120, 50, 0xff3c8c3c, LIGHT, "跳过", 24));
    atlas.add("fm_ui_btn_jump2", marked(font, 120, 50, 0xff2a6a2a, LIGHT, "跳过", 24, 0xffd0d0d0));
    // The scripted story fight's rows, defeat mark and speech bubble share this atlas.
    atlas.add("fight_cell_bg", marked(font, 640, 110, 0xff3a2a1a, GOLD, "", 10));
    atlas.add("fight_fail", marked(font, 64, 64, 0xe0401010, RED, "败", 36));
    atlas.add("talk_bg", marked(font, 300, 80, 0xfff4ecd8, DARK, "", 10));
    report.write(atlas, root / "ui" / "ui_fight");
}

// A clip of four frames: a burst that grows.
void addClip(ArtReport& report, const std::filesystem::path& base, const std::string& prefix, std::uint32_t colour) {
    AtlasBuilder atlas;
    for (int f = 1; f <= 4; ++f) {
        Canvas c(100, 100);
        // Half the side of the square: 20, 30, 40 and 50 for frames 1 to 4, so the last frame
        // fills the 100 by 100 picture exactly. A fifth frame would reach beyond it.
        const int r = 10 + f * 10;
        // Each frame takes 0x30 off the alpha byte and leaves the colour bytes alone: an alpha of
        // ff runs ff, cf, 9f, 6f. The start colour needs an alpha of at least 0x90, or the
        // unsigned subtraction wraps round.
        c.fill(50 - r, 50 - r, 2 * r, 2 * r, colour - 0x30000000u * std::uint32_t(f - 1));
        // The fixed "0" gives two-digit frame numbers as long as there are fewer than ten frames.
        atlas.add(prefix + "0" + std::to_string(f), std::move(c));
    }
    report.write(atlas, base);
}

// The hit words have a fully transparent ground and border, so the caption alone shows over the
// fight.
void addLabels(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("baoji", marked(font, 100, 44, 0x00000000, 0x00000000, "暴击", 34, 0xffff4020));
    atlas.add("gedang", marked(font, 100, 44, 0x00000000, 0x00000000, "格挡", 34, 0xff40a0ff));
    atlas.add("shanbi", marked(font, 100, 44, 0x00000000, 0x00000000, "闪避", 34, 0xff40ff80));
    report.write(atlas, root / "effects" / "effectnames" / "effectnames");
}

void addBackgrounds(ArtReport& report, const std::filesystem::path& root) {
    // Chapters come first and the three named grounds after them; the position in this list also
    // picks the shade, so inserting an id shifts the colours of those behind it.
    std::vector<std::string> ids;
    for (int chapter = 1; chapter <= 27; ++chapter) ids.push_back(std::to_string(chapter));
    for (const char* id : {"xianren", "xuezhan", "drusklaixi"}) ids.emplace_back(id);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A fresh builder per id, because each ground is an atlas of its own and its region has
        // the same name, "bg", in each.
        AtlasBuilder atlas;
        // Dark grounds, one shade per id: the red damage numbers and the light names read on them.
        const std::uint32_t shade = 0xff000000u | std::uint32_t((10 + i % 6 * 5) << 16) |
                                    std::uint32_t((14 + i % 5 * 4) << 8) | std::uint32_t(28 + i % 4 * 6);
        // Example for index 7, chapter 8: red 10 + 1 * 5 = 15, green 14 + 2 * 4 = 22, blue 28 + 3
        // * 6 = 46. The remainders by 6, 5 and 4 repeat together after 60 ids, so the 30 ids here
        // get different shades.
        Canvas bg(160, 240, shade);
        bg.fill(0, 110, 160, 4, 0xff0a1420);
        atlas.add("bg", std::move(bg));
        report.write(atlas, root / "ui" / ("ui_quest_bg_" + ids[i]));
    }
}

void addResult(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    // The heading rows (rounds, rating, gains) on wood; the crew list and the tower's anchors
    // on a paper inset, where dark names and red figures read alike.
    Canvas panel = marked(font, 600, 720, 0xffa08058, GOLD, "", 10);
    // The inset is painted after the panel's frame but starts 12 pixels in from each side, which
    // keeps the 4 pixel border visible. It covers the rows from 200 to 614.
    panel.fill(12, 200, 576, 415, 0xfffaf3e0);
    atlas.add("fight_black", std::move(panel));
    atlas.add("title_win", marked(font, 300, 80, GOLD, DARK, "胜利", 48, DARK));
    atlas.add("title_fail", marked(font, 300, 80, 0xff606060, DARK, "失败", 48));
    // Three numbered badges for each outcome, "win_1" to "win_3" and "fail_1" to "fail_3", with
    // the number as caption.
    for (int r = 1; r <= 3; ++r) {
        atlas.add("win_" + std::to_string(r), marked(font, 66, 66, 0xff3c8c3c, LIGHT, std::to_string(r), 40));
        atlas.add("fail_" + std::to_string(r), marked(font, 66, 66, 0xff8c3c3c, LIGHT, std::to_string(r), 40));
    }
    atlas.add("btn_strength", marked(font, 200, 64, 0xff3070b0, LIGHT, "强化船员", 28));
    atlas.add("btn_strength_down", marked(font, 200, 64, 0xff205080, LIGHT, "强化船员", 28));
    report.write(atlas, root / "ui" / "ui_fightresult");
}

}  // namespace

// One report gathers the results of all the steps, and one font serves them all.
ArtReport writeFightArt(const std::filesystem::path& packRoot, const std::string& fontFile) {
    ArtReport report;
    LabelFont font(fontFile);
    const std::filesystem::path root = packRoot / "resources";
    addCards(report, root, font);
    addClip(report, root / "skills" / "bigskill" / "CommonAttack", "CommonAttack_", 0xffffd040);
    addClip(report, root / "skills" / "bigskill" / "shouji01", "shouji01_", 0xffff8040);
    addLabels(report, root, font);
    addBackgrounds(report, root);
    addResult(report, root, font);
    // Comes after the last atlas, when each label has been drawn with this font.
    report.checkGlyphs(font);
    return report;
}

// The two names are tested on their own, and another name leaves the atlas untouched.
void addFightSharedRegions(AtlasBuilder& atlas, const std::string& atlasName, const LabelFont& font) {
    if (atlasName == "ui_icon") {
        atlas.add("star", marked(font, 44, 44, GOLD, DARK, "星", 28, DARK));
        atlas.add("arrow", marked(font, 30, 30, 0xff308030, LIGHT, "升", 20));
        // The first element is spelled out as a pair because a nested brace list has no type of
        // its own to deduce from; the later elements convert to that type.
        for (const auto& [name, label] : {std::pair<const char*, const char*>{"icon_wei", "威"},
                                          {"icon_silver", "银"},
                                          {"icon_exp", "经"},
                                          {"icon_level", "级"}})
            atlas.add(name, marked(font, 30, 30, 0xff805020, LIGHT, label, 20));
        // The big buttons carry no text; their captions are separate transparent pictures in
        // "ui_popupwindow".
        atlas.add("btn_yellow_big", marked(font, 180, 70, AMBER, LIGHT, "", 10));
        atlas.add("btn_yellow_big_down", marked(font, 180, 70, AMBER_DOWN, LIGHT, "", 10));
        atlas.add("btn_red_big", marked(font, 180, 70, 0xffc03030, LIGHT, "", 10));
        atlas.add("btn_red_big_down", marked(font, 180, 70, 0xff902020, LIGHT, "", 10));
    }
    if (atlasName == "ui_popupwindow") {
        for (const auto& [name, label] :
             {std::pair<const char*, const char*>{"text_replay", "重播"}, {"text_ok", "确定"}}) {
            atlas.add(name, marked(font, 120, 44, 0x00000000, 0x00000000, label, 32));
            // The pressed caption differs in its gold text alone and has the same size, so it can
            // take the place of the plain one without a shift.
            atlas.add(std::string(name) + "_down", marked(font, 120, 44, 0x00000000, 0x00000000, label, 32, GOLD));
        }
    }
}

}  // namespace respack
