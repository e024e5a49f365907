/*
 * Draws the shop screens' pictures: tab captions added to an atlas the caller owns, and three
 * atlases built and written here for the cash shop, the secret shop and the recharge rebate.
 * addShopAtlases gives each helper its target folder, and each helper fills its own builder and
 * writes it through the report. Most states of a button are separate regions of the same size, so
 * a screen can swap them without moving anything.
 */
#include "ShopArt.h"
#include "ArtParts.h"

#include <string>
#include <utility>

namespace respack {

namespace {

constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t SEA = 0xff2f5f8f;
constexpr std::uint32_t NIGHT = 0xff1c2c3c;
constexpr std::uint32_t GREY = 0xff7a7a7a;
constexpr std::uint32_t CLEAR = 0x00000000;

using art::boxed;
using art::labelled;

// A text picture for a button, and its pressed colour.
void caption(AtlasBuilder& atlas, const LabelFont& font, const std::string& name, const std::string& text,
             const std::string& down = "", int w = 110) {
    atlas.add(name, labelled(font, Canvas(w, 40, CLEAR), text, 28));
    // Without a pressed name of its own, the region is named after the normal one: "text_buy"
    // gives "text_buy_down". The pressed picture differs only in its gold text.
    atlas.add(down.empty() ? name + "_down" : down, labelled(font, Canvas(w, 40, CLEAR), text, 28, GOLD));
}

void storeAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    caption(atlas, font, "text_buy", "购买");
    caption(atlas, font, "text_view", "查看");
    // Four full-width characters at size 28 take about 112 pixels, more than the default width of
    // 110, so this caption gets 140.
    caption(atlas, font, "text_gobuy", "继续购买", "", 140);
    caption(atlas, font, "text_zhaomu", "招募");
    atlas.add("tejia", labelled(font, boxed(60, 32, RED, GOLD, 2), "特价", 20));
    atlas.add("first_pay", labelled(font, boxed(120, 56, RED, GOLD), "首充", 28));
    atlas.add("first_pay_down", labelled(font, boxed(120, 56, WOOD, GOLD), "首充", 28));
    // The two recharge skins differ only in their ground, SEA against NIGHT.
    atlas.add("fm_ui_btn_store_payskin", labelled(font, boxed(120, 56, SEA, GOLD), "充值", 28));
    atlas.add("fm_ui_btn_store_payskin1", labelled(font, boxed(120, 56, NIGHT, GOLD), "充值", 28));
    // The recruit cells: the cell's ground, each tier's figure and caption, and the badges.
    atlas.add("fm_ui_store_rolebg", boxed(202, 464, 0xf0302418, GOLD, 4));
    const std::pair<const char*, std::uint32_t> tiers[] = {{"酒馆", SEA}, {"重金", WOOD}, {"传说", RED}};
    // Counts from 1 because the region names do, hence the "- 1" for the array: tier 1 reads
    // tiers[0] and makes "fm_ui_store_role1" on SEA and "fm_ui_store_zi1" with its caption. The
    // upper bound must match the number of entries in tiers.
    for (int tier = 1; tier <= 3; ++tier) {
        const auto& [name, colour] = tiers[tier - 1];
        atlas.add("fm_ui_store_role" + std::to_string(tier), labelled(font, boxed(180, 220, colour, GOLD), "船员", 40));
        atlas.add("fm_ui_store_zi" + std::to_string(tier), labelled(font, Canvas(180, 40, CLEAR), name, 30, GOLD));
    }
    // The same picture is stored under two names, ending in 1 and 2.
    for (int n = 1; n <= 2; ++n)
        atlas.add("fm_ui_store_firstrefresh" + std::to_string(n),
                  labelled(font, boxed(150, 36, RED, GOLD, 2), "首刷必得", 22));
    atlas.add("zhaomushici", labelled(font, boxed(150, 36, SEA, GOLD, 2), "十次必出", 22));
    report.write(atlas, root / "ui_store");
}

void corvasseAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("btn_duihuan_click", labelled(font, Canvas(110, 40, CLEAR), "兑换", 28));
    atlas.add("btn_duihuan_clicked", labelled(font, Canvas(110, 40, CLEAR), "兑换", 28, GOLD));
    // The disabled state changes the words as well as the colour: it says the exchange has been
    // made.
    atlas.add("btn_duihuan_disabled", labelled(font, Canvas(110, 40, CLEAR), "已兑换", 28, GREY));
    atlas.add("refesh_lingpai", labelled(font, boxed(32, 32, SEA, GOLD, 2), "令", 22));
    atlas.add("refesh_normal", labelled(font, boxed(150, 64, RED, GOLD), "刷新", 30));
    atlas.add("refesh_down", labelled(font, boxed(150, 64, WOOD, GOLD), "刷新", 30));
    report.write(atlas, root / "ui3_corvasse_page");
}

void rebateAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("btn_get", labelled(font, boxed(130, 56, RED, GOLD), "领取", 28));
    atlas.add("btn_get_down", labelled(font, boxed(130, 56, WOOD, GOLD), "领取", 28));
    atlas.add("btn_get_disabled", labelled(font, boxed(130, 56, GREY, LIGHT), "领取", 28));
    // Paper ground with red border and text sets the claimed mark apart from the three button
    // states, at the same 130 by 56 size.
    atlas.add("lingqu", labelled(font, boxed(130, 56, PAPER, RED), "已领取", 28, RED));
    report.write(atlas, root / "ui_xianshidajiang");
}

}  // namespace

// Only adds regions; the atlas belongs to the caller, who must write it afterwards.
void addShopTabRegions(AtlasBuilder& atlas, const LabelFont& font) {
    // The first entry spells out its pair type so that the list's element type can be deduced; the
    // braced entries after it are converted to that type.
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"txt_storezhaomu", "招募"},
                                     {"txt_storebaozang", "道具"},
                                     {"txt_storelihe", "礼包"}})
        atlas.add(name, labelled(font, Canvas(90, 36, CLEAR), text, 24));
}

void addShopAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources" / "ui";
    storeAtlas(report, root, font);
    // This atlas goes to "ui3", while the other two go to "ui".
    corvasseAtlas(report, packRoot / "resources" / "ui3", font);
    rebateAtlas(report, root, font);
}

}  // namespace respack
