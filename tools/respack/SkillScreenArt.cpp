/*
 * Draws the skill screens' pictures from flat cards and centred words and files each one in an
 * atlas under a fixed region name. The three region functions only add to an atlas passed in by
 * the caller, who stays responsible for writing it, while addSkillAtlases builds two atlases of
 * its own and hands them to the report with their output paths. All of them draw through card and
 * captions, apart from two buttons whose names follow another pattern. Nothing is kept between
 * calls.
 */
#include "SkillScreenArt.h"
#include "ArtParts.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

namespace {

// Colours read as 0xAARRGGBB: RED is alpha ff, red b0, green 3a, blue 2e. These are all opaque;
// where a see-through ground is wanted, the calls pass a literal such as 0x40000000, black at
// alpha 64 of 255.
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t SEA = 0xff2b4f7a;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t GREEN = 0xff3c8c3c;
constexpr std::uint32_t GREY = 0xff808080;

using Named = std::pair<const char*, const char*>;

// The border is a fortieth of the width but never under 2: a 280 wide card gets 7, a 70 wide one
// would get 1 and is raised to 2. Empty text skips the font altogether, which is why callers with
// no words pass 0 for size and colour.
Canvas card(const LabelFont& font, int w, int h, std::uint32_t fill, std::uint32_t border, const std::string& text,
            float size, std::uint32_t colour) {
    Canvas c(w, h, fill);
    c.frame(0, 0, w, h, std::max(2, w / 40), border);
    if (!text.empty()) font.drawCentred(c, text, 0, 0, w, h, size, colour);
    return c;
}

using art::put;

// Text pictures with their pressed form.
void captions(AtlasBuilder& atlas, const LabelFont& font, const std::vector<Named>& names, int w, int h) {
    // Each entry yields two regions of equal size, the bare name in LIGHT and the name with
    // "_down" in GOLD. The text size follows the height: 44 gives 30.8.
    for (const auto& [name, text] : names) {
        Canvas up(w, h);
        font.drawCentred(up, text, 0, 0, w, h, h * 0.7f, LIGHT);
        put(atlas, name, std::move(up));
        Canvas down(w, h);
        font.drawCentred(down, text, 0, 0, w, h, h * 0.7f, GOLD);
        put(atlas, std::string(name) + "_down", std::move(down));
    }
}

void addIcons(AtlasBuilder& atlas, const LabelFont& font) {
    put(atlas, "chengBian_small", card(font, 90, 90, 0x40000000, GOLD, "", 0, 0));
    put(atlas, "btn_disabled_big", card(font, 180, 64, GREY, LIGHT, "", 0, 0));
    // Fill and border are both 0 here, so only the arrow itself is visible.
    put(atlas, "arrow_big", card(font, 120, 80, 0, 0, "→", 60, GOLD));
    put(atlas, "keying_done", card(font, 70, 40, RED, GOLD, "已刻", 24, LIGHT));
    // The prefix is joined on in the loop, so "mp+" becomes "icon_mp+". It carries the same word
    // as "icon_mp" but stays a region of its own.
    for (const auto& [icon, text] : std::vector<Named>{{"qiang", "伤"}, {"copy", "图"}, {"mp", "气"}, {"mp+", "气"}})
        put(atlas, std::string("icon_") + icon, card(font, 30, 30, WOOD, GOLD, text, 22, LIGHT));
    const std::vector<Named> types = {
        {"keying_enhance_icon", "强"}, {"keying_trigger_icon", "触"}, {"keying_crit_icon", "暴"},
        {"keying_aoe_icon", "群"},     {"keying_attack_icon", "攻"},  {"keying_defence_icon", "防"},
        {"keying_hp_icon", "血"},      {"keying_violent_icon", "伤"}, {"keying_mp_icon", "气"}};
    for (const auto& [name, text] : types) put(atlas, name, card(font, 32, 32, SEA, GOLD, text, 22, LIGHT));
}

}  // namespace

