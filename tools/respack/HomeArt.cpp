#include "HomeArt.h"

#include <utility>

#include "NoticeArt.h"

namespace respack {

namespace {

constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t SAIL = 0xfff0ead8;
constexpr std::uint32_t SEA = 0xff2a6d94;
constexpr std::uint32_t FOAM = 0xc0e0f4ff;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t DARK = 0xff2b2118;
constexpr std::uint32_t PRESSED = 0xff8a6a3a;

Canvas boxed(int w, int h, std::uint32_t fill, std::uint32_t border) {
    Canvas c(w, h, fill);
    c.frame(0, 0, w, h, 3, border);
    return c;
}

Canvas labelled(const LabelFont& font, Canvas c, const std::string& text, float size) {
    font.drawCentred(c, text, 0, 0, c.width(), c.height(), size, LIGHT);
    return c;
}

// A button's two skins: the normal one and a darker pressed one, with the same label.
void buttonPair(AtlasBuilder& atlas, const LabelFont& font, const std::string& normal, const std::string& pressed,
                int w, int h, const std::string& text) {
    atlas.add(normal, labelled(font, boxed(w, h, WOOD, GOLD), text, float(h) * 0.4f));
    if (pressed != normal) atlas.add(pressed, labelled(font, boxed(w, h, PRESSED, GOLD), text, float(h) * 0.4f));
}

Canvas ship() {
    Canvas c(360, 240);
    c.fill(20, 150, 320, 60, WOOD);
    c.fill(60, 210, 240, 20, DARK);
    c.fill(172, 20, 12, 130, DARK);
    c.fill(90, 40, 80, 100, SAIL);
    c.fill(190, 50, 70, 90, SAIL);
    return c;
}

void indexRegions(AtlasBuilder& atlas, const LabelFont& font) {
    atlas.add("ship", ship());
    // Six frames of a flag in the wind, four of waves: each frame a little different.
    for (int i = 1; i <= 6; ++i) {
        Canvas flag(80, 60);
        flag.fill(0, 0, 6, 60, DARK);
        flag.fill(6, 4 + i % 3 * 2, 60 + i * 2, 26, 0xffc03030);
        atlas.add("ani_" + std::to_string(i), std::move(flag));
    }
    for (int i = 1; i <= 4; ++i) {
        Canvas waves(420, 60, 0x00000000);
        for (int x = 0; x < 420; x += 60) waves.fill(x + i * 10 % 60, 20 + i * 4, 40, 10, FOAM);
        waves.fill(0, 40, 420, 20, SEA);
        atlas.add("waves_" + std::to_string(i), std::move(waves));
    }
    // The tool bar's six entries stack down the left edge from 170, 5 apart: at 76 high the
    // last one ends above the name plate of the line-up's left member.
    constexpr int TOOL_W = 100, TOOL_H = 76;
    buttonPair(atlas, font, "corvasse_normal", "corvasse_down", TOOL_W, TOOL_H, "神秘");
    buttonPair(atlas, font, "btn_reward", "btn_reward", TOOL_W, TOOL_H, "奖励");
    buttonPair(atlas, font, "fb_normal", "fb_down", TOOL_W, TOOL_H, "副本");
    buttonPair(atlas, font, "rendao_normal", "rendao_down", TOOL_W, TOOL_H, "贝壳");
    buttonPair(atlas, font, "war_normal", "war_down", TOOL_W, TOOL_H, "激战");
    buttonPair(atlas, font, "business", "business_down", TOOL_W, TOOL_H, "活动");
    buttonPair(atlas, font, "btn_week", "btn_week_down", 90, 90, "七日");
    buttonPair(atlas, font, "btn_month", "btn_month_down", 90, 90, "月签");
    buttonPair(atlas, font, "btn_prize", "btn_prize_down", 90, 90, "返利");
    Canvas shadow(160, 40, 0x00000000);
    shadow.fill(10, 8, 140, 24, 0x60000000);
    shadow.fill(30, 2, 100, 36, 0x60000000);
    atlas.add("shadow", std::move(shadow));
}

void bottomRegions(AtlasBuilder& atlas, const LabelFont& font) {
    atlas.add("fm_ui_bottom", boxed(640, 100, 0xff3a2a1a, GOLD));
    const std::pair<const char*, const char*> buttons[] = {{"shouye", "首页"}, {"duiwu", "队伍"},
                                                           {"lilian", "历练"}, {"qiyu", "奇遇"},
                                                           {"jingji", "竞技"}, {"shangcheng", "商城"}};
    for (const auto& [image, text] : buttons)
        buttonPair(atlas, font, std::string(image) + "_upSkin", std::string(image) + "_downSkin", 106, 87, text);
}

}  // namespace

void addHomeRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_index") {
        indexRegions(atlas, font);
    } else if (atlasName == "ui_bottom") {
        bottomRegions(atlas, font);
    }
}

void addHomeAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path ui = packRoot / "resources" / "ui";
    AtlasBuilder menu;
    buttonPair(menu, font, "menu", "menu_down", 120, 56, "菜单");
    const std::pair<const char*, const char*> items[] = {{"bag", "背包"},      {"setup", "设置"},     {"equip", "装备"},
                                                         {"jineng", "技能"},   {"chuanyuan", "船员"}, {"baqi", "霸气"},
                                                         {"alliance", "联盟"}, {"book", "图鉴"},      {"log", "邮件"},
                                                         {"friend", "好友"},   {"chat", "聊天"}};
    for (const auto& [image, text] : items)
        buttonPair(menu, font, std::string("m_") + image, std::string("m_") + image + "_down", 100, 56, text);
    report.write(menu, ui / "ui_bottom2");

    AtlasBuilder title;
    title.add("mainInfo_bg", boxed(320, 90, 0xe0302418, GOLD));
    title.add("icon_vip", labelled(font, boxed(48, 28, 0xffb03020, GOLD), "VIP", 16));
    // The VIP badges by level.
    for (int level = 1; level <= 13; ++level)
        title.add("icon_vip" + std::to_string(level),
                  labelled(font, boxed(72, 26, 0xffb03020, GOLD), "VIP" + std::to_string(level), 16));
    // The experience bar on the info block's top edge.
    title.add("exp_bg", boxed(300, 32, 0xff1a1208, GOLD));
    title.add("exp_bar", boxed(300, 32, 0xff3c6c9c, 0xff3c6c9c));
    const std::pair<const char*, std::uint32_t> icons[] = {
        {"strength", 0xffd03030}, {"breath", 0xff30c0d0}, {"gold", GOLD}, {"silver", 0xffc8c8d0}};
    for (const auto& [name, colour] : icons) title.add(name, boxed(28, 28, colour, DARK));
    // The marquee takes its strip from the same atlas: written here too, or this atlas, written
    // after the notices', leaves the strip without its ground.
    addNoticeTitleRegions(title);
    report.write(title, ui / "ui_title");

    // The two page backgrounds the bars' pages may ask for (background types 1 and 2), as large
    // as the stage they fill, so they are copied onto it without being stretched.
    const std::pair<const char*, std::uint32_t> backgrounds[] = {{"ui_bg_1", 0xff5a7f96}, {"ui_bg_2", 0xff14202a}};
    for (const auto& [name, colour] : backgrounds) {
        AtlasBuilder background;
        Canvas picture(640, 960, colour);
        for (int y = 80; y < 960; y += 160) picture.fill(0, y, 640, 8, 0x40ffffff);
        // The band the shared top bar lies on (its top 90), dark under its light labels.
        picture.fill(0, 0, 640, 90, 0xff0c1218);
        background.add("bg", std::move(picture));
        report.write(background, ui / name);
    }
}

}  // namespace respack
