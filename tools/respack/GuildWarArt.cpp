/*
 * Draws the guild war screens' pictures and packs them into four atlases: the war page, the
 * standings, the formation and the spoils. Local helpers compose the shared sea background and the
 * up and pressed button pairs, and the results go into a builder under the region names the
 * screens use. addGuildWarAtlases writes a builder as soon as it is filled, so the four blocks do
 * not depend on one another. addGuildWarRegions instead extends a shared atlas that its caller
 * owns.
 */
#include "GuildWarArt.h"

#include <string>
#include <utility>

#include "ArtParts.h"

namespace respack {

namespace {

using art::boxed;
using art::GOLD;
using art::labelled;
using art::LIGHT;
using art::WOOD;

// The top byte is alpha, so CLEAR is a fully transparent ground for captions that lie over other
// pictures.
constexpr std::uint32_t SEA = 0xff1d4f6e;
constexpr std::uint32_t DEEP = 0xff10283a;
constexpr std::uint32_t DUSK = 0xff3a2438;
constexpr std::uint32_t CLEAR = 0x00000000;

// The sea at night with a fort on the horizon: the war page's background, and at dusk once
// the day's war is over.
Canvas seaWithFort(std::uint32_t sky, std::uint32_t water) {
    // The order of the fills matters, as later ones cover earlier ones: sky over the whole canvas,
    // water from y = 300 down to 480, then wave strips at 320, 360, 400 and 440.
    Canvas c(320, 480, sky);
    c.fill(0, 300, 320, 180, water);
    for (int band = 0; band < 4; ++band) c.fill(0, 320 + band * 40, 320, 5, 0xff2a6a8e);
    // The fort spans y 250 to 300, so its foot stands exactly on the waterline. Moving the water's
    // top means moving this too.
    c.fill(190, 250, 90, 50, 0xff4a4038);  // the fort
    // Four battlements at x = 192, 216, 240 and 264. The last ends at 278, inside the fort's right
    // edge at 280, and their bottom at 238 + 12 = 250 meets its top.
    for (int i = 0; i < 4; ++i) c.fill(192 + i * 24, 238, 14, 12, 0xff4a4038);
    return c;
}

// A round button: up on wood, pressed on lighter wood.
void roundButton(AtlasBuilder& atlas, const LabelFont& font, const std::string& name, const std::string& text, int size,
                 float textSize, std::uint32_t fill) {
    // The name is a base that gets both suffixes. The fill given by the caller colours the up
    // picture alone; the pressed one has a fixed lighter wood, whatever the button's own colour.
    atlas.add(name + "_click", labelled(font, boxed(size, size, fill, GOLD, 5), text, textSize, LIGHT));
    atlas.add(name + "_clicked", labelled(font, boxed(size, size, 0xff8a6a3a, GOLD, 5), text, textSize, LIGHT));
}

// A wide button with a caption.
void wideButton(AtlasBuilder& atlas, const LabelFont& font, const std::string& name, const std::string& text) {
    // Size and text size are fixed, so buttons made here differ in key and caption alone and line
    // up with one another.
    atlas.add(name + "_click", labelled(font, boxed(200, 64, WOOD, GOLD, 3), text, 28, LIGHT));
    atlas.add(name + "_clicked", labelled(font, boxed(200, 64, 0xff8a6a3a, GOLD, 3), text, 28, LIGHT));
}

}  // namespace

void addGuildWarRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon")
        art::put(atlas, "icon_ling", labelled(font, boxed(30, 30, 0xff8a2a2a, GOLD, 2), "令", 22));
    // The plain wide skins of the spoils log's OK button.
    if (atlasName == "ui_popupwindow") {
        // Blank skins without a caption. The spoils atlas has its own "btn_upSkin2" with text and
        // another size; the two do not clash because they are in different atlases.
        art::put(atlas, "btn_upSkin2", boxed(150, 56, WOOD, GOLD));
        art::put(atlas, "btn_upSkin2_down", boxed(150, 56, 0xff8a6a3a, GOLD));
    }
}

void addGuildWarAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path ui = packRoot / "resources" / "ui2";

    AtlasBuilder page;
    // Both backgrounds share one geometry, so changing from "bg" to "jieshu_bg" alters the sky and
    // water colours while the fort stays in place.
    page.add("bg", seaWithFort(DEEP, SEA));
    page.add("jieshu_bg", seaWithFort(DUSK, 0xff2a3a5a));
    page.add("chuangguan", labelled(font, Canvas(360, 90, CLEAR), "联盟闯关", 64, GOLD));
    // A larger version, 40 px against 30, of the "icon_ling" put into "ui_icon", with the same
    // colours and character; change them together to keep them alike.
    page.add("ling", labelled(font, boxed(40, 40, 0xff8a2a2a, GOLD, 2), "令", 28));
    roundButton(page, font, "btn_baoming", "报名", 200, 56, 0xff8a2a2a);
    roundButton(page, font, "btn_guanzhan", "观战", 200, 56, 0xff2a5a8a);
    roundButton(page, font, "btn_lingjiang", "领奖", 200, 56, 0xffa07020);
    // The listed names are bases: "btn_xue" becomes "btn_xue_click" and "btn_xue_clicked", at 110
    // px instead of the 200 px of the three main buttons.
    const std::pair<const char*, const char*> attributes[] = {
        {"btn_xue", "血"}, {"btn_gong", "攻"}, {"btn_fang", "防"}, {"btn_cha", "魔"}};
    for (const auto& [name, text] : attributes) roundButton(page, font, name, text, 110, 48, 0xff5a3a24);
    // Neither helper gives this shape: roundButton draws a border of 5 where this has 3, and
    // wideButton is fixed at 200 by 64.
    page.add("btn_zhankuang_click", labelled(font, boxed(110, 110, WOOD, GOLD, 3), "战况", 30, LIGHT));
    page.add("btn_zhankuang_clicked", labelled(font, boxed(110, 110, 0xff8a6a3a, GOLD, 3), "战况", 30, LIGHT));
    wideButton(page, font, "btn_buzhen", "布阵");
    wideButton(page, font, "btn_chongbo", "重播");
    wideButton(page, font, "btn_jinri", "今日战况");
    report.write(page, ui / "ui2_family_chuangguan_page");

    AtlasBuilder standings;
    standings.add("zk_cellbg", boxed(120, 80, 0xfff4e6c8, WOOD, 3));
    // Two badges of one size, gold and grey. Inside their border of 4 they leave 76 - 8 = 68 px,
    // room for the 56 px rank numbers.
    standings.add("zk_rankbg", boxed(76, 76, 0xffd0a030, WOOD, 4));
    standings.add("zk_rankbg1", boxed(76, 76, 0xff8a8a8a, WOOD, 4));
    // Makes "zk_1" to "zk_10" as separate pictures on a clear ground, so a badge shows through
    // behind the number. A rank above 10 has no picture here.
    for (int rank = 1; rank <= 10; ++rank)
        standings.add("zk_" + std::to_string(rank),
                      labelled(font, Canvas(56, 56, CLEAR), std::to_string(rank), 40, 0xff402a10));
    report.write(standings, ui / "ui2_family_zhankuang");

    // The leader's formation: a team's row plate, lit while the row is picked.
    AtlasBuilder formation;
    formation.add("win_bg", seaWithFort(DEEP, SEA));
    // The plain and the lit row plate have equal size, so picking a row does not shift the list;
    // the lit one has a brighter fill and a thicker red border.
    formation.add("list_common", boxed(550, 85, 0xfff4e6c8, WOOD, 4));
    formation.add("list_commoned", boxed(550, 85, 0xfffff0a0, 0xffd04020, 6));
    // From here on the coloured buttons go to a darker shade of their own fill when pressed,
    // rather than to the lighter wood.
    formation.add("btn_ok_click", labelled(font, boxed(200, 70, 0xff8a2a2a, GOLD, 4), "确定", 34, LIGHT));
    formation.add("btn_ok_clicked", labelled(font, boxed(200, 70, 0xff5a1a1a, GOLD, 4), "确定", 34, LIGHT));
    formation.add("btn_change", labelled(font, boxed(110, 56, 0xff2a5a8a, GOLD, 3), "交换", 28, LIGHT));
    formation.add("btn_change_down", labelled(font, boxed(110, 56, 0xff1a3a5a, GOLD, 3), "交换", 28, LIGHT));
    report.write(formation, ui / "ui2_family_buzhen");

    // The spoils: the page's plates, the chest entry and its buttons.
    AtlasBuilder spoils;
    spoils.add("pagebg", seaWithFort(DEEP, SEA));
    // The alpha of 0xe0 here and 0xc0 on the list board lets the page's background show faintly
    // through both plates.
    spoils.add("title_info_bg", boxed(600, 110, 0xe0302418, GOLD, 4));
    spoils.add("celllistbg", boxed(580, 420, 0xc0201810, GOLD, 4));
    spoils.add("title", labelled(font, Canvas(260, 60, CLEAR), "战利品", 48, GOLD));
    spoils.add("celltitle_1", labelled(font, boxed(240, 48, 0xff8a2a2a, GOLD, 3), "闯关宝箱", 30, LIGHT));
    // At 560 wide, an entry is 20 px narrower than the 580 px list board, which leaves its border
    // of 4 visible on both sides.
    spoils.add("cellbg", boxed(560, 250, 0xfff4e6c8, WOOD, 4));
    // The digits in these two keys mark states, not different buttons: 1 is the up picture and 2
    // the pressed one, with the same text and size.
    spoils.add("btn_upSkin1", labelled(font, boxed(180, 64, WOOD, GOLD, 3), "分配记录", 30, LIGHT));
    spoils.add("btn_upSkin2", labelled(font, boxed(180, 64, 0xff8a6a3a, GOLD, 3), "分配记录", 30, LIGHT));
    spoils.add("btn_fenpei_click", labelled(font, boxed(130, 56, 0xff8a2a2a, GOLD, 3), "分配", 30, LIGHT));
    spoils.add("btn_fenpei_clicked", labelled(font, boxed(130, 56, 0xff5a1a1a, GOLD, 3), "分配", 30, LIGHT));
    report.write(spoils, ui / "ui2_family_zhanlipin");
}

}  // namespace respack
