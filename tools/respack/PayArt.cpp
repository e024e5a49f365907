/*
 * Draws the payment pages' atlases and adds two regions to atlases shared with other pages.
 * addPayAtlases() calls one function per page, and each fills its own AtlasBuilder and hands it to
 * the report under resources/ui. addPayRegions() works the other way round: the caller owns the
 * atlas and writes it, and the name decides what is added. The pictures are either framed boxes or
 * words on a clear ground, mostly made through caption() and captionPair().
 */
#include "PayArt.h"
#include "ArtParts.h"

#include <utility>

namespace respack {

namespace {

// The top byte is the opacity, so the 0x00000000 used for canvases below is fully clear. WOOD is
// the text colour for words without a plate that belong on PAPER; LIGHT is the default of
// caption().
constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t SEA = 0xff2f5f8f;
constexpr std::uint32_t NIGHT = 0xff1c2c3c;

using art::boxed;
using art::labelled;
using art::put;

// The height of 40 and text size of 28 are fixed; only the width varies, so a longer text needs a
// larger w.
Canvas caption(const LabelFont& font, const std::string& text, std::uint32_t colour = LIGHT, int w = 110) {
    return labelled(font, Canvas(w, 40, 0x00000000), text, 28, colour);
}

// A caption and its pressed colour.
void captionPair(AtlasBuilder& atlas, const LabelFont& font, const std::string& name, const std::string& text) {
    // Both pictures have the same size and text, so the words do not shift when one replaces the
    // other.
    put(atlas, name, caption(font, text));
    put(atlas, name + "_down", caption(font, text, GOLD));
}

void chongzhiAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    const std::pair<const char*, int> piles[] = {
        {"yuanbao_b", 1}, {"yuanbao_la", 2}, {"yuanbao", 3}, {"yuanbao_big", 4}};
    for (const auto& [name, size] : piles) {
        Canvas pile(96, 80, 0x00000000);
        // Each bar is 20 narrower and starts 10 further right than the one below, which keeps the
        // pile centred on x 48. Bars are 16 high but rise by 14, so they overlap by 2 and leave no
        // gap. Four is the most that fits this rule: the fourth is 20 wide, and a fifth would have
        // no width.
        for (int i = 0; i < size; ++i) pile.fill(8 + i * 10, 60 - i * 14, 80 - i * 20, 16, GOLD);
        atlas.add(name, std::move(pile));
    }
    captionPair(atlas, font, "btn_chongzhi", "充值");
    captionPair(atlas, font, "text_get", "领取");
    captionPair(atlas, font, "text_vip", "VIP特权");
    captionPair(atlas, font, "text_pay", "充值");
    captionPair(atlas, font, "text_close", "关闭");
    report.write(atlas, root / "ui_chongzhi");
}

void centreAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", boxed(640, 960, PAPER, WOOD, 6));
    atlas.add("title", labelled(font, Canvas(260, 60, 0x00000000), "支付中心", 40, WOOD));
    captionPair(atlas, font, "text_refresh", "刷新");
    // Apart from icon_zhifubao and icon_yinlian, each tile has a title with the same ending in
    // cardAtlas(), as icon_qq has title_qq. A new card tile needs its title there too.
    const std::pair<const char*, const char*> tiles[] = {
        {"icon_zhifubao", "支付宝"}, {"icon_yinlian", "银联"}, {"icon_yidong", "移动"}, {"icon_liantong", "联通"},
        {"icon_dianxin", "电信"},    {"icon_qq", "Q币"},       {"icon_snda", "盛大"},   {"icon_wangyi", "网易"},
        {"icon_sohu", "搜狐"},       {"icon_juren", "征途"},   {"icon_wanmei", "完美"}, {"icon_junwang", "骏网"}};
    for (const auto& [name, text] : tiles) atlas.add(name, labelled(font, boxed(100, 100, SEA, GOLD, 4), text, 28));
    report.write(atlas, root / "ui_charge_center");
}

void cardAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", boxed(640, 960, PAPER, WOOD, 6));
    const std::pair<const char*, const char*> titles[] = {
        {"title_yidong", "移动充值卡"}, {"title_liantong", "联通充值卡"}, {"title_dianxin", "电信充值卡"},
        {"title_qq", "Q币卡"},          {"title_snda", "盛大卡"},         {"title_wangyi", "网易卡"},
        {"title_sohu", "搜狐卡"},       {"title_juren", "征途卡"},        {"title_wanmei", "完美卡"},
        {"title_junwang", "骏网一卡通"}};
    for (const auto& [name, text] : titles)
        atlas.add(name, labelled(font, Canvas(300, 60, 0x00000000), text, 40, WOOD));
    atlas.add("label", labelled(font, Canvas(300, 44, 0x00000000), "请选择充值卡面额", 30, WOOD));
    // The up, down and select skins are all 240 x 60. The thicker frame of the chosen one is drawn
    // inside that size, so the button does not grow when its skin changes.
    atlas.add("btn1_upSkin", boxed(240, 60, WOOD, GOLD, 3));
    atlas.add("btn1_downSkin", boxed(240, 60, NIGHT, GOLD, 3));
    // The chosen face value's skin in every state: red, in a bright frame.
    atlas.add("btn1_selectSkin", boxed(240, 60, RED, 0xffffe040, 5));
    atlas.add("btn2_upSkin", labelled(font, boxed(220, 70, RED, LIGHT, 3), "确认支付", 32));
    atlas.add("btn2_downSkin", labelled(font, boxed(220, 70, WOOD, LIGHT, 3), "确认支付", 32));
    // Dark words for the pale page, on canvases narrower than the default 110 because the texts
    // are only two characters and one.
    atlas.add("text_chongzhi", caption(font, "充值", WOOD, 80));
    atlas.add("text_yuanbao", caption(font, "元", WOOD, 50));
    report.write(atlas, root / "ui_chongzhi_ka");
}

void sureAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("ship", labelled(font, boxed(200, 150, SEA, GOLD, 4), "船", 60));
    const std::pair<const char*, const char*> captions[] = {
        {"text_account", "帐户："}, {"text_balance", "余额："}, {"text_product", "商品："}, {"text_price", "价格："}};
    // The field names end in a colon and get 140 in place of the default 110 to have room for it.
    for (const auto& [name, text] : captions) atlas.add(name, caption(font, text, WOOD, 140));
    captionPair(atlas, font, "text_ok", "确定");
    captionPair(atlas, font, "text_cancel", "取消");
    report.write(atlas, root / "ui_chongzhi_sure");
}

}  // namespace

// An atlas name other than these two gets nothing, so this can be called for every shared atlas.
// addNoticeArt() also adds to both; its row background is "listBg_none", so the "listBg" here does
// not clash with it.
void addPayRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") put(atlas, "icon_rmb", labelled(font, Canvas(32, 32, 0x00000000), "¥", 26, RED));
    if (atlasName == "ui_icon2") put(atlas, "listBg", boxed(590, 170, PAPER, GOLD, 4));
}

// The pages do not depend on one another, so their order is free. The font is the caller's, and so
// is the glyph check that addLoginArt() makes for its own font.
void addPayAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources" / "ui";
    chongzhiAtlas(report, root, font);
    centreAtlas(report, root, font);
    cardAtlas(report, root, font);
    sureAtlas(report, root, font);
}

}  // namespace respack
