/*
 * Draws the pictures of the equipment windows: buttons, captions, icons, frames and bars, made
 * from flat boxes and drawn text. It works in two ways: addEquipRegions and addEquipTitles put
 * regions into an atlas that the caller owns and writes, while addEquipAtlases builds whole
 * atlases and writes them itself. Both rest on boxed and labelled to make a canvas and on put to
 * store it under a region name. An atlas must have received its regions, including those from the
 * skill and roster helpers, before write is called on it.
 */
#include "EquipArt.h"
#include "ArtParts.h"

#include <string>
#include <utility>
#include <vector>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "GrowthArt.h"
#include "PlaceholderArt.h"
#include "SkillScreenArt.h"

namespace respack {

namespace {

// Shared palette, with opacity in the top byte: PAPER at 0xf0 lets a little of the background
// through, while the others are solid.
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t PAPER = 0xf0f4e6c8;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t GREY = 0xff808080;

using Named = std::pair<const char*, const char*>;

// The border is drawn on the filled canvas, so the picture stays w by h. A fill of 0x00000000
// leaves just the ring, as the bar mask and waiQuan need.
Canvas boxed(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness) {
    Canvas c(w, h, fill);
    c.frame(0, 0, w, h, thickness, border);
    return c;
}

// Takes the canvas by value and returns it, so a temporary from boxed or Canvas can be labelled in
// one expression.
Canvas labelled(const LabelFont& font, Canvas c, const std::string& text, float size, std::uint32_t colour) {
    font.drawCentred(c, text, 0, 0, c.width(), c.height(), size, colour);
    return c;
}

using art::put;

// A text picture: a caption on a button, a tab or a title.
void captions(AtlasBuilder& atlas, const LabelFont& font, const std::vector<Named>& names, int w, int h,
              std::uint32_t colour) {
    // Each entry yields two regions, NAME in the given colour and NAME_down in gold, with text at
    // 0.7 of the height: 30.8 for a 44-high caption. Pictures with other state suffixes are put
    // one by one instead.
    for (const auto& [name, text] : names) {
        put(atlas, name, labelled(font, Canvas(w, h), text, h * 0.7f, colour));
        put(atlas, std::string(name) + "_down", labelled(font, Canvas(w, h), text, h * 0.7f, GOLD));
    }
}

void addIconRegions(AtlasBuilder& atlas, const LabelFont& font) {
    const char* grades[] = {"S", "A", "B", "C"};
    // Region numbers start at 1 while the array starts at 0: "icon_apt_1" shows S and "icon_apt_4"
    // shows C.
    for (int i = 0; i < 4; ++i)
        put(atlas, "icon_apt_" + std::to_string(i + 1),
            labelled(font, boxed(40, 40, WOOD, GOLD, 2), grades[i], 28, GOLD));
    // Both states use the same 36 by 36 box and differ only in the dot, so switching does not
    // shift or resize the control.
    put(atlas, "radio_up", boxed(36, 36, LIGHT, WOOD, 3));
    put(atlas, "radio_down", labelled(font, boxed(36, 36, LIGHT, WOOD, 3), "●", 26, RED));
    put(atlas, "btn_red", boxed(120, 56, RED, LIGHT, 3));
    put(atlas, "btn_red_down", boxed(120, 56, 0xff802a20, LIGHT, 3));
    put(atlas, "btn_disabled", boxed(120, 56, GREY, LIGHT, 3));
    put(atlas, "btn_big_disabled", boxed(180, 64, GREY, LIGHT, 3));
    put(atlas, "arrow", labelled(font, Canvas(40, 30), "→", 26, WOOD));
    // Attribute and level icons, drawn as "icon_" followed by the attribute's icon name.
    const std::vector<Named> icons = {
        {"level", "级"},        {"attack", "攻"},       {"define", "防"},   {"hp", "血"},     {"hp+", "血"},
        {"attack+", "攻"},      {"define+", "防"},      {"mp+", "魔"},      {"baoji", "暴"},  {"fangbao", "韧"},
        {"shanbi", "闪"},       {"mingzhong", "命"},    {"gedang", "挡"},   {"pozhao", "破"}, {"hp_white", "血"},
        {"attack_white", "攻"}, {"define_white", "防"}, {"mp_white", "魔"}, {"mp", "魔"},     {"qiang", "强"}};
    // The variants of an attribute share a character but need separate regions, because the name
    // is the lookup key: "hp", "hp+" and "hp_white" become "icon_hp", "icon_hp+" and
    // "icon_hp_white".
    for (const auto& [name, text] : icons)
        put(atlas, std::string("icon_") + name, labelled(font, boxed(30, 30, WOOD, GOLD, 2), text, 22, LIGHT));
    const std::vector<std::pair<const char*, std::uint32_t>> frames = {
        {"stone_hongse", 0xffc03030}, {"stone_zise", 0xff8040c0}, {"stone_huangse", 0xffd0b030},
        {"stone_lanse", 0xff3060c0},  {"stone_lvse", 0xff30a050}, {"stone_heise", 0xff303030}};
    // Only the 6-pixel border carries the colour; the fill is black at a quarter opacity, so what
    // lies beneath still shows.
    for (const auto& [name, colour] : frames) put(atlas, name, boxed(87, 87, 0x40000000, colour, 6));
    // The same 87 by 87 size as the coloured frames, so it can stand in their place, but with a
    // fill about three quarters opaque.
    put(atlas, "stone_fengyin", labelled(font, boxed(87, 87, 0xc0303030, GREY, 6), "封", 48, LIGHT));
}

// Takes no font because these are plain backgrounds without text. alphaBg is black at half
// opacity, and tipSkin comes from the shared art parts.
void addIcon2Regions(AtlasBuilder& atlas) {
    put(atlas, "descBg", boxed(120, 85, 0xfffaf3e0, WOOD, 4));
    put(atlas, "infoBg", boxed(300, 400, 0xff30405a, GOLD, 6));
    put(atlas, "nameBg", boxed(220, 50, WOOD, GOLD, 3));
    put(atlas, "alphaBg", Canvas(60, 60, 0x80000000));
    put(atlas, "tipSkin", art::tipSkin());
}

// The hit-point bar of the refining window and the shell level-up page: background, a fill dark
// enough for the white figures laid over it, and the frame laid over them.
void addBarRegions(AtlasBuilder& atlas) {
    // The three layers are all 300 by 30, so they line up when drawn at one position. The mask has
    // a fully clear fill, which lets the bar and its figures show inside the border.
    put(atlas, "bar_hp_bg", boxed(300, 30, 0xff302418, WOOD, 2));
    put(atlas, "bar_hp_fillskin", Canvas(300, 30, 0xff2a7a34));
    put(atlas, "bar_hp_mask", boxed(300, 30, 0x00000000, GOLD, 3));
}

void addIcon3Regions(AtlasBuilder& atlas, const LabelFont& font) {
    put(atlas, "btn_ok", labelled(font, boxed(110, 56, 0xff3c8c3c, LIGHT, 3), "确定", 30, LIGHT));
    // The pressed confirm button darkens its box as well as turning its text gold; the sort and
    // filter buttons below change just the text.
    put(atlas, "btn_ok_down", labelled(font, boxed(110, 56, 0xff2c6c2c, LIGHT, 3), "确定", 30, GOLD));
    put(atlas, "btn_sort", labelled(font, boxed(110, 50, WOOD, GOLD, 3), "排序", 28, LIGHT));
    put(atlas, "btn_sort_down", labelled(font, boxed(110, 50, WOOD, GOLD, 3), "排序", 28, GOLD));
    put(atlas, "btn_filter", labelled(font, boxed(110, 50, WOOD, GOLD, 3), "筛选", 28, LIGHT));
    put(atlas, "btn_filter_down", labelled(font, boxed(110, 50, WOOD, GOLD, 3), "筛选", 28, GOLD));
}

void addRefineRegions(AtlasBuilder& atlas, const LabelFont& font) {
    // Stages run from 1 to 10 inclusive, and the number is in both name and label: "dengjie_3"
    // shows "+3".
    for (int stage = 1; stage <= 10; ++stage)
        put(atlas, "dengjie_" + std::to_string(stage),
            labelled(font, boxed(60, 40, 0xff5a2a6a, GOLD, 2), "+" + std::to_string(stage), 26, GOLD));
}

// An atlas lives in the folder its name's prefix names: "ui_disciple" in resources/ui,
// "ui2_baoshi_page" in resources/ui2.
void write(ArtReport& report, const AtlasBuilder& atlas, const std::filesystem::path& packRoot, const char* name) {
    // The folder is the text before the first underscore: for "ui2_baoshi_page" find returns 3 and
    // substr gives "ui2". A name without an underscore would become its own folder name, since
    // substr then takes the whole string.
    const std::string atlasName = name;
    report.write(atlas, packRoot / "resources" / atlasName.substr(0, atlasName.find('_')) / name);
}

}  // namespace

// Called with the name of the atlas being built; a name not listed here adds nothing. "ui_icon2"
// receives two groups, the backgrounds and the bar layers. Writing the atlas is left to the
// caller.
void addEquipRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") addIconRegions(atlas, font);
    if (atlasName == "ui_icon2") {
        addIcon2Regions(atlas);
        addBarRegions(atlas);
    }
    if (atlasName == "ui_icon3") addIcon3Regions(atlas, font);
    if (atlasName == "ui_icon_jinglian") addRefineRegions(atlas, font);
}

