/*
 * Draws the team page, line-up order, member picker and bench pictures, and adds the team's icons
 * to two shared atlases. addTeamRegions only adds to the caller's atlas, while addTeamAtlases
 * writes four atlases: the large one is built by teamAtlas and returned, the three small ones are
 * filled in place. Numbered regions are made in loops that pair a name counted from 1 or 0 with an
 * array, so array lengths and loop bounds must be changed together.
 */
#include "TeamArt.h"
#include "ArtParts.h"

#include <utility>

namespace respack {

namespace {

// Colours read as 0xAARRGGBB. PRESSED is the fill that takes the place of WOOD while a button is
// held down.
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t DARK = 0xff2b2118;
constexpr std::uint32_t SEA = 0xff2a6d94;
constexpr std::uint32_t PRESSED = 0xff8a6a3a;
// The four qualities, best first.
constexpr std::uint32_t QUALITY[] = {0xffe0a020, 0xffa040d0, 0xff3080e0, 0xff40a040};

using art::boxed;
using art::labelled;
using art::put;

// The two pictures differ only in fill. The text size is four tenths of the height: 100 gives 40,
// 56 gives 22.4.
void buttonPair(AtlasBuilder& atlas, const LabelFont& font, const std::string& normal, const std::string& pressed,
                int w, int h, const std::string& text) {
    atlas.add(normal, labelled(font, boxed(w, h, WOOD, GOLD), text, float(h) * 0.4f));
    atlas.add(pressed, labelled(font, boxed(w, h, PRESSED, GOLD), text, float(h) * 0.4f));
}

void iconRegions(AtlasBuilder& atlas, const LabelFont& font) {
    put(atlas, "head_hide", labelled(font, boxed(100, 100, 0x60000000, LIGHT), "空位", 26));
    put(atlas, "icon_chenghao", labelled(font, boxed(100, 100, 0xff7a3a20, GOLD), "称号", 28, GOLD));
    put(atlas, "icon_bu", labelled(font, boxed(100, 100, 0xff204a7a, GOLD), "替补", 28, GOLD));
    // Only the frame is painted and the middle stays clear, so what lies under it remains visible.
    // At 110 it is ten larger than the 100 by 100 pictures above, and centred on one it reaches 5
    // past each side.
    Canvas highlight(110, 110, 0x00000000);
    highlight.frame(0, 0, 110, 110, 6, 0xffffe040);
    put(atlas, "selected", std::move(highlight));
    put(atlas, "descBg", boxed(560, 210, 0xfffaf3e0, GOLD, 4));
    // The text is a single space, so the skins here carry no visible word and leave room for a
    // caption laid on top.
    put(atlas, "btn_upSkin2", labelled(font, boxed(150, 56, WOOD, GOLD), " ", 20));
    put(atlas, "btn1_upSkin", labelled(font, boxed(130, 56, 0xff3c8c3c, GOLD), " ", 20));
    put(atlas, "btn1_downSkin", labelled(font, boxed(130, 56, PRESSED, GOLD), " ", 20));
    put(atlas, "btn_upSkin2_down", labelled(font, boxed(150, 56, PRESSED, GOLD), " ", 20));
    const char* grades[] = {"S", "A", "B", "C"};
    // Grades count from 1 with the best first, and both arrays are read at apt - 1: "icon_apt_1"
    // shows "S" on QUALITY[0], "icon_apt_4" shows "C" on QUALITY[3].
    for (int apt = 1; apt <= 4; ++apt) {
        put(atlas, "icon_apt_" + std::to_string(apt),
            labelled(font, boxed(56, 56, QUALITY[apt - 1], DARK), grades[apt - 1], 34));
        // The colours swap roles here: the quality colour is the border and DARK the ground.
        put(atlas, "corner_bg_" + std::to_string(apt), boxed(40, 26, DARK, QUALITY[apt - 1], 2));
    }
}

void icon2Regions(AtlasBuilder& atlas, const LabelFont& font) {
    put(atlas, "menuBg", boxed(640, 124, 0xe0302418, GOLD));
    // Both arrows are plain characters on a transparent canvas.
    put(atlas, "leftArrow_up", labelled(font, Canvas(30, 60, 0x00000000), "<", 40, GOLD));
    put(atlas, "rightArrow_up", labelled(font, Canvas(30, 60, 0x00000000), ">", 40, GOLD));
    put(atlas, "listBg_none_down", boxed(590, 96, 0xffd0b078, GOLD, 4));
}

// Builds the whole "ui_team" atlas but does not write it; the caller passes the returned atlas to
// the report.
AtlasBuilder teamAtlas(const LabelFont& font) {
    AtlasBuilder atlas;
    Canvas page(640, 700, 0xffe8dcc0);
    // Lays six faint lines across the page, at y 60, 180, 300, 420, 540 and 660. Each is 4 high
    // and black at alpha 48 of 255.
    for (int y = 60; y < 700; y += 120) page.fill(0, y, 640, 4, 0x30000000);
    atlas.add("bg", std::move(page));
    atlas.add("fm_ui_team_bg", boxed(320, 420, 0xff3a5a70, GOLD));
    buttonPair(atlas, font, "fm_ui_btn_buzhen", "fm_ui_btn_buzhen1", 100, 100, "布阵");
    // The index is the number in the region name, so the order matters: "label_0" reads "天赋" and
    // "label_5" reads "技能", the same word as "label_1".
    const char* labels[] = {"天赋", "技能", "武器", "防具", "饰品", "技能"};
    // These names count from 0, unlike the masks and grades. The words are white at about half
    // opacity.
    for (int kind = 0; kind < 6; ++kind)
        atlas.add("label_" + std::to_string(kind),
                  labelled(font, Canvas(100, 100, 0x00000000), labels[kind], 24, 0x80ffffff));
    atlas.add("label_lock", labelled(font, Canvas(100, 100, 0x80000000), "未开", 26, 0xc0ffffff));
    for (int level = 1; level <= 4; ++level) {
        Canvas mask(100, 100, 0x00000000);
        // The frame grows with the level, from 3 thick at level 1 to 6 at level 4, and the middle
        // stays clear.
        mask.frame(0, 0, 100, 100, 2 + level, 0xc0e0a020);
        atlas.add("mask_" + std::to_string(level), std::move(mask));
    }
    atlas.add("icon_yuan", labelled(font, boxed(48, 48, 0xffb03020, GOLD), "缘", 28));
    atlas.add("icon_p", boxed(16, 16, GOLD, DARK, 2));
    const std::pair<const char*, std::uint32_t> attrs[] = {
        {"hp", 0xffd03030}, {"atk", 0xffe08020}, {"mp", 0xff30a0d0}, {"def", 0xff6080a0}};
    for (const auto& [name, colour] : attrs) atlas.add(name, boxed(28, 28, colour, DARK, 2));
    // A second set of 28 by 28 squares under other names. "attack" and "define" repeat the colours
    // of "atk" and "def", but each name is a region of its own.
    const std::pair<const char*, std::uint32_t> resultIcons[] = {
        {"attack", 0xffe08020}, {"define", 0xff6080a0}, {"exp", 0xff40b040}, {"level", 0xffeea03e}};
    for (const auto& [name, colour] : resultIcons) atlas.add(name, boxed(28, 28, colour, DARK, 2));
    buttonPair(atlas, font, "btn_rendao_click", "btn_rendao_clicked", 120, 56, "贝壳");
    buttonPair(atlas, font, "btn_duiyuan_click", "btn_duiyuan_clicked", 120, 56, "船员");
    atlas.add("noBody", labelled(font, boxed(300, 360, 0x40000000, LIGHT), "点击上阵", 36));
    atlas.add("txt_member", labelled(font, Canvas(120, 44, 0x00000000), "船员", 30));
    atlas.add("txt_goon", labelled(font, Canvas(120, 44, 0x00000000), "继续", 30));
    // Both strips are 260 by 24. This one is see-through black with a border; the next, despite
    // its name, is plain green.
    atlas.add("fm_ui_team_blackline1", boxed(260, 24, 0xc0000000, DARK, 2));
    atlas.add("fm_ui_team_blackline", Canvas(260, 24, 0xff40b040));
    return atlas;
}

}  // namespace

// Any other atlas name gets nothing.
void addTeamRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") {
        iconRegions(atlas, font);
    } else if (atlasName == "ui_icon2") {
        icon2Regions(atlas, font);
    }
}

