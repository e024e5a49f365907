/*
 * Fills three shared atlases with flat placeholder pictures, choosing by atlas name which set of
 * regions to add to the caller's builder. Two helpers make nearly all of them: a square with a
 * border, and a box with a centred label. The region names are built from fixed prefixes plus a
 * number or letter, so loop bounds and name parts together decide which names exist. Writing the
 * atlas out is left to the caller.
 */
#include "CellArt.h"

#include <utility>

namespace respack {

namespace {

constexpr std::uint32_t INK = 0xffede4d1;

Canvas framed(int side, std::uint32_t fill, std::uint32_t border, int thickness) {
    Canvas c(side, side, fill);
    c.frame(0, 0, side, side, thickness, border);
    return c;
}

// The label's size follows the box height: a 100 px mark gets 60 px text, a 30 px one 18 px. With
// an unusable font the plain box remains.
Canvas mark(const LabelFont& font, int w, int h, std::uint32_t fill, const std::string& label) {
    Canvas c(w, h, fill);
    font.drawCentred(c, label, 0, 0, w, h, float(h) * 0.6f, INK);
    return c;
}

void iconAtlas(AtlasBuilder& atlas, const LabelFont& font) {
    // Aptitude frames, best first, and the plain frame of currencies and faces.
    const std::uint32_t frames[] = {0xffe0a020, 0xffa040c0, 0xff3070d0, 0xff40a040, 0xff808080};
    // The same colour table serves three name series: head_1 to head_5 here, head_A to head_D
    // below with the first four colours, and icon_skill_apt_1 to 3. Reordering it recolours them
    // all.
    for (int i = 0; i < 5; ++i) atlas.add("head_" + std::to_string(i + 1), framed(100, 0x40000000, frames[i], 6));
    // The crew table names its aptitudes by letter, best first.
    for (int i = 0; i < 4; ++i) atlas.add(std::string("head_") + char('A' + i), framed(100, 0x40000000, frames[i], 6));
    // The handbook's entry backgrounds and the mask over an entry only seen.
    atlas.add("head_bg_role", framed(100, 0xff3a3026, 0xff8a7050, 3));
    atlas.add("head_bg_skill", framed(100, 0xff26303a, 0xff50708a, 3));
    // The border is fully transparent and replaces the fill, so the outermost pixel ring is
    // cleared and the dark part measures 98 by 98.
    atlas.add("head_mask", framed(100, 0xa0000000, 0x00000000, 1));
    atlas.add("chengBian", framed(100, 0x30000000, 0xffd08040, 4));
    atlas.add("head_lock", mark(font, 100, 100, 0xc0303030, "锁"));
    atlas.add("mask_suipian", framed(100, 0x50ffffff, 0xa0ffffff, 3));
    // Only the 8 px border is visible; the centre stays transparent so that what lies beneath
    // shows through.
    atlas.add("keying_mask", framed(100, 0x00000000, 0xc0c0a060, 8));
    atlas.add("icon_soul", mark(font, 32, 32, 0xff6040a0, "魂"));
    atlas.add("keying_icon", mark(font, 32, 32, 0xffa07030, "刻"));
    const std::pair<const char*, const char*> types[] = {
        {"keying_enhance_icon", "强"}, {"keying_trigger_icon", "触"}, {"keying_crit_icon", "暴"},
        {"keying_aoe_icon", "群"},     {"keying_attack_icon", "攻"},  {"keying_defence_icon", "防"},
        {"keying_hp_icon", "血"},      {"keying_violent_icon", "狂"}, {"keying_mp_icon", "气"}};
    for (const auto& [name, label] : types) atlas.add(name, mark(font, 30, 30, 0xff805020, label));
    for (int apt = 1; apt <= 3; ++apt)
        atlas.add("icon_skill_apt_" + std::to_string(apt), mark(font, 32, 32, frames[apt - 1], std::to_string(apt)));
    for (int fruit = 1; fruit <= 5; ++fruit)
        atlas.add("icon_fruitType_" + std::to_string(fruit), mark(font, 20, 20, 0xff204060, std::to_string(fruit)));
    const std::pair<const char*, int> currencies[] = {{"yuanbao_l", 40},  {"yuanbao", 52}, {"yuanbao_b", 64},
                                                      {"yuanbao_la", 76}, {"yinbi_s", 44}, {"yinbi", 58},
                                                      {"yinbi_b", 72}};
    for (const auto& [name, side] : currencies) {
        // The second letter tells the two families apart: "yuanbao" has 'u', "yinbi" has 'i'. A
        // new currency name must fit this test or it takes the silver colour and label.
        const bool gold = name[1] == 'u';
        atlas.add(name, mark(font, side, side, gold ? 0xffeea03e : 0xffc8c8d0, gold ? "元" : "银"));
    }
    // Stretched by its grid: a one-pixel rim around a flat centre.
    Canvas badge(4, 24, 0xc0202020);
    // The rim takes one pixel on each side and leaves a centre of 2 by 22.
    badge.frame(0, 0, 4, 24, 1, 0xff000000);
    atlas.add("bg_point", std::move(badge));
}

}  // namespace

void addCellArt(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") {
        iconAtlas(atlas, font);
    } else if (atlasName == "ui_role_head") {
        atlas.add("role_head_1", mark(font, 90, 90, 0x603070a0, "男"));
        atlas.add("role_head_2", mark(font, 90, 90, 0x60a03070, "女"));
    } else if (atlasName == "ui_icon_jinglian") {
        // Nine levels times four apt values make 36 regions, icon_right_down_1_0 to
        // icon_right_down_9_3. The label shows the level only, so the four pictures of one level
        // are alike.
        for (int level = 1; level <= 9; ++level)
            for (int apt = 0; apt <= 3; ++apt)
                atlas.add("icon_right_down_" + std::to_string(level) + "_" + std::to_string(apt),
                          mark(font, 40, 24, 0xff603010, std::to_string(level)));
    }
}

}  // namespace respack
