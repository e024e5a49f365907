/*
 * Draws the pictures of the skill fragment screens from framed boxes and centred captions.
 * addFragmentAtlases writes three atlases, two in the "ui" folder and the robbery result's in
 * "ui3", each from its own builder, so region names such as "qiangduo_upSkin" can occur in two of
 * them. addFragmentTabRegions instead adds a title to an atlas that its caller owns and writes.
 * Font and report also belong to the caller.
 */
#include "FragmentArt.h"

#include <string>

#include "ArtParts.h"

namespace respack {

namespace {

constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t GREEN = 0xff2e7a46;
constexpr std::uint32_t PRESSED = 0xff1e5030;
// Alpha zero, the ground of captions that are laid over another picture.
constexpr std::uint32_t CLEAR = 0x00000000;

using art::boxed;
using art::labelled;

// A caption picture over a button skin: plain and pressed.
void caption(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down,
             const std::string& text, int w = 110, int h = 40) {
    // Both pictures have the same size and text size and differ in colour alone, so the words stay
    // in place when the button is pressed.
    atlas.add(up, labelled(font, Canvas(w, h, CLEAR), text, 28));
    atlas.add(down, labelled(font, Canvas(w, h, CLEAR), text, 28, GOLD));
}

// The button skin and the captions are separate regions here: one blank pair of skins, and a
// caption pair for each action.
void ownerListAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("btn_up", boxed(220, 70, GREEN, LIGHT, 3));
    atlas.add("btn_down", boxed(220, 70, PRESSED, GOLD, 3));
    caption(atlas, font, "btn_change", "btn_change_down", "换一批", 150, 44);
    caption(atlas, font, "qiangduo_upSkin", "qiangduo_downSkin", "抢夺");
    report.write(atlas, root / "ui" / "ui_canjuan_owner");
}

// The fragment sea: a dark cove under a lighter band where the page's heading stands.
Canvas cove(int w, int h) {
    Canvas bg = boxed(w, h, 0xff142838, GOLD, 6);
    // The bands start 6 pixels in and are 12 narrower than the picture, so the frame drawn by
    // boxed stays whole. This one covers the rows from 6 to 119.
    bg.fill(6, 6, w - 12, 114, 0xff24506a);
    // Measured from the bottom: at a height of 720 it starts at 630 and ends at 714, where the
    // frame begins.
    bg.fill(6, h - 90, w - 12, 84, 0xff0e1c28);
    return bg;
}

void cellAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", cove(600, 720));
    caption(atlas, font, "qiangduo_upSkin", "qiangduo_downSkin", "抢夺");
    caption(atlas, font, "hebing_upSkin", "hebing_downSkin", "合并");
    report.write(atlas, root / "ui" / "ui_canjuan2");
}

// A picture button of its own: face and pressed.
void pictureButton(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down,
                   const std::string& text) {
    // Unlike caption, this puts the words on the box itself, so the button is complete without a
    // skin beneath it.
    atlas.add(up, labelled(font, boxed(260, 70, 0xff8a3a24, LIGHT, 3), text, 30));
    atlas.add(down, labelled(font, boxed(260, 70, 0xff5a2418, GOLD, 3), text, 30, GOLD));
}

// Builds the result of a robbery: the plates for winning and losing, the card back, the two
// buttons and the silver strip.
void lootAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    // Both plates are left without words; their colours tell them apart.
    atlas.add("win", labelled(font, boxed(300, 80, 0xffb07a20, GOLD, 4), "", 20));
    atlas.add("lose", labelled(font, boxed(300, 80, 0xff4a4a58, LIGHT, 4), "", 20));
    atlas.add("nameBg", boxed(200, 56, 0xe0302418, GOLD, 3));
    Canvas back = boxed(100, 100, 0xff7a2a20, GOLD, 4);
    // A lighter square of 60 in the middle of the 100 wide card back, drawn before the question
    // mark so that the mark stays on top.
    back.fill(20, 20, 60, 60, 0xffb03a2e);
    atlas.add("rotate_img", labelled(font, std::move(back), "?", 44, GOLD));
    atlas.add("qiangduochenggong", labelled(font, Canvas(300, 60, CLEAR), "掠夺成功", 40, GOLD));
    pictureButton(atlas, font, "btn_strength", "btn_strength_down", "强化装备");
    pictureButton(atlas, font, "btn_foste", "btn_foste_down", "培养船员");
    Canvas silver(640, 120, 0x00000000);
    // Nine squares at x = 10, 80 and so on to 570, each 50 wide with gaps of 20. The next step
    // would be 640, the strip's width, and ends the loop. The last square ends at 620.
    for (int x = 10; x < 640; x += 70) silver.fill(x, 50, 50, 50, 0xffc8c8d0);
    atlas.add("yinbi", std::move(silver));
    report.write(atlas, root / "ui3" / "ui3_lootchip");
}

}  // namespace

// The three atlases do not depend on one another, so their order is free.
void addFragmentAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    ownerListAtlas(report, packRoot / "resources", font);
    cellAtlas(report, packRoot / "resources", font);
    lootAtlas(report, packRoot / "resources", font);
}

void addFragmentTabRegions(AtlasBuilder& atlas, const LabelFont& font) {
    // The caller has to write the atlas after this call, or the title is not in the file.
    atlas.add("txt_merger", labelled(font, Canvas(130, 36), "夺取碎片", 26, LIGHT));
}

}  // namespace respack
