/*
 * Draws the guild and chat screens' pictures from plain boxes and captions and packs them into
 * atlases under fixed region names. A picture starts as a bare canvas, a framed box or the sea
 * ground, may get a caption through labelled, and goes into an AtlasBuilder under its key.
 * addGuildRegions and addGuildTabRegions add to a builder the caller owns and writes, while
 * addGuildAtlases fills a local builder per atlas and hands it to the report with its target path.
 * Nothing is kept between calls.
 */
#include "GuildArt.h"
#include "ArtParts.h"

namespace respack {

namespace {

// Colours are written as alpha, red, green, blue: 0xff at the front is opaque, while the 0xe0 of
// the name plates further down lets a little of the ground through.
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t SEA = 0xff1d4f6e;
constexpr std::uint32_t DEEP = 0xff10283a;

using art::boxed;
using art::labelled;

// A button's two pictures: up on wood, down on a lighter wood.
void buttonPair(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down, int w,
                int h, const std::string& text, float size = 28) {
    // Both pictures get the same size, text and border, so a swap on press changes the wood colour
    // and moves nothing.
    atlas.add(up, labelled(font, boxed(w, h, WOOD, GOLD, 3), text, size, LIGHT));
    atlas.add(down, labelled(font, boxed(w, h, 0xff8a6a3a, GOLD, 3), text, size, LIGHT));
}

// A sea ground with a few bands of lighter water.
Canvas sea(int w, int h) {
    Canvas c(w, h, DEEP);
    for (int band = 0; band < 6; ++band) {
        // The strip starts at the middle of its sixth of the height: for h = 480 the tops are 40,
        // 120, 200, 280, 360 and 440. Multiplying before the integer division keeps the steps even
        // when h is not a multiple of 12.
        const int y = h * (band * 2 + 1) / 12;
        c.fill(0, y, w, 6, SEA);
    }
    return c;
}

}  // namespace

void addGuildRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    // The two tests are independent and a name that matches neither leaves the atlas untouched, so
    // the function can be called for any shared atlas.
    if (atlasName == "ui_icon2") art::put(atlas, "pull_down_bg", boxed(120, 80, 0xe0302418, GOLD, 3));
    if (atlasName == "ui_popupwindow") {
        // A pair gives two regions: "text_send" in light text and "text_send_down" in gold. There
        // is no box here, so the text colour alone shows the press.
        const std::pair<const char*, const char*> captions[] = {{"text_send", "发送"}, {"text_buy", "购买"}};
        for (const auto& [name, text] : captions) {
            art::put(atlas, name, labelled(font, Canvas(150, 40), text, 30, LIGHT));
            art::put(atlas, std::string(name) + "_down", labelled(font, Canvas(150, 40), text, 30, GOLD));
        }
    }
}

void addGuildTabRegions(AtlasBuilder& atlas, const LabelFont& font) {
    // Titles have a single picture with no pressed one, and the key is used without a suffix.
    const std::pair<const char*, const char*> titles[] = {{"txt_joinfamily", "加入联盟"},
                                                          {"txt_familymember", "联盟成员"},
                                                          {"txt_chat", "世界"},
                                                          {"txt_familychat", "联盟"}};
    for (const auto& [name, text] : titles) atlas.add(name, labelled(font, Canvas(130, 36), text, 26, LIGHT));
}

void addGuildAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path ui = packRoot / "resources" / "ui2";

    // A fresh builder per atlas keeps equal keys apart: "bg" is in this atlas and in the panel's,
    // "nameBg" in this one and in the info window's.
    AtlasBuilder page;
    // 320 by 480 is half of a 640 by 960 page in both directions, so the ground keeps its
    // proportions when scaled up.
    page.add("bg", sea(320, 480));
    page.add("nameBg", boxed(420, 64, 0xe0302418, GOLD, 3));
    page.add("family_dynamic_info_title", labelled(font, boxed(220, 44, WOOD, GOLD, 3), "联盟动态", 28, LIGHT));
    buttonPair(page, font, "btn_chuangguan_click", "btn_chuangguan_clicked", 260, 64, "闯关", 32);
    // The middle part of the key is listed here and the loop wraps it: "caiquan" becomes
    // "btn_caiquan_click" and "btn_caiquan_clicked".
    const std::pair<const char*, const char*> middle[] = {
        {"zhanzheng", "战争"}, {"jianshe", "建设"}, {"caiquan", "猜拳"}};
    for (const auto& [name, text] : middle)
        buttonPair(page, font, std::string("btn_") + name + "_click", std::string("btn_") + name + "_clicked", 150, 72,
                   text, 34);
    const std::pair<const char*, const char*> five[] = {
        {"guanli", "管理"}, {"chengyuan", "成员"}, {"liaotian", "聊天"}, {"paihang", "排行"}, {"zhanlipin", "战利品"}};
    // Same key pattern as the middle row, on smaller plates: 112 by 60 instead of 150 by 72, with
    // the text down from 34 to 26.
    for (const auto& [name, text] : five)
        buttonPair(page, font, std::string("btn_") + name + "_click", std::string("btn_") + name + "_clicked", 112, 60,
                   text, 26);
    report.write(page, ui / "ui2_family_first_page");

    AtlasBuilder panel;
    panel.add("bg", sea(320, 480));
    panel.add("desc",
              labelled(font, boxed(560, 300, 0xff302418, GOLD, 4), "加入联盟，与船长们并肩闯荡四海", 28, LIGHT));
    buttonPair(panel, font, "btn_create_click", "btn_create_clicked", 220, 90, "创建联盟", 32);
    buttonPair(panel, font, "btn_join_click", "btn_join_clicked", 220, 90, "加入联盟", 32);
    report.write(panel, ui / "ui2_create_join_family");

    AtlasBuilder create;
    create.add("npc", labelled(font, boxed(140, 180, 0xff8a5a3a, GOLD, 3), "船长", 30, LIGHT));
    create.add("text_skin", boxed(120, 80, 0xfffaf3e0, WOOD, 3));
    report.write(create, ui / "ui2_family_create");

    AtlasBuilder join;
    // Caption-only button: the pressed picture differs by its gold text, so buttonPair, which
    // draws wooden plates, does not fit.
    join.add("btn_find_click", labelled(font, Canvas(90, 40), "搜索", 26, LIGHT));
    join.add("btn_find_clicked", labelled(font, Canvas(90, 40), "搜索", 26, GOLD));
    const std::pair<const char*, const char*> rowButtons[] = {
        {"duixing", "阵容"}, {"xiangqing", "详情"}, {"jiaru", "加入"}, {"quxiao", "取消申请"}};
    // "jiaru" gives "btn_icon_jiaru_up" and "btn_icon_jiaru_down". The std::string around the
    // literal is needed, as two char pointers cannot be joined with +.
    for (const auto& [name, text] : rowButtons) {
        join.add(std::string("btn_icon_") + name + "_up", labelled(font, Canvas(150, 44), text, 28, LIGHT));
        join.add(std::string("btn_icon_") + name + "_down", labelled(font, Canvas(150, 44), text, 28, GOLD));
    }
    report.write(join, ui / "ui2_family_join");

    AtlasBuilder info;
    info.add("nameBg", boxed(420, 64, 0xe0302418, GOLD, 3));
    info.add("cell_bg", boxed(120, 36, 0xfffaf3e0, WOOD, 2));
    // The key is stored exactly as spelled here, so whatever looks the region up must use the same
    // spelling.
    info.add("zuahng_txt_up", labelled(font, Canvas(150, 44), "盟主阵容", 28, LIGHT));
    info.add("zuahng_txt_down", labelled(font, Canvas(150, 44), "盟主阵容", 28, GOLD));
    report.write(info, ui / "ui2_family_infopop");

    AtlasBuilder members;
    // These keys have no "btn_" prefix: "jiesan" becomes "jiesan_up" and "jiesan_down".
    const std::pair<const char*, const char*> actions[] = {
        {"jiesan", "解散"},  {"tuichu", "退出"},  {"renming", "任命"}, {"chuanwei", "传位"},
        {"chuming", "除名"}, {"duixing", "阵容"}, {"liuyan", "留言"}};
    for (const auto& [name, text] : actions) {
        members.add(std::string(name) + "_up", labelled(font, Canvas(96, 40), text, 28, LIGHT));
        members.add(std::string(name) + "_down", labelled(font, Canvas(96, 40), text, 28, GOLD));
    }
    report.write(members, ui / "ui2_family_member");

    AtlasBuilder appoint;
    // Here the prefix is already part of the listed name, so the loop appends just the suffix, as
    // in "btn_fzz_click".
    const std::pair<const char*, const char*> posts[] = {
        {"btn_fzz", "副盟主"}, {"btn_jy", "精英"}, {"btn_cy", "普通成员"}};
    for (const auto& [name, text] : posts)
        buttonPair(appoint, font, std::string(name) + "_click", std::string(name) + "_clicked", 260, 72, text, 32);
    report.write(appoint, ui / "ui2_family_renmingpop");

    AtlasBuilder chat;
    // This atlas mixes two key styles, "_click" with "_clicked" and a bare name with "_down",
    // which is why buttonPair takes both names in full instead of building them from a base.
    buttonPair(chat, font, "btn_backfamily_click", "btn_backfamily_clicked", 150, 56, "返回联盟", 26);
    buttonPair(chat, font, "btn_laba", "btn_laba_down", 110, 70, "喇叭", 28);
    buttonPair(chat, font, "btn_send", "btn_send_down", 150, 70, "发言", 30);
    // The third state is added by hand because buttonPair makes two pictures. It keeps the pair's
    // 150 by 70 size and text size, in greys.
    chat.add("btn_send_disabled", labelled(font, boxed(150, 70, 0xff6a6a6a, 0xff9a9a9a, 3), "发言", 30, 0xffb0b0b0));
    // This atlas goes under "ui", unlike the ones above, which go under "ui2".
    report.write(chat, packRoot / "resources" / "ui" / "ui_chat");
}

}  // namespace respack