// The caller passes the name of the atlas it is building. At most one of the tests matches, and
// under any other name the atlas is left as it was.
void addSkillSharedRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") addIcons(atlas, font);
    if (atlasName == "ui_icon2") put(atlas, "bookBg", card(font, 260, 380, 0xfff4e6c8, WOOD, "", 0, 0));
    if (atlasName == "ui_popupwindow") captions(atlas, font, {{"txt_ok", "确定"}, {"text_hecheng", "合成"}}, 120, 44);
}

void addSkillPanelRegions(AtlasBuilder& info, const LabelFont& font) {
    captions(info, font, {{"txt_changeskill", "更换技能"}, {"txt_think", "参悟"}, {"tab_skilllist", "技能列表"}}, 160,
             44);
    put(info, "taben_cell_bg", card(font, 110, 110, 0xff30405a, GOLD, "", 0, 0));
    put(info, "taben_lock", card(font, 60, 60, 0xc0303030, GREY, "锁", 36, LIGHT));
    // The four grade grounds differ only in colour, so the pairs hold a colour where Named would
    // hold a text.
    const std::vector<std::pair<const char*, std::uint32_t>> grades = {
        {"taben_s_bg", 0xffd08a20}, {"taben_a_bg", 0xff8040c0}, {"taben_b_bg", 0xff3060c0}, {"taben_c_bg", 0xff30a050}};
    for (const auto& [name, colour] : grades) put(info, name, card(font, 96, 96, colour, LIGHT, "", 0, 0));
    // Drawn without fill or border, so whatever lies under the word shows through.
    put(info, "taben_icon", card(font, 70, 70, 0, 0, "印", 50, LIGHT));
}

void addSkillBagRegions(AtlasBuilder& disciple, const LabelFont& font) {
    captions(disciple, font, {{"txt_skill", "技能"}, {"txt_keying", "刻印"}, {"txt_ronghe", "合成"}}, 100, 40);
    captions(disciple, font, {{"canwu", "参悟"}}, 80, 34);
    // The two buttons name their up picture "_normal" beside the "_down" one.
    for (const auto& [name, text] : std::vector<Named>{{"go_corvasse_island", "神秘岛"}, {"exchange", "兑换"}}) {
        // captions() would file the up picture under the bare name, so the pair is drawn by hand
        // in the same LIGHT and GOLD. "exchange" thus gives "exchange_normal" and "exchange_down".
        Canvas up(120, 44);
        font.drawCentred(up, text, 0, 0, 120, 44, 30, LIGHT);
        put(disciple, std::string(name) + "_normal", std::move(up));
        Canvas down(120, 44);
        font.drawCentred(down, text, 0, 0, 120, 44, 30, GOLD);
        put(disciple, std::string(name) + "_down", std::move(down));
    }
}

// Each atlas is filled completely before it goes to report.write, and the two share no regions.
void addSkillAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    AtlasBuilder canwu;
    captions(canwu, font, {{"txt_think", "参悟"}, {"txt_goon", "继续参悟"}}, 160, 44);
    // captions() makes only the up and pressed forms. The disabled one is added here at the same
    // 160 by 44, so the three states can take each other's place.
    put(canwu, "txt_think_disabled", card(font, 160, 44, 0, 0, "参悟", 30, GREY));
    put(canwu, "btn_auto", card(font, 110, 56, GREEN, LIGHT, "自动", 30, LIGHT));
    put(canwu, "btn_auto_down", card(font, 110, 56, 0xff2c6c2c, LIGHT, "自动", 30, GOLD));
    put(canwu, "img_up", card(font, 60, 40, 0, 0, "▲", 36, GOLD));
    put(canwu, "result_success", card(font, 280, 90, 0xc0203a20, GOLD, "参悟成功", 50, GOLD));
    put(canwu, "result_fail", card(font, 280, 90, 0xc03a2020, GREY, "参悟失败", 50, LIGHT));
    report.write(canwu, packRoot / "resources" / "ui" / "ui_skill_canwu");

    AtlasBuilder pieces;
    // The numbering starts at 1, giving "icon_1" to "icon_6", all with the same picture.
    for (int i = 1; i <= 6; ++i)
        put(pieces, "icon_" + std::to_string(i), card(font, 64, 64, SEA, LIGHT, "片", 40, GOLD));
    report.write(pieces, packRoot / "resources" / "ui" / "ui_icon_canjuan_2");
}

}  // namespace respack
