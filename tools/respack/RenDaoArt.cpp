/*
 * Draws the shell screens' pictures: regions added to two of the shared atlases, and six atlases
 * of their own under resources/ui2. addRenDaoRegions runs once per shared atlas and leaves the
 * writing to its caller, while addRenDaoAtlases fills a separate builder for each atlas and writes
 * it through the report as soon as its regions are in. Buttons and captions mostly come as a
 * normal and a pressed picture of equal size, told apart by the text turning gold or the ground
 * turning to wood.
 */
#include "RenDaoArt.h"
#include "ArtParts.h"

namespace respack {

namespace {

constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t SEA = 0xff2a6d94;
constexpr std::uint32_t DARK = 0xff2b2118;

using art::boxed;
using art::labelled;
using art::put;

Canvas caption(const LabelFont& font, const std::string& text, std::uint32_t colour) {
    Canvas c(150, 40);
    font.drawCentred(c, text, 0, 0, c.width(), c.height(), 30, colour);
    return c;
}

}  // namespace

// Does nothing for an atlas name other than the two tested here, so it can be called for the whole
// list of shared atlases.
void addRenDaoRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") {
        put(atlas, "rendao_feng", labelled(font, boxed(100, 100, 0xc0202020, LIGHT, 4), "封印", 28));
        put(atlas, "rendao_cell_bg", boxed(100, 100, SEA, GOLD, 4));
        put(atlas, "rendao_count", boxed(40, 26, DARK, GOLD, 2));
        put(atlas, "icon_jingqi", labelled(font, boxed(30, 30, 0xffc040c0, GOLD, 2), "钻", 22, LIGHT));
    } else if (atlasName == "ui_popupwindow") {
        const std::pair<const char*, const char*> captions[] = {
            {"text_shengji", "升级"}, {"text_genghuanrendao", "更换贝壳"}, {"text_duihuanrendao", "兑换"}};
        // Each entry makes two regions that differ only in text colour: "text_shengji" gives
        // "text_shengji" in LIGHT and "text_shengji_down" in GOLD, so the three entries give six
        // regions.
        for (const auto& [name, text] : captions) {
            put(atlas, name, caption(font, text, LIGHT));
            // The name is a plain character pointer, so it has to become a std::string before the
            // suffix can be joined to it.
            put(atlas, std::string(name) + "_down", caption(font, text, GOLD));
        }
    }
}

// The atlases do not depend on one another: if one cannot be written, the error goes into the
// report and the next is still built.
void addRenDaoAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path ui = packRoot / "resources" / "ui2";
    AtlasBuilder picker;
    // The ground has zero opacity, so only the letters show over whatever lies behind the title.
    picker.add("txt_changerendao", labelled(font, Canvas(200, 50, 0x00000000), "更换贝壳", 36, LIGHT));
    picker.add("btn_ok", labelled(font, boxed(110, 56, 0xff3c8c3c, LIGHT, 3), "确定", 30, LIGHT));
    picker.add("btn_ok_down", labelled(font, boxed(110, 56, WOOD, LIGHT, 3), "确定", 30, LIGHT));
    report.write(picker, ui / "ui2_rendao_select_page");

    AtlasBuilder levelUp;
    levelUp.add("txt_rendao", labelled(font, Canvas(200, 50, 0x00000000), "贝壳升级", 36, LIGHT));
    const std::pair<const char*, const char*> buttons[] = {{"btn_ok", "确定"}, {"btn_cancel", "返回"}};
    for (const auto& [name, text] : buttons) {
        levelUp.add(name, labelled(font, boxed(110, 56, 0xff3c8c3c, LIGHT, 3), text, 30, LIGHT));
        // Here the caption stays LIGHT and the box changes from green to WOOD for the pressed
        // state.
        levelUp.add(std::string(name) + "_down", labelled(font, boxed(110, 56, WOOD, LIGHT, 3), text, 30, LIGHT));
    }
    // The C toggle shows the "btn_d" pictures and the D toggle the "btn_c" ones.
    const std::pair<const char*, const char*> toggles[] = {{"btn_d", "选C级"}, {"btn_c", "选D级"}};
    // The toggles have no box, so the text colour alone tells the two states apart.
    for (const auto& [name, text] : toggles) {
        levelUp.add(name, labelled(font, Canvas(150, 44, 0x00000000), text, 30, LIGHT));
        levelUp.add(std::string(name) + "_down", labelled(font, Canvas(150, 44, 0x00000000), text, 30, GOLD));
    }
    // The candidates' ground, stretched by its grid (24, 24, 1, 1).
    levelUp.add("canvas", boxed(600, 340, 0xfffaf3e0, WOOD, 4));
    report.write(levelUp, ui / "ui2_rendao_shengji_page");

    // The shells page: its tab captions and the button to the crew page's shells.
    AtlasBuilder page;
    const std::pair<const char*, const char*> tabs[] = {
        {"txt_xiuxi", "购买"}, {"txt_jingqi", "兑换"}, {"txt_changerendao", "我的贝壳"}};
    for (const auto& [name, text] : tabs) page.add(name, labelled(font, Canvas(130, 44, 0x00000000), text, 30, LIGHT));
    page.add("btn_huanRnDao_click", labelled(font, boxed(150, 56, WOOD, GOLD, 3), "装备贝壳", 28, LIGHT));
    page.add("btn_huanRnDao_clicked", labelled(font, boxed(150, 56, 0xff8a6a3a, GOLD, 3), "装备贝壳", 28, LIGHT));
    report.write(page, ui / "ui2_rendao_page");

    // Takes both region names in full, because the atlases below end their names in "_click" and
    // "_clicked" instead of adding "_down". It holds the font by reference and is used only inside
    // this function, so the reference stays good.
    const auto captionPair = [&font](AtlasBuilder& atlas, const std::string& up, const std::string& down,
                                     const std::string& text) {
        atlas.add(up, labelled(font, Canvas(150, 44, 0x00000000), text, 30, LIGHT));
        atlas.add(down, labelled(font, Canvas(150, 44, 0x00000000), text, 30, GOLD));
    };
    AtlasBuilder owned;
    captionPair(owned, "btn_shengji_click", "btn_shengji_clicked", "升级");
    report.write(owned, ui / "ui2_rendao_rendao");

    AtlasBuilder buy;
    // The same picture as the level-up page's "canvas". It is drawn again because each atlas is
    // written as its own pair of files.
    buy.add("canvas", boxed(600, 340, 0xfffaf3e0, WOOD, 4));
    captionPair(buy, "btn_qianxinxiuxi_click", "btn_qianxinxiuxi_clicked", "元宝购买");
    // The disabled state is added apart from the pair, at the same 150 by 44 size with grey text.
    // "btn_xiuxi" further down gets no such picture.
    buy.add("btn_qianxinxiuxi_disable", labelled(font, Canvas(150, 44, 0x00000000), "元宝购买", 30, 0xffa0a0a0));
    captionPair(buy, "btn_xiu10ci_click", "btn_xiu10ci_clicked", "购买十次");
    buy.add("btn_xiu10ci_disable", labelled(font, Canvas(150, 44, 0x00000000), "购买十次", 30, 0xffa0a0a0));
    captionPair(buy, "btn_xiuxi_click", "btn_xiuxi_clicked", "购买");
    report.write(buy, ui / "ui2_rendao_xiuxi");

    AtlasBuilder exchange;
    captionPair(exchange, "btn_duihuan_click", "btn_duihuan_clicked", "兑换");
    report.write(exchange, ui / "ui2_rendao_jingqi");
}

}  // namespace respack
