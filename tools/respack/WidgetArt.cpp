#include "WidgetArt.h"
#include "GuildAffairsArt.h"
#include "GuildArt.h"

#include <string>
#include <utility>
#include <vector>

#include "AtlasBuilder.h"
#include "BagArt.h"
#include "EquipArt.h"
#include "FragmentArt.h"
#include "ShopArt.h"
#include "Canvas.h"
#include "GrowthArt.h"
#include "PlaceholderArt.h"

namespace respack {

namespace {

constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t WOOD = 0xff6b4424;

Canvas boxed(int w, int h, std::uint32_t fill, std::uint32_t border, int thickness) {
    Canvas c(w, h, fill);
    c.frame(0, 0, w, h, thickness, border);
    return c;
}

Canvas label(const LabelFont& font, Canvas c, const std::string& text, float size, std::uint32_t colour) {
    font.drawCentred(c, text, 0, 0, c.width(), c.height(), size, colour);
    return c;
}

void addIconRegions(AtlasBuilder& atlas) {
    // The quality frames ("head_1" to "head_5") and the currency heaps are the icon cells' and
    // come with them.
    atlas.add("btn_tab", boxed(180, 56, WOOD, GOLD, 3));
    atlas.add("btn_tab1_up", boxed(100, 56, WOOD, LIGHT, 2));
    // The selected tab: a deep gold, on which its light caption reads.
    atlas.add("btn_tab1_down", boxed(100, 56, 0xffa0641e, LIGHT, 2));
    atlas.add("radio", boxed(40, 40, LIGHT, WOOD, 3));
    atlas.add("radio_selected", Canvas(24, 24, 0xff3c8c3c));
    atlas.add("radio_big", boxed(60, 60, LIGHT, WOOD, 4));
    atlas.add("radio_big_selected", boxed(60, 60, 0xff3c8c3c, WOOD, 4));
    atlas.add("disabled", boxed(40, 40, 0xff808080, 0xff404040, 3));
}

void addDigits(AtlasBuilder& atlas, const LabelFont& font) {
    for (const auto& [prefix, colour] : {std::pair<std::string, std::uint32_t>{"hei_", 0xff101010},
                                         std::pair<std::string, std::uint32_t>{"red_", 0xffd02020}})
        for (char d = '0'; d <= '9'; ++d)
            atlas.add(prefix + d, label(font, Canvas(20, 28), std::string(1, d), 26, colour));
}

}  // namespace

void addWidgetRegions(AtlasBuilder& atlas, const std::string& atlasName, const LabelFont& font) {
    if (atlasName == "ui_icon") addIconRegions(atlas);
    if (atlasName == "ui_number") addDigits(atlas, font);
}

void addTabAtlas(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    AtlasBuilder atlas;
    // The tabbed pages' ground: their texts are light, as on the home page. Opaque, so the
    // software renderer copies it without blending and leaves out what lies under it.
    atlas.add("pk_bg", boxed(640, 770, 0xff2b2118, WOOD, 10));
    for (const char* name : {"tab_all", "tab_crew", "tab_item", "title_bag", "title_shop"})
        atlas.add(name, label(font, Canvas(90, 36), name, 16, LIGHT));
    // The handbook's tabs.
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"txt_role", "船员"},
                                     std::pair<const char*, const char*>{"txt_equip", "装备"},
                                     std::pair<const char*, const char*>{"txt_skill", "技能"}})
        atlas.add(name, label(font, Canvas(90, 36), text, 26, LIGHT));
    // The arena page's tabs.
    for (const auto& [name, text] : {std::pair<const char*, const char*>{"txt_pk", "竞技"},
                                     {"txt_prize", "奖励"},
                                     {"txt_kuafu", "跨服"},
                                     {"txt_zhanbao", "战报"}})
        atlas.add(name, label(font, Canvas(90, 36), text, 24, LIGHT));
    addBagTabRegions(atlas, font);
    addEquipTitles(atlas, font);
    addGrowthTabFaces(atlas, font);
    addShopTabRegions(atlas, font);
    addGuildTabRegions(atlas, font);
    addGuildAffairsTabRegions(atlas, font);
    addFragmentTabRegions(atlas, font);
    const std::filesystem::path base = packRoot / "resources" / "ui" / "ui_tab";
    report.write(atlas, base);
}

}  // namespace respack
