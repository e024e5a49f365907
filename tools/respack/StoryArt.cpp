/*
 * Draws the pictures of the story map, chapter names, story talk, stamina, buying and dungeon
 * windows, plus the story's share of two shared atlases. Each private atlas function fills a local
 * AtlasBuilder and writes it through the report, so those functions do not depend on one another.
 * addStoryRegions instead adds to the caller's atlas and leaves the writing to the caller. Boxes,
 * captions and button states all come from the same few helpers and colours, so a change to one of
 * these shows in several windows.
 */
#include "StoryArt.h"
#include "ArtParts.h"

#include <utility>

namespace respack {

namespace {

// Colours read as 0xAARRGGBB. RED and PRESSED are the up and down fills of the same buttons, and
// GREY is the disabled fill, usually with a LIGHT border in place of the GOLD one.
constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t GREY = 0xff8a8a8a;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t PRESSED = 0xff7a2a20;
// The chapters the map can name: the client calls at most 27 current.
constexpr int CHAPTERS = 27;

using art::boxed;
using art::labelled;

// A text picture laid on a button: transparent, only the words.
Canvas caption(const LabelFont& font, const std::string& text, std::uint32_t colour = LIGHT, int w = 110) {
    // The height of 40 and text size of 30 are fixed; only colour and width can be chosen. A
    // caller that wants another width must therefore name the colour too.
    return labelled(font, Canvas(w, 40, 0x00000000), text, 30, colour);
}

// The three names are passed in full because they need not share a stem: "btn_zhong_big" goes with
// "btn_big_disabled". An empty disabled name leaves that state out.
void skinTriple(AtlasBuilder& atlas, const std::string& up, const std::string& down, const std::string& disabled, int w,
                int h) {
    atlas.add(up, boxed(w, h, RED, GOLD));
    atlas.add(down, boxed(w, h, PRESSED, GOLD));
    if (!disabled.empty()) atlas.add(disabled, boxed(w, h, GREY, LIGHT));
}

void warAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("title_bg", boxed(640, 60, WOOD, GOLD));
    atlas.add("map", boxed(600, 150, PAPER, WOOD, 6));
    atlas.add("map_disabled", boxed(600, 150, 0xff3a3a3a, GREY, 6));
    // The row grounds run from index 0 while the region names run from 1, so rows[0] becomes
    // "list_1" and rows[3] becomes "list_4". The loop bound must match the length of this array.
    const std::uint32_t rows[] = {PAPER, 0xfff0d8b0, 0xffe8c090, 0xfff8e8d0};
    for (int i = 0; i < 4; ++i) atlas.add("list_" + std::to_string(i + 1), boxed(600, 136, rows[i], WOOD, 4));
    atlas.add("descBg", boxed(580, 380, 0xfffaf3e0, GOLD, 4));
    atlas.add("huotuorou", labelled(font, boxed(100, 100, 0xffc0603a, GOLD), "火腿", 30));
    atlas.add("huotuorou_disabled", labelled(font, boxed(100, 100, GREY, LIGHT), "火腿", 30));
    // The three states keep one size and one text; only the fill and, when disabled, the border
    // change.
    atlas.add("btn_eat", labelled(font, boxed(150, 64, RED, GOLD), "享用", 30));
    atlas.add("btn_eat_down", labelled(font, boxed(150, 64, PRESSED, GOLD), "享用", 30));
    atlas.add("btn_eat_disabled", labelled(font, boxed(150, 64, GREY, LIGHT), "享用", 30));
    // A bright star: the mission rows stand it over the top edge of their red fight button, so it
    // is small enough to leave the button's caption clear.
    constexpr std::uint32_t STAR = 0xffffd84a;
    // The star is three overlapping rectangles, each centred on the 28 by 28 canvas: an upright
    // bar (10 + 8 + 10 across), a level bar of the same shape, and an 18 wide square (5 + 18 + 5)
    // that fills out the middle. The bars are 26 long, which leaves one clear pixel at each tip.
    Canvas star(28, 28, 0x00000000);
    star.fill(10, 1, 8, 26, STAR);
    star.fill(1, 10, 26, 8, STAR);
    star.fill(5, 5, 18, 18, STAR);
    atlas.add("star", std::move(star));
    atlas.add("txt_story", caption(font, "剧情"));
    atlas.add("txt_next", caption(font, "下一章"));
    report.write(atlas, root / "ui_war");
}

void mapNameAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    // Chapters count from 1 and the last one is included, so 27 chapters give 54 regions, from
    // "mapname_1" and "mapname_1_dis" to "mapname_27" and "mapname_27_dis".
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) {
        const std::string name = "第" + std::to_string(chapter) + "章";
        // The width of 200 replaces caption's 110, because a name such as "第27章" is longer than a
        // button's two or three characters.
        atlas.add("mapname_" + std::to_string(chapter), caption(font, name, WOOD, 200));
        atlas.add("mapname_" + std::to_string(chapter) + "_dis", caption(font, name, GREY, 200));
    }
    report.write(atlas, root / "ui_mapname");
}

// No font is taken because this atlas holds a single box without words.
void talkAtlas(ArtReport& report, const std::filesystem::path& root) {
    AtlasBuilder atlas;
    atlas.add("bg", boxed(640, 260, PAPER, WOOD, 8));
    report.write(atlas, root / "ui_juqing");
}

void tiliAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("cook", labelled(font, boxed(160, 220, 0xffc98a5a, WOOD, 4), "厨子", 36));
    atlas.add("text_skin", boxed(300, 150, 0xfffffff4, WOOD, 4));
    report.write(atlas, root / "ui_tili");
}

// The dungeon list: its frame and the six dungeons' buttons.
void dungeonAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("main_frame", boxed(600, 760, 0xff2a4a5a, GOLD, 8));
    const char* names[] = {"沉船湾", "珊瑚迷宫", "风暴角", "火山岛", "冰海", "龙骨礁"};
    // The page stands them at x 100 and 360, y 300, 500 and 700: at this size the last one ends
    // left of the help button, which keeps 20 in from the frame's lower right corner.
    constexpr int W = 140, H = 130;
    // The region names count from 1 and the array from 0, so "fb1" shows names[0]. Each dungeon
    // gets an up, a "_down" and a "_dis" picture of equal size, and another dungeon needs both a
    // new name and a higher bound.
    for (int i = 1; i <= 6; ++i) {
        const std::string base = "fb" + std::to_string(i);
        atlas.add(base, labelled(font, boxed(W, H, 0xff3f7fa3, GOLD, 6), names[i - 1], 30));
        atlas.add(base + "_down", labelled(font, boxed(W, H, 0xff2a5a7a, GOLD, 6), names[i - 1], 30));
        atlas.add(base + "_dis", labelled(font, boxed(W, H, GREY, LIGHT, 6), names[i - 1], 30));
    }
    // Atlases named "ui3_" are read from their own folder.
    report.write(atlas, root.parent_path() / "ui3" / "ui3_fb");
}

void buyAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    const std::pair<const char*, const char*> buttons[] = {
        {"btn_cut_max", "-10"}, {"btn_cut", "-1"}, {"btn_add", "+1"}, {"btn_add_max", "+10"}};
    for (const auto& [name, text] : buttons) {
        // The name is copied into a std::string so that the comparison below tests the text and
        // not the pointer, and so that "_down" can be appended with +.
        const std::string base = name;
        atlas.add(base, labelled(font, boxed(70, 60, RED, GOLD), text, 26));
        atlas.add(base + "_down", labelled(font, boxed(70, 60, PRESSED, GOLD), text, 26));
        // The +10 button's disabled skin is spelled so.
        const std::string disabled = base == "btn_add_max" ? "btn_add_max_disbaled" : base + "_disabled";
        atlas.add(disabled, labelled(font, boxed(70, 60, GREY, LIGHT), text, 26));
    }
    report.write(atlas, root / "ui_buy_pop");
}

}  // namespace

// The caller passes the name of the atlas it is building. The two blocks exclude each other, and
// regions are only added, never written out here.
void addStoryRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") {
        skinTriple(atlas, "btn_zhong_big", "btn_zhong_big_down", "btn_big_disabled", 160, 64);
        atlas.add("btn6_skin", boxed(180, 64, WOOD, GOLD));
        atlas.add("btn6_skin_down", boxed(180, 64, PRESSED, GOLD));
        atlas.add("txt_war", caption(font, "战斗"));
        atlas.add("txt_war_disable", caption(font, "战斗", GREY));
        atlas.add("txt_suzhan", caption(font, "速战"));
        atlas.add("txt_suzhan_down", caption(font, "速战", GOLD));
        // The disabled quick battle changes its word as well as its colour: it reads "冷却" (cooling
        // down), where the disabled fight caption keeps "战斗" and only turns grey.
        atlas.add("txt_suzhan_disable", caption(font, "冷却", GREY));
        atlas.add("txt_war_down", caption(font, "战斗", GOLD));
        atlas.add("btn_help", labelled(font, boxed(64, 64, WOOD, GOLD), "?", 40));
        atlas.add("btn_help_down", labelled(font, boxed(64, 64, PRESSED, GOLD), "?", 40));
    }
    if (atlasName == "ui_popupwindow") {
        // Of the captions in this block only "text_return" has a pressed form.
        atlas.add("text_pk", caption(font, "竞技"));
        atlas.add("text_huifu", caption(font, "恢复"));
        atlas.add("text_maoxian", caption(font, "冒险"));
        atlas.add("text_jingqi", caption(font, "补精力"));
        atlas.add("text_shiyongdaoju", caption(font, "使用道具"));
        atlas.add("text_disciplefoster", caption(font, "船员训练"));
        atlas.add("text_goonexchange", caption(font, "继续兑换"));
        atlas.add("text_lilian", caption(font, "去历练"));
        atlas.add("text_pay", caption(font, "充值"));
        atlas.add("text_reset", caption(font, "重置"));
        atlas.add("text_enter", caption(font, "进入"));
        atlas.add("text_return", caption(font, "返回"));
        atlas.add("text_return_down", caption(font, "返回", GOLD));
    }
}

// The folder is worked out once and passed to each function, which adds its own atlas name. The
// calls share nothing else but the report and the font.
void addStoryAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources" / "ui";
    warAtlas(report, root, font);
    mapNameAtlas(report, root, font);
    talkAtlas(report, root);
    tiliAtlas(report, root, font);
    buyAtlas(report, root, font);
    // This one does not land under root: dungeonAtlas steps up to the parent, so its path becomes
    // resources/ui3/ui3_fb.
    dungeonAtlas(report, root, font);
}

}  // namespace respack