void addEquipTitles(AtlasBuilder& atlas, const LabelFont& font) {
    // The list is a temporary, but the range-based for keeps it alive until the loop ends.
    for (const auto& [name, text] : std::vector<Named>{{"txt_equip_strength", "装备强化"},
                                                       {"txt_jinglian", "装备精炼"},
                                                       {"txt_zhuangbeiduanzao", "装备锻造"},
                                                       {"text_equipsell", "出售装备"}})
        put(atlas, name, labelled(font, Canvas(140, 36), text, 26, LIGHT));
}

namespace {

// Strengthening, refining, reforging and selling.
void addUpgradeAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    AtlasBuilder strength;
    captions(strength, font, {{"txt_strength", "强化"}, {"txt_auto", "自动"}, {"txt_goon", "继续"}}, 120, 44, LIGHT);
    // Put directly rather than through captions, because a disabled button has no pressed state
    // and so needs no "_down" twin.
    put(strength, "txt_strength_disabled", labelled(font, Canvas(120, 44), "强化", 30, 0xffc0c0c0));
    write(report, strength, packRoot, "ui_equip_strength");

    AtlasBuilder refine;
    // These names mark their states with click, clicked and disable, which captions cannot
    // produce; size and text stay equal so that only the colour changes.
    put(refine, "btn_jinglian_click", labelled(font, Canvas(120, 44), "精炼", 30, LIGHT));
    put(refine, "btn_jinglian_clicked", labelled(font, Canvas(120, 44), "精炼", 30, GOLD));
    put(refine, "btn_jinglian_disable", labelled(font, Canvas(120, 44), "精炼", 30, 0xffc0c0c0));
    write(report, refine, packRoot, "ui_jinglian");

