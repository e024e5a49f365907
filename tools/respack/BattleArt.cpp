/*
 * Draws the battle atlases from flat rectangles and text and hands each one to the report to
 * write. Every atlas has its own function and its own builder, so a picture name has to be unique
 * only within its atlas. Buttons come in two kinds: some pictures carry their own face and frame,
 * others hold just the words on a clear ground, to lie over a skin drawn separately. The large
 * backdrops share one routine and differ in size and colours.
 */
#include "BattleArt.h"

#include <string>
#include <utility>

#include "ArtParts.h"

namespace respack {

namespace {

constexpr std::uint32_t SEA = 0xff123048;
constexpr std::uint32_t DEEP = 0xff0b1e30;
constexpr std::uint32_t STORM = 0xff3a1a24;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t GREY = 0xff8a8a8a;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t PRESSED = 0xff7a2a20;
constexpr std::uint32_t CLEAR = 0x00000000;

using art::boxed;
using art::labelled;

// A button's pictures: its face, pressed and (when named) disabled.
void button(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down,
            const std::string& disabled, const std::string& text, int w, int h) {
    atlas.add(up, labelled(font, boxed(w, h, RED, LIGHT), text, 28));
    atlas.add(down, labelled(font, boxed(w, h, PRESSED, GOLD), text, 28, GOLD));
    if (!disabled.empty()) atlas.add(disabled, labelled(font, boxed(w, h, GREY, LIGHT), text, 28));
}

// A caption over a shared button skin: plain, pressed and disabled.
void caption(AtlasBuilder& atlas, const LabelFont& font, const std::string& base, const std::string& text,
             bool disabled = true) {
    // The states share one canvas and text size, so the words stay in place when the state
    // changes.
    atlas.add(base, labelled(font, Canvas(150, 44, CLEAR), text, 28));
    atlas.add(base + "_clicked", labelled(font, Canvas(150, 44, CLEAR), text, 28, GOLD));
    if (disabled) atlas.add(base + "_disable", labelled(font, Canvas(150, 44, CLEAR), text, 28, 0xffc8c8c8));
}

// The boss's lair: a sea under a dark sky, the monster's shadow rising from it; lit, the
// battle is on.
Canvas lair(std::uint32_t sky, std::uint32_t monster, int w, int h) {
    Canvas bg = boxed(w, h, sky, GOLD, 6);
    // The water fills the lower two fifths, inside the frame: for h = 720 it starts at 432 and is
    // 288 - 6 = 282 high, ending at 714, where the 6 pixel frame begins. The multiplication has to
    // come first, since 3 / 5 alone is 0 in integers.
    bg.fill(6, h * 3 / 5, w - 12, h * 2 / 5 - 6, SEA);
    // The monster has a fixed size whatever the canvas: a body 180 wide with a 50 wide block
    // touching it on either side, 280 in all. Each part's top is the waterline less its own
    // height, so all of them end exactly where the water starts. For a width of 600 the body runs
    // from 210 to 390.
    bg.fill(w / 2 - 90, h * 3 / 5 - 150, 180, 150, monster);
    bg.fill(w / 2 - 140, h * 3 / 5 - 60, 50, 60, monster);
    bg.fill(w / 2 + 90, h * 3 / 5 - 60, 50, 60, monster);
    return bg;
}

void cellAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    // The name with the 2 holds the dark picture and the plain name the stormy one. Both are 600
    // by 720, so either can take the other's place.
    atlas.add("canzhan_bg2", lair(DEEP, 0xff1c2a38, 600, 720));
    atlas.add("canzhan_bg", lair(STORM, 0xff5a2030, 600, 720));
    atlas.add("desc", labelled(font, Canvas(420, 48, CLEAR), "全服船队齐心协力，击退来袭的深海巨妖！", 22, LIGHT));
    button(atlas, font, "btn_canzhan", "btn_canzhan_clicked", "", "参战", 200, 72);
    button(atlas, font, "btn_sczk", "btn_sczk_clicked", "", "上次战况", 150, 48);
    report.write(atlas, root / "ui" / "ui_drusk");
}

void fightAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("sence_bg", lair(STORM, 0xff5a2030, 640, 960));
    atlas.add("title", labelled(font, boxed(320, 64, WOOD, GOLD, 4), "深海巨妖来袭", 34, GOLD));
    atlas.add("rank", labelled(font, boxed(240, 40, WOOD, GOLD, 3), "伤害排行", 26, GOLD));
    // With a clear fill only the gold frame is drawn, around an opening of 304 by 28 pixels.
    atlas.add("bar_hp_mask", boxed(310, 34, CLEAR, GOLD, 3));
    caption(atlas, font, "btn_ljfh", "立即复活");
    caption(atlas, font, "btn_yhcs", "鼓舞复活");
    // This caption gets no "_disable" picture, so its button must not be given a disabled skin
    // from this atlas.
    caption(atlas, font, "btn_quit", "离开", false);
    caption(atlas, font, "btn_duizhen", "攻击");
    report.write(atlas, root / "ui" / "ui_drusk_fight");
}

void rankingAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("desc_bg", boxed(560, 130, 0xff2a3a4a, GOLD, 3));
    atlas.add("rank_bg", boxed(560, 110, 0xffead9b0, WOOD, 3));
    atlas.add("last_kill", labelled(font, boxed(80, 80, RED, GOLD, 4), "击杀", 26, LIGHT));
    atlas.add("index_bg", boxed(60, 60, 0xffd8b878, WOOD, 3));
    // This button is split into a skin and a separate text picture. Centred on the 110 by 50 skin,
    // the 90 by 36 text leaves 10 pixels at the sides and 7 above and below.
    atlas.add("btn_zhenrong_click", boxed(110, 50, RED, LIGHT));
    atlas.add("btn_zhenrong_clicked", boxed(110, 50, PRESSED, GOLD));
    atlas.add("btn_zhenrong_click_icon", labelled(font, Canvas(90, 36, CLEAR), "阵容", 26));
    atlas.add("btn_zhenrong_clicked_icon", labelled(font, Canvas(90, 36, CLEAR), "阵容", 26, GOLD));
    report.write(atlas, root / "ui" / "ui_drusk_paihang");
}

}  // namespace

void addBattleAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    // Stops at "resources" because each function adds "ui" and its atlas name itself.
    const std::filesystem::path root = packRoot / "resources";
    cellAtlas(report, root, font);
    fightAtlas(report, root, font);
    rankingAtlas(report, root, font);
}

}  // namespace respack
