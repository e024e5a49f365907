/*
 * Draws the crew growth screens' buttons, captions and panels. The first three public functions
 * add regions to atlases that the caller owns and writes, while addGrowthAtlases builds and writes
 * five atlases of its own. The local helpers make the recurring pairs of a plain and a pressed
 * picture and scale the text by the picture's height. Shared names go through put, on which the
 * header's promise to keep regions already drawn rests.
 */
#include "GrowthArt.h"
#include "ArtParts.h"

#include <utility>

namespace respack {

namespace {

constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t DARK = 0xff2b2118;
constexpr std::uint32_t SEA = 0xff2a6d94;
constexpr std::uint32_t RED = 0xffb03020;
constexpr std::uint32_t GREEN = 0xff3c8c3c;
constexpr std::uint32_t GREY = 0xff707070;
// The pressed ground for every button pair, whatever its plain colour, so green, red and blue
// buttons look alike while held down.
constexpr std::uint32_t PRESSED = 0xff8a6a3a;

using art::boxed;
using art::labelled;
using art::put;

// Text on a clear ground at seven tenths of the height: 44 gives 30.8, 36 gives 25.2. The width
// does not count, so a long text needs a wide enough picture.
Canvas caption(const LabelFont& font, int w, int h, const std::string& text, std::uint32_t colour = LIGHT) {
    return labelled(font, Canvas(w, h, 0x00000000), text, float(h) * 0.7f, colour);
}

// A whole button picture and its pressed one.
void buttonPair(AtlasBuilder& atlas, const LabelFont& font, const std::string& name, int w, int h,
                const std::string& text, std::uint32_t fill = WOOD) {
    // Text at 0.45 of the height, 22.5 for a button 50 high, which leaves room for the border.
    put(atlas, name, labelled(font, boxed(w, h, fill, GOLD), text, float(h) * 0.45f));
    put(atlas, name + "_down", labelled(font, boxed(w, h, PRESSED, GOLD), text, float(h) * 0.45f, GOLD));
}

// A text picture for a button and its pressed one.
void textPair(AtlasBuilder& atlas, const LabelFont& font, const std::string& name, const std::string& text,
              const std::string& down = "_down") {
    // The suffix of the pressed name can be changed. An empty one makes both names equal, and the
    // caller then has to supply the pressed picture under its own name.
    put(atlas, name, caption(font, 120, 44, text));
    put(atlas, name + down, caption(font, 120, 44, text, GOLD));
}

// The index is the type number used in the region names, so the order must match the colours in
// auraTypes.
const char* const AURA_TYPES[] = {"血", "气", "攻", "防"};

// Adds "imagetype_0" to "imagetype_3". Both aura atlases call this, so the pictures carry the same
// names and looks in each. A fifth type needs a new entry in both arrays and a higher loop limit.
void auraTypes(AtlasBuilder& atlas, const LabelFont& font) {
    const std::uint32_t colours[] = {0xffd03030, 0xff30a0d0, 0xffe08020, 0xff6080a0};
    for (int type = 0; type < 4; ++type)
        atlas.add("imagetype_" + std::to_string(type),
                  labelled(font, boxed(90, 90, colours[type], GOLD, 4), AURA_TYPES[type], 48));
}

}  // namespace

void addGrowthRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    // The caller can offer any atlas name; the others get nothing.
    if (atlasName != "ui_popupwindow") return;
    textPair(atlas, font, "text_xiulian", "训练");
    textPair(atlas, font, "text_baoliu", "保留");
    textPair(atlas, font, "text_chuancheng", "传承");
    textPair(atlas, font, "text_hecheng", "合成");
    textPair(atlas, font, "text_refight", "再战");
}

void addGrowthTabFaces(AtlasBuilder& atlas, const LabelFont& font) {
    const std::pair<const char*, const char*> faces[] = {
        {"txt_disciple", "船员"},        {"txt_soul", "灵魂"},           {"txt_skillxiulian", "进修"},
        {"txt_break", "突破"},           {"txt_disciplefoster", "训练"}, {"txt_discipletrans", "传承"},
        {"txt_selecttrans", "选择传承"}, {"txt_xinfa", "霸气"},          {"txt_changeteamer", "更换船员"},
    };
    // The faces are text without a ground, 120 by 36, so the tab beneath shows through.
    for (const auto& [name, text] : faces) put(atlas, name, caption(font, 120, 36, text));
}

