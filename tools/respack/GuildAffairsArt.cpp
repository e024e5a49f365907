/*
 * Draws the pictures of the guild's applications, ranking, building and hand game pages.
 * addGuildAffairsAtlases writes four atlases into the "ui2" folder, one builder each, and
 * addGuildAffairsTabRegions adds two titles to an atlas that the caller owns and writes. The local
 * helpers produce the button states and the drawn scenes; the region names are put together from a
 * base name and a state suffix, and the suffixes differ from page to page.
 */
#include "GuildAffairsArt.h"

#include <string>
#include <utility>

#include "ArtParts.h"

namespace respack {

namespace {

constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t SEA = 0xff1d4f6e;
constexpr std::uint32_t DEEP = 0xff10283a;
constexpr std::uint32_t GREY = 0xff6a6a6a;
constexpr std::uint32_t CLEAR = 0x00000000;

using art::boxed;
using art::labelled;

// A caption picture pair on a clear ground: light up, gold down.
void caption(AtlasBuilder& atlas, const std::string& up, const std::string& down, const std::string& text, int w, int h,
             const LabelFont& font, float size = 28) {
    // The pressed caption has the same size and text size, so nothing moves when the two are
    // swapped.
    atlas.add(up, labelled(font, Canvas(w, h, CLEAR), text, size, LIGHT));
    atlas.add(down, labelled(font, Canvas(w, h, CLEAR), text, size, GOLD));
}

// A button's pictures on wood: up, pressed on lighter wood and, when named, greyed. (The hand
// window's "ui_caiquan_pop" is the stakes game's own atlas, shared.)
void woodButton(AtlasBuilder& atlas, const LabelFont& font, const std::string& name, const std::string& up,
                const std::string& down, const std::string& disabled, int w, int h, const std::string& text,
                float size) {
    // The full region name is the base name followed by the suffix: "btn_jianshe" with "_click"
    // gives "btn_jianshe_click".
    atlas.add(name + up, labelled(font, boxed(w, h, WOOD, GOLD, 3), text, size, LIGHT));
    atlas.add(name + down, labelled(font, boxed(w, h, 0xff8a6a3a, GOLD, 3), text, size, LIGHT));
    // An empty suffix means the button has no greyed state; without this test the grey picture
    // would be added under the bare base name.
    if (!disabled.empty())
        atlas.add(name + disabled, labelled(font, boxed(w, h, GREY, 0xff9a9a9a, 3), text, size, 0xffb0b0b0));
}

// Deep water with six lighter stripes across the full width.
Canvas sea(int w, int h) {
    Canvas c(w, h, DEEP);
    // The stripes start at the odd twelfths of the height: for 480 at 40, 120, 200, 280, 360 and
    // 440. That spaces them evenly, with half a step above the first one.
    for (int band = 0; band < 6; ++band) c.fill(0, h * (band * 2 + 1) / 12, w, 6, SEA);
    return c;
}

// The referee: a figure in a striped shirt with a whistle, on a clear ground.
Canvas referee() {
    Canvas c(150, 220, CLEAR);
    c.fill(50, 10, 50, 50, 0xfff0c8a0);                                                            // head
    // Stripes 10 high at every 20 rows, from 62 to 171, light for even i and dark for odd. The
    // rows between them stay clear.
    for (int i = 0; i < 6; ++i) c.fill(30, 62 + i * 20, 90, 10, i % 2 ? 0xff202020 : 0xfff5f5f5);  // shirt
    // The legs start at 182 and are 38 high, ending exactly at the lower edge of 220.
    c.fill(40, 182, 25, 38, 0xff303848);                                                           // legs
    c.fill(85, 182, 25, 38, 0xff303848);
    // Starts at x = 100, where the head ends, so the whistle touches the face.
    c.fill(100, 40, 24, 10, 0xffd0b020);  // whistle
    return c;
}

}  // namespace

void addGuildAffairsTabRegions(AtlasBuilder& atlas, const LabelFont& font) {
    const std::pair<const char*, const char*> titles[] = {{"txt_familyshenqing", "联盟申请"},
                                                          {"txt_familyrank", "联盟排行"}};
    // Adds to the shared atlas and writes nothing; the caller does that afterwards.
    for (const auto& [name, text] : titles) atlas.add(name, labelled(font, Canvas(130, 36), text, 26, LIGHT));
}

void addGuildAffairsAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path ui = packRoot / "resources" / "ui2";

    AtlasBuilder applications;
    const std::pair<const char*, const char*> captions[] = {{"txt_all_jujue", "全部拒绝"},
                                                            {"txt_level", "等级排序"},
                                                            {"txt_jingji", "竞技排序"},
                                                            {"txt_pizhun", "批准"},
                                                            {"txt_jujue", "拒绝"}};
    // Makes names such as "txt_level_up" and "txt_level_down". The base is a plain character
    // pointer, so it has to become a string before the suffix can be joined to it.
    for (const auto& [name, text] : captions)
        caption(applications, std::string(name) + "_up", std::string(name) + "_down", text, 150, 44, font);
    report.write(applications, ui / "ui2_family_shenqing");

    AtlasBuilder rank;
    // Only the middle of the name is listed; the loop puts "btn_icon_" before it and the state
    // behind it, as in "btn_icon_duixing_up".
    const std::pair<const char*, const char*> rowButtons[] = {{"duixing", "阵容"}, {"xiangqing", "详情"}};
    for (const auto& [name, text] : rowButtons)
        caption(rank, std::string("btn_icon_") + name + "_up", std::string("btn_icon_") + name + "_down", text, 150, 44,
                font);
    report.write(rank, ui / "ui2_family_rank");

    AtlasBuilder build;
    // The ground is drawn at 320 by 480, smaller than the 560 wide description plate in the same
    // atlas.
    build.add("bg", sea(320, 480));
    build.add("desc", labelled(font, boxed(560, 150, 0xe0302418, GOLD, 4), "每位船长每天可建设联盟一次", 28, LIGHT));
    // On this page and the game's, "_click" names the picture at rest and "_clicked" the pressed
    // one, not two stages of a press.
    woodButton(build, font, "btn_jianshe", "_click", "_clicked", "_disable", 200, 110, "建设", 40);
    woodButton(build, font, "btn_csjs", "_click", "_clicked", "_disable", 200, 110, "超级建设", 34);
    report.write(build, ui / "ui2_family_jianshe_page");

    // The game's atlas repeats the names "bg" and "nameBg" known from other atlases, which is fine
    // because each atlas is a file of its own.
    AtlasBuilder game;
    game.add("bg", sea(320, 480));
    game.add("caipan", referee());
    game.add("text_skin", boxed(120, 80, 0xfffaf3e0, WOOD, 3));
    game.add("nameBg", boxed(170, 56, 0xe0302418, GOLD, 3));
    // The two marks for the sides share size and border; blue stands for the defender and red for
    // the attacker.
    game.add("shou", labelled(font, boxed(44, 44, 0xff2a5a8a, GOLD, 3), "守", 30, LIGHT));
    game.add("gong", labelled(font, boxed(44, 44, 0xff8a2a2a, GOLD, 3), "攻", 30, LIGHT));
    woodButton(game, font, "btn_caiquan", "_click", "_clicked", "_disable", 150, 150, "猜拳", 40);
    // A bare caption pair with the suffixes of the wooden buttons but without a greyed state.
    caption(game, "btn_zhanji_click", "btn_zhanji_clicked", "战绩", 150, 44, font);
    report.write(game, ui / "ui2_family_caiquan_page");
}

}  // namespace respack
