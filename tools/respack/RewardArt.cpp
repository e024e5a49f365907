/*
 * Draws the reward screens' pictures: button skins, boxes and arrows added to the shared "ui_icon"
 * and "ui_icon2", and two atlases of their own, for the reward page and its header. The shared
 * regions go into a builder that the caller owns and writes later; the two page helpers fill their
 * own builders and write them through the report. Take buttons are split in two, with the text
 * pictures in the page atlas and red, pressed and disabled boxes in "ui_icon".
 */
#include "RewardArt.h"
#include "ArtParts.h"
#include "HubArt.h"

#include <utility>

namespace respack {

namespace {

constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t GREY = 0xff8a8a8a;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t PRESSED = 0xff7a2a20;
constexpr std::uint32_t SEA = 0xff1f4a6a;
constexpr std::uint32_t DEEP = 0xff182838;

using art::boxed;
using art::labelled;
using art::put;

Canvas caption(const LabelFont& font, const std::string& text, std::uint32_t colour, int w = 100) {
    return labelled(font, Canvas(w, 36, 0x00000000), text, 26, colour);
}

// A take button's captions: up, pressed and disabled, and the stamp once taken.
void takeCaptions(AtlasBuilder& atlas, const LabelFont& font, const std::string& base, const std::string& text,
                  const std::string& stamp, const std::string& stampText) {
    // The three states are named from the base, so "btn_get" gives "btn_get_click",
    // "btn_get_clicked" and "btn_get_disable". The stamp's name is passed in full because
    // "btn_has_get" cannot be formed by adding a suffix.
    atlas.add(base + "_click", caption(font, text, LIGHT));
    atlas.add(base + "_clicked", caption(font, text, GOLD));
    atlas.add(base + "_disable", caption(font, text, 0xffc8c8c8));
    atlas.add(stamp, labelled(font, boxed(120, 56, GREY, LIGHT), stampText, 26));
}

void pageAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    Canvas bg = boxed(620, 760, 0xff2a4a66, GOLD, 8);
    // A lighter strip set 20 pixels in from the sides (620 - 2 * 20 = 580), which keeps it clear
    // of the 8-pixel border.
    bg.fill(20, 20, 580, 40, 0xff36587a);
    // The canvas is moved into the atlas and must not be used after this line.
    atlas.add("bg", std::move(bg));
    atlas.add("reward_title", boxed(360, 56, WOOD, GOLD, 4));
    takeCaptions(atlas, font, "btn_get", "领取", "btn_has_get", "已领取");
    takeCaptions(atlas, font, "btn_duihuan", "兑换", "btn_has_duihuan", "已兑换");
    // The three lottery pictures share one size, 96 by 96, so changing state does not change the
    // button's extent.
    atlas.add("choujiang_btn_up", labelled(font, boxed(96, 96, RED, GOLD, 5), "抽奖", 30));
    atlas.add("choujiang_btn_down", labelled(font, boxed(96, 96, PRESSED, GOLD, 5), "抽奖", 30, GOLD));
    atlas.add("choujiang_btn_disable", labelled(font, boxed(96, 96, GREY, LIGHT, 5), "抽奖", 30));
    report.write(atlas, root / "ui3" / "ui3_reward_page");
}

void headerAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("select_bg", boxed(100, 100, SEA, GOLD, 4));
    atlas.add("reward_icon", labelled(font, boxed(60, 60, 0xffc08030, LIGHT, 3), "礼", 34));
    atlas.add("reward_flag", labelled(font, boxed(34, 24, RED, LIGHT, 2), "限", 18));
    // Black at about three quarters opacity (0xc0 is 192 of 255), so what lies behind still shows
    // faintly.
    atlas.add("txt_bg", Canvas(100, 26, 0xc0000000));
    // Adds the hub's icons to this same atlas, so it has to come before the write.
    addHubHeaderIcons(atlas, font);
    report.write(atlas, root / "ui" / "ui_qiyu_header");
}

}  // namespace

void addRewardRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") {
        put(atlas, "btn_red", boxed(120, 56, RED, LIGHT));
        put(atlas, "btn_red_down", boxed(120, 56, PRESSED, LIGHT));
        put(atlas, "btn_disabled", boxed(120, 56, GREY, LIGHT));
        // The fill is fully transparent and only the 6-pixel border is visible, so the highlight
        // does not hide what it is laid over.
        put(atlas, "selected", boxed(110, 110, 0x00000000, 0xffffe040, 6));
        put(atlas, "arrow_big", labelled(font, Canvas(60, 60, 0x00000000), "→", 48, GOLD));
    }
    if (atlasName == "ui_icon2") {
        put(atlas, "listBg", boxed(560, 160, 0xffe8d8b0, WOOD, 4));
        put(atlas, "descBg", boxed(120, 85, 0xfffaf3e0, WOOD, 4));
        put(atlas, "bottom", boxed(580, 120, 0xff182838, GOLD, 3));
        // The name plate laid along the foot of a portrait (the shell traders').
        put(atlas, "txt_bg", boxed(120, 30, 0xff1a1410, GOLD, 1));
        put(atlas, "menuBg", boxed(640, 124, 0xe0302418, GOLD));
        // The arrows reverse the captions' colours: gold is the normal state here and LIGHT the
        // pressed one.
        put(atlas, "leftArrow_up", labelled(font, Canvas(30, 60, 0x00000000), "<", 40, GOLD));
        put(atlas, "leftArrow_down", labelled(font, Canvas(30, 60, 0x00000000), "<", 40, LIGHT));
        put(atlas, "rightArrow_up", labelled(font, Canvas(30, 60, 0x00000000), ">", 40, GOLD));
        put(atlas, "rightArrow_down", labelled(font, Canvas(30, 60, 0x00000000), ">", 40, LIGHT));
        put(atlas, "tipSkin", art::tipSkin());
    }
    (void)DEEP;
}

// The root stops at "resources" because the helpers add different folders below it, "ui3" for the
// page and "ui" for the header.
void addRewardAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources";
    pageAtlas(report, root, font);
    headerAtlas(report, root, font);
}

}  // namespace respack
