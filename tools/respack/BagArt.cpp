/*
 * Draws words on otherwise empty canvases and adds them to atlases that the callers own and write.
 * Button captions come in pairs of equal size, light for the up state and gold for the down one,
 * so swapping them does not move the words.
 */
#include "BagArt.h"

#include <utility>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

namespace {

constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t GOLD = 0xffeea03e;

using Named = std::pair<const char*, const char*>;

// The text size follows the height, at 70 percent: 44 pixels give 30.8 and 34 give 23.8. The width
// does not affect it, so a longer text needs a wider canvas.
Canvas caption(const LabelFont& font, int w, int h, const std::string& text, std::uint32_t colour) {
    Canvas c(w, h);
    font.drawCentred(c, text, 0, 0, w, h, float(h) * 0.7f, colour);
    return c;
}

}  // namespace

void addBagSharedRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName != "ui_popupwindow") return;
    // Each pair names its type because a loop over bare nested braces could not deduce one.
    for (const auto& [name, text] : {Named{"text_kaiqi", "开启"}, Named{"text_shiyong", "使用"},
                                     Named{"text_chuancheng", "传承"}, Named{"text_xiulian", "修炼"}}) {
        // Names are added unchecked, so a second call for the same atlas would list these captions
        // twice.
        atlas.add(name, caption(font, 120, 44, text, LIGHT));
        atlas.add(std::string(name) + "_down", caption(font, 120, 44, text, GOLD));
    }
}

void addBagPageRegions(AtlasBuilder& bag, const LabelFont& font) {
    // The given names keep their spellings ("upSKin" and "upSkin" both occur).
    const struct {
        const char* up;
        const char* down;
        const char* text;
        int width;
    } labels[] = {
        {"btn_open_upSkin", "btn_open_downSkin", "开启", 80},
        {"btn_use_upSkin", "btn_use_downSkin", "使用", 80},
        {"btn_chuancheng_upSKin", "btn_chuancheng_downSKin", "传承", 80},
        {"btn_xiulian_upSKin", "btn_xiulian_downSkin", "修炼", 80},
        {"btn_openTenTimes_upSkin", "btn_openTenTimes_downSkin", "开10次", 100},
    };
    for (const auto& l : labels) {
        bag.add(l.up, caption(font, l.width, 34, l.text, LIGHT));
        bag.add(l.down, caption(font, l.width, 34, l.text, GOLD));
    }
    // The quick buy's button icon.
    bag.add("btn_buy_icon", caption(font, 80, 34, "购买", LIGHT));
    bag.add("btn_buy_down_icon", caption(font, 80, 34, "购买", GOLD));
}

void addBagTabRegions(AtlasBuilder& tab, const LabelFont& font) {
    tab.add("txt_bag", caption(font, 120, 40, "背包", LIGHT));
}

}  // namespace respack
