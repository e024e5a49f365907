#include "NoticeArt.h"

#include <string>

#include "ArtParts.h"
#include "AtlasBuilder.h"
#include "BagArt.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

namespace {

// The yellow buttons: a deep amber, on which their light captions read.
constexpr std::uint32_t AMBER = 0xff8c6414;
constexpr std::uint32_t AMBER_DOWN = 0xff6a4a0c;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t PRESSED_WOOD = 0xff4a2e18;
constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t NIGHT = 0xe0182838;

Canvas boxed(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness) {
    Canvas c(w, h, fill);
    c.frame(0, 0, w, h, thickness, border);
    return c;
}

Canvas caption(const LabelFont& font, int w, int h, const std::string& text, float size, std::uint32_t colour) {
    Canvas c(w, h);
    font.drawCentred(c, text, 0, 0, w, h, size, colour);
    return c;
}

void addIconRegions(AtlasBuilder& atlas, const LabelFont& font) {
    // The notice box is cut in nine at (10, 10, 80, 30).
    atlas.add("kuangkuang", boxed(100, 50, NIGHT, GOLD, 3));
    atlas.add("btn_red_big", boxed(180, 64, RED, LIGHT, 3));
    atlas.add("btn_red_big_down", boxed(180, 64, 0xff802a20, LIGHT, 3));
    atlas.add("btn_yellow_big", boxed(180, 64, AMBER, WOOD, 3));
    atlas.add("btn_yellow_big_down", boxed(180, 64, AMBER_DOWN, WOOD, 3));
    // A bright gold: it also stands on the red mission buttons.
    atlas.add("icon_gold", caption(font, 32, 32, "元", 24, 0xffffd84a));
    atlas.add("icon_silver", caption(font, 32, 32, "银", 24, 0xffc0c0c0));
}

void addPopupRegions(AtlasBuilder& atlas, const LabelFont& font) {
    // The window frame (cut at 30, 75, 500, 640), its inner panel (110, 45, 340, 430) and the
    // corner close button.
    atlas.add("popup_bg", boxed(560, 790, PAPER, WOOD, 12));
    atlas.add("contentSkin", boxed(560, 520, 0xf0fbf3e0, GOLD, 4));
    atlas.add("btn_close_upskin", caption(font, 64, 64, "X", 40, RED));
    atlas.add("btn_close_downskin", caption(font, 64, 64, "X", 40, 0xff802a20));
    atlas.add("text_ok", caption(font, 120, 44, "确定", 32, LIGHT));
    atlas.add("text_ok_down", caption(font, 120, 44, "确定", 32, GOLD));
    atlas.add("text_close", caption(font, 120, 44, "关闭", 32, WOOD));
    atlas.add("text_close_down", caption(font, 120, 44, "关闭", 32, LIGHT));
    atlas.add("text_level_up", caption(font, 260, 70, "升级啦", 56, GOLD));
}

void write(ArtReport& report, const AtlasBuilder& atlas, const std::filesystem::path& packRoot, const char* name) {
    const std::filesystem::path base = packRoot / "resources" / "ui" / name;
    report.write(atlas, base);
}

}  // namespace

void addNoticeArt(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") addIconRegions(atlas, font);
    // The settings and help rows stretch it sideways; the about view cuts it at (34, 34, 1, 1).
    if (atlasName == "ui_icon2") atlas.add("listBg_none", boxed(590, 96, 0xffa08058, WOOD, 4));
    if (atlasName == "ui_icon3") {
        // A plate of its own: the pages it stands on are dark and light alike.
        atlas.add("btn_back", art::labelled(font, boxed(110, 56, WOOD, GOLD, 3), "返回", 32, LIGHT));
        atlas.add("btn_back_down", art::labelled(font, boxed(110, 56, PRESSED_WOOD, GOLD, 3), "返回", 32, GOLD));
    }
    if (atlasName == "ui_popupwindow") addPopupRegions(atlas, font);
}

void addNoticeTitleRegions(AtlasBuilder& atlas) {
    atlas.add("notice_bg", boxed(640, 40, NIGHT, GOLD, 2));
    atlas.add("notice_bg_right", boxed(24, 40, WOOD, GOLD, 2));
}

void writeNoticeAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    AtlasBuilder title;
    addNoticeTitleRegions(title);
    write(report, title, packRoot, "ui_title");

    AtlasBuilder setting;
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"txt_setting", "设置"},
                                     std::pair<const char*, const char*>{"txt_about", "关于"},
                                     std::pair<const char*, const char*>{"txt_help", "帮助"}})
        setting.add(name, caption(font, 120, 44, text, 34, LIGHT));
    setting.add("weixin_up", caption(font, 72, 72, "微", 48, 0xff3c8c3c));
    setting.add("weixin_down", caption(font, 72, 72, "微", 48, GOLD));
    setting.add("weixin_skin", boxed(72, 72, LIGHT, WOOD, 3));
    write(report, setting, packRoot, "ui_setting");

    // The announcement item only measures this region; it is never drawn.
    AtlasBuilder bag;
    bag.add("bg", boxed(560, 120, PAPER, WOOD, 4));
    addBagPageRegions(bag, font);
    write(report, bag, packRoot, "ui_bag");
}

}  // namespace respack