void addRosterRegions(AtlasBuilder& roster, const LabelFont& font) {
    buttonPair(roster, font, "chuangong", 110, 50, "传承");
    // The disabled look is grey text alone, without the box of the other two states. Its size of
    // 22 is set by hand, close to the 22.5 that buttonPair works out for this height.
    roster.add("chuangong_disabled", labelled(font, Canvas(110, 50, 0x00000000), "传承", 22, GREY));
    buttonPair(roster, font, "peiyang", 110, 50, "训练", GREEN);
    buttonPair(roster, font, "tupo", 120, 56, "突破", RED);
    buttonPair(roster, font, "zhaomu", 120, 56, "招募", SEA);
}

void addGrowthAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path ui = packRoot / "resources" / "ui";

    // Each atlas below has its own builder, filled and written before the next one starts.
    AtlasBuilder breakPage;
    breakPage.add("txt_title", boxed(560, 80, 0xc0182838, GOLD, 2));
    breakPage.add("attr_bg", boxed(440, 110, 0x40000000, GOLD, 2));
    breakPage.add("count", caption(font, 80, 34, "层次", WOOD));
    breakPage.add("qianli", caption(font, 80, 34, "潜力", WOOD));
    textPair(breakPage, font, "btn_txt_exit", "离开");
    textPair(breakPage, font, "btn_txt_break", "突破");
    report.write(breakPage, ui / "ui_disciple_break");

    AtlasBuilder stones;
    // The plain names already end in "_up", so the suffix is empty and the gold picture is added
    // separately under a name ending in "_down".
    textPair(stones, font, "text_use_up", "使用", "");
    stones.add("text_use_down", caption(font, 120, 44, "使用", GOLD));
    textPair(stones, font, "text_buy_up", "购买", "");
    stones.add("text_buy_down", caption(font, 120, 44, "购买", GOLD));
    report.write(stones, ui / "ui_pop_chuancheng");

    AtlasBuilder fusion;
    // Three states of one button: plain, pressed and greyed. The greyed one also has a dark border
    // and dim text.
    fusion.add("btn_ronghe1", labelled(font, boxed(110, 110, RED, GOLD, 4), "合成", 34));
    fusion.add("btn_ronghe2", labelled(font, boxed(110, 110, PRESSED, GOLD, 4), "合成", 34, GOLD));
    fusion.add("btn_ronghe3", labelled(font, boxed(110, 110, GREY, DARK, 4), "合成", 34, 0xffb0b0b0));
    fusion.add("arrow_left", caption(font, 30, 60, "<", GOLD));
    fusion.add("arrow_right", caption(font, 30, 60, ">", GOLD));
    // Mostly transparent, so what lies behind the ring stays visible.
    fusion.add("ring", boxed(560, 480, 0x30000000, GOLD, 2));
    fusion.add("centerSkin", boxed(150, 150, 0x60201810, GOLD, 4));
    // This atlas goes to the "ui3" folder, unlike the other four, which go to "ui".
    report.write(fusion, packRoot / "resources" / "ui3" / "ui3_skill_xiulian");

    AtlasBuilder auraList;
    auraTypes(auraList, font);
    auraList.add("btn_levelup_text", caption(font, 120, 44, "升级"));
    auraList.add("btn_levelup_text_down", caption(font, 120, 44, "升级", GOLD));
    report.write(auraList, ui / "ui_xinfalist");

    AtlasBuilder aura;
    auraTypes(aura, font);
    aura.add("bar_bg", boxed(40, 400, 0xc0182838, GOLD, 2));
    // The fill is 8 pixels smaller than the bar's back in both directions, which leaves a margin
    // of 4 on each side when it is centred.
    aura.add("bar_fill", Canvas(32, 392, 0xff40b0e0));
    aura.add("badge", boxed(70, 40, RED, GOLD, 2));
    aura.add("checked", labelled(font, boxed(40, 40, GREEN, LIGHT, 2), "✓", 28));
    report.write(aura, ui / "ui_xinfa");
}

}  // namespace respack