    AtlasBuilder reforge;
    put(reforge, "btn_fanhui_upSkin", labelled(font, boxed(100, 50, WOOD, GOLD, 3), "返回", 28, LIGHT));
    put(reforge, "btn_fanhui_downSkin", labelled(font, boxed(100, 50, WOOD, GOLD, 3), "返回", 28, GOLD));
    put(reforge, "sanse_bg", boxed(600, 480, 0xe0203040, GOLD, 4));
    for (const auto& [name, text] : std::vector<Named>{{"lian", "百炼"}, {"zhi", "精制"}, {"zhu", "修铸"}})
        put(reforge, name, labelled(font, boxed(100, 100, 0xff402a50, GOLD, 4), text, 30, GOLD));
    // A hollow ring: 110 by 140 less a 5-pixel border on each side leaves 100 by 130, exactly the
    // size of the gauge fills below. Change one and the other must follow.
    put(reforge, "waiQuan", boxed(110, 140, 0x00000000, GOLD, 5));
    const std::vector<std::pair<const char*, std::uint32_t>> gauges = {
        {"lvYuan", 0xff2a7a34}, {"lanYuan", 0xff2c52a0}, {"ziYuan", 0xff7030a0}};
    for (const auto& [name, colour] : gauges) put(reforge, name, Canvas(100, 130, colour));
    for (const auto& [name, text] : std::vector<Named>{{"shanhu", "珊"}, {"zhenzhu", "珠"}, {"shuijing", "晶"}})
        put(reforge, name, labelled(font, boxed(30, 30, WOOD, GOLD, 2), text, 22, LIGHT));
    for (const auto& [name, text] : std::vector<Named>{
             {"btn_xiuzhu", "修铸"}, {"btn_jingzhi", "精制"}, {"btn_bailian", "百炼"}, {"btn_duanzao", "锻造"}}) {
        // Here the suffixes are "_1" for the light caption and "_2" for the gold one.
        put(reforge, std::string(name) + "_1", labelled(font, Canvas(120, 44), text, 30, LIGHT));
        put(reforge, std::string(name) + "_2", labelled(font, Canvas(120, 44), text, 30, GOLD));
    }
    write(report, reforge, packRoot, "ui3_chongzhu");