// Each atlas has its own builder, so short names such as "hp", "mp", "atk" and "def" can appear in
// both the team and the bench atlas.
void addTeamAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path ui = packRoot / "resources" / "ui";
    report.write(teamAtlas(font), ui / "ui_team");

    AtlasBuilder order;
    buttonPair(order, font, "btn_change", "btn_change_down", 110, 56, "交换");
    report.write(order, ui / "ui_buzhen");

    AtlasBuilder picker;
    picker.add("txt_changeteamer", labelled(font, Canvas(200, 50, 0x00000000), "更换船员", 36, GOLD));
    report.write(picker, ui / "ui_roleselect");

    AtlasBuilder bench;
    bench.add("bg1", boxed(340, 420, 0xe0203048, GOLD));
    bench.add("chuzhan", labelled(font, Canvas(120, 32, 0x00000000), "出战加成", 24, GOLD));
    const std::pair<const char*, const char*> bonuses[] = {{"mp", "气"}, {"hp", "血"}, {"def", "防"}, {"atk", "攻"}};
    for (const auto& [key, text] : bonuses) {
        // Each bonus gives four regions: "mp" yields "mp", "mp_h", "mp2" and "mp2_h", sixteen in
        // all. The suffix is a std::string, so adding it to the char pointers joins text, and it
        // goes into the caption as well: "气" and "气2". The "_h" form is the same picture in greys.
        for (const std::string suffix : {"", "2"}) {
            bench.add(key + suffix, labelled(font, boxed(62, 62, SEA, GOLD), text + suffix, 26, GOLD));
            bench.add(key + suffix + "_h",
                      labelled(font, boxed(62, 62, 0xff303030, 0xff606060), text + suffix, 26, 0xff808080));
        }
    }
    // The "+" is part of the region name and keeps "hp+" and "mp+" apart from the bonus pictures
    // "hp" and "mp" in this same atlas.
    const std::pair<const char*, const char*> totals[] = {
        {"hp+", "血"}, {"attack+", "攻"}, {"define+", "防"}, {"mp+", "气"}};
    for (const auto& [key, text] : totals) bench.add(key, labelled(font, boxed(30, 30, SEA, LIGHT, 2), text, 20));
    // The bench atlas goes under resources/ui2, not into the ui folder that the other three share.
    report.write(bench, packRoot / "resources" / "ui2" / "ui2_tibuduiyuan");
}

}  // namespace respack