    AtlasBuilder sell;
    // The confirm button repeats a region name from ui_icon3, which is no conflict because the two
    // belong to different atlases. The darker version is called "btn_ok1" here instead of
    // "btn_ok_down".
    put(sell, "btn_ok", labelled(font, boxed(110, 56, 0xff3c8c3c, LIGHT, 3), "确定", 30, LIGHT));
    put(sell, "btn_ok1", labelled(font, boxed(110, 56, 0xff2c6c2c, LIGHT, 3), "确定", 30, GOLD));
    put(sell, "tiaowen", boxed(600, 150, PAPER, WOOD, 3));
    // The guild's member picker draws its rows on this plate.
    put(sell, "diwen", boxed(540, 150, PAPER, WOOD, 3));
    write(report, sell, packRoot, "ui_selectlist");
}

}  // namespace

// Builds one AtlasBuilder per atlas and writes it before starting the next; results go into the
// caller's report.
void addEquipAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    addUpgradeAtlases(report, packRoot, font);
    AtlasBuilder disciple;
    captions(disciple, font,
             {{"txt_qianghua", "强化"},
              {"txt_jinglian2", "精炼"},
              {"txt_chongzhu", "重铸"},
              {"txt_ronglian", "分解"},
              {"txt_suipian", "碎片"}},
             100, 40, LIGHT);
    // A second, smaller set in the same atlas: 80 by 34 against 100 by 40 above. Several texts
    // repeat, so the region names must keep the two sets apart.
    captions(disciple, font,
             {{"qianghua", "强化"},
              {"btn_xiangqian_up", "镶嵌"},
              {"btn_jinglian_click", "精炼"},
              {"btn_duanzao_click", "重铸"},
              {"hecheng", "合成"}},
             80, 34, LIGHT);
    // The captions call has already made "hecheng_down"; this spelling without the underscore is a
    // separate region.
    put(disciple, "hechengdown", labelled(font, Canvas(80, 34), "合成", 24, GOLD));
    put(disciple, "btn_xuan_shijian_click", labelled(font, Canvas(140, 40), "选择十件", 28, LIGHT));
    put(disciple, "btn_xuan_shijian_clicked", labelled(font, Canvas(140, 40), "选择十件", 28, GOLD));
    // Adds the skill bag's regions to the same builder, so it has to run before the write below.
    addSkillBagRegions(disciple, font);
    // The crew roster's row buttons share the atlas.
    addRosterRegions(disciple, font);
    write(report, disciple, packRoot, "ui_disciple");

    AtlasBuilder gems;
    captions(gems, font, {{"txt_baoshixiangqian", "宝石镶嵌"}, {"txt_baoshishengji", "宝石升级"}}, 140, 40, LIGHT);
    for (const auto& [name, text] : std::vector<Named>{
             {"btn_qianru", "镶嵌"}, {"btn_chaichu", "拆除"}, {"btn_shengji", "升级"}, {"btn_paixu", "排序"}}) {
        // The four action buttons are named with "_click" and "_clicked", so they are put by hand
        // at the 24-point text size.
        put(gems, std::string(name) + "_click", labelled(font, Canvas(80, 34), text, 24, LIGHT));
        put(gems, std::string(name) + "_clicked", labelled(font, Canvas(80, 34), text, 24, GOLD));
    }
    write(report, gems, packRoot, "ui2_baoshi_page");

    AtlasBuilder levelUp;
    for (const auto& [name, text] : std::vector<Named>{{"btn_jian", "－"}, {"btn_jia", "＋"}}) {
        // The signs are drawn at 40 in a 56-pixel box, and both states share the box so that only
        // the sign changes colour.
        put(levelUp, std::string(name) + "_click", labelled(font, boxed(56, 56, WOOD, GOLD, 3), text, 40, LIGHT));
        put(levelUp, std::string(name) + "_clicked", labelled(font, boxed(56, 56, WOOD, GOLD, 3), text, 40, GOLD));
    }
    write(report, levelUp, packRoot, "ui2_baoshi_levelup_pop");

    AtlasBuilder info;
    captions(info, font,
             {{"txt_changeequip", "更换"},
              {"txt_strengthen", "强化"},
              {"txt_close", "关闭"},
              {"txt_strengthen_disabled", "强化"},
              {"txt_changemember", "更换"},
              {"txt_transform", "传功"}},
             120, 44, LIGHT);
    for (const auto& [name, text] : std::vector<Named>{{"zhu", "铸"}, {"zhi", "治"}, {"lian", "炼"}})
        put(info, name, labelled(font, boxed(40, 40, WOOD, GOLD, 2), text, 28, GOLD));
    // The skill panel shares this atlas, so its regions go in before the write.
    addSkillPanelRegions(info, font);
    write(report, info, packRoot, "ui_infopanel");

    AtlasBuilder inlayPop;
    // The suffix goes after the full name, so the pressed versions end in "_up_txt_down".
    captions(inlayPop, font, {{"btn_qianhua_up_txt", "强化"}, {"btn_xiangqian_up_txt", "镶嵌"}}, 120, 44, LIGHT);
    put(inlayPop, "bs_bg", boxed(240, 80, PAPER, WOOD, 3));
    put(inlayPop, "bs_hei", boxed(60, 60, 0xff303030, GREY, 4));
    put(inlayPop, "bs_feng", labelled(font, boxed(60, 60, 0xc0303030, GREY, 4), "封", 36, LIGHT));
    const std::vector<std::pair<const char*, std::uint32_t>> colours = {{"hong", 0xffc03030},  {"zi", 0xff8040c0},
                                                                        {"huang", 0xffd0b030}, {"lan", 0xff3060c0},
                                                                        {"lv", 0xff30a050},    {"hei", 0xff303030}};
    for (const auto& [word, colour] : colours) {
        put(inlayPop, std::string("bs_") + word, boxed(60, 60, 0x40000000, colour, 4));
        // At 44 pixels a stone fits inside the 60-pixel frame of its colour, whose 4-pixel border
        // leaves 52 free.
        put(inlayPop, std::string("stone_") + word, boxed(44, 44, colour, LIGHT, 2));
    }
    write(report, inlayPop, packRoot, "ui2_xiangqian_pop");
}

}  // namespace respack
