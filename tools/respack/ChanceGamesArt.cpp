/*
 * Builds four atlases of labelled boxes for two games and writes them under the pack's "resources"
 * folder. Each atlas has its own local builder, filled completely and then handed to the report
 * with its target path, so a region name may occur in more than one atlas. Buttons come as
 * separate regions for each state, told apart by fill and text colour. The two games share no
 * state, and the entry point simply runs one after the other.
 */
#include "ChanceGamesArt.h"

#include <string>
#include <utility>

#include "ArtParts.h"

namespace respack {

namespace {

using art::boxed;
using art::GOLD;
using art::GREY;
using art::labelled;
using art::LIGHT;
using art::PAPER;
using art::PRESSED;
using art::RED;
using art::WOOD;

Canvas backdrop(std::uint32_t fill, std::uint32_t band) { return art::hubBackdrop(fill, band); }

// Adds up to three regions with the same text and size: red for up, a darker press colour with
// gold text for down, grey for disabled. An empty down or disabled name skips that state, while
// the up name is needed.
void button(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down,
            const std::string& disabled, const std::string& text, int w, int h) {
    atlas.add(up, labelled(font, boxed(w, h, RED, LIGHT), text, 26));
    if (!down.empty()) atlas.add(down, labelled(font, boxed(w, h, PRESSED, GOLD), text, 26, GOLD));
    if (!disabled.empty()) atlas.add(disabled, labelled(font, boxed(w, h, GREY, LIGHT), text, 26));
}

void atlasButton(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down,
                 const std::string& text, int w, int h) {
    // The empty name leaves out the disabled state.
    button(atlas, font, up, down, "", text, w, h);
}

void fortuneSlot(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder cell;
    cell.add("bg", backdrop(0xff5a2a1a, 0xff7a3a22));
    // Five reels of the shared red digits (20 px wide), 42 px in and 26 px apart.
    cell.add("num_bg", boxed(290, 60, 0xff201010, GOLD, 3));
    button(cell, font, "btn_get", "btn_get_down", "btn_get_disabled", "招财", 120, 56);
    report.write(cell, root / "ui" / "ui_zhaocai");

    AtlasBuilder result;
    Canvas host = boxed(420, 360, 0xff7a4a2a, GOLD, 4);
    // The lighter square is centred across the box: 150 + 120 + 150 = 420. It is painted before
    // the canvas is moved into labelled, after which host must not be used again.
    host.fill(150, 60, 120, 120, 0xfff0d0b0);
    result.add("icon", labelled(font, std::move(host), "财神", 40, GOLD));
    result.add("textSkin", boxed(300, 150, PAPER, WOOD, 3));
    result.add("ok_btn_up", labelled(font, boxed(160, 60, RED, LIGHT), "确定", 26));
    result.add("ok_btn_down", labelled(font, boxed(160, 60, PRESSED, GOLD), "确定", 26, GOLD));
    // Colour 0 is fully transparent, so this region is text alone.
    result.add("text", labelled(font, Canvas(90, 36, 0), "获得", 26, GOLD));
    report.write(result, root / "ui" / "ui_zhaocai_result");
}

// The dice board's cell and page: the cell's backdrop and button, the board's backdrop, die
// faces, buttons, panels, halo and piece, and the squares' prize pictures and card back.
void diceBoard(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder cell;
    cell.add("tanbao_first_bg", backdrop(0xff1f4a6a, 0xff2a5a80));
    // The second atlas has a region of this name as well, at 70 px instead of 44. They don't clash
    // because each goes into its own builder.
    cell.add("shaizi", labelled(font, boxed(44, 44, LIGHT, WOOD, 3), "骰", 26, WOOD));
    atlasButton(cell, font, "btn_tanbao_click", "btn_tanbao_clicked", "去探宝", 200, 70);
    // A light paper laid inside the shared dark tip bar, under the dark brown tip texts.
    cell.add("tip_paper", boxed(40, 30, PAPER, WOOD, 2));
    report.write(cell, root / "ui2" / "ui2_tanbao");

    AtlasBuilder page;
    page.add("tanbao_bg", boxed(640, 960, 0xff16384f, GOLD, 6));
    page.add("shaizi", labelled(font, boxed(70, 70, LIGHT, WOOD, 3), "骰", 36, WOOD));
    // Starts at 0, so there are seven pictures, shaizi_0 to shaizi_6, each labelled with its own
    // number.
    for (int face = 0; face <= 6; ++face)
        page.add("shaizi_" + std::to_string(face),
                 labelled(font, boxed(100, 100, LIGHT, WOOD, 4), std::to_string(face), 52, WOOD));
    // std::pair deduces pointers from the literals, so entries with texts of different lengths
    // have one type and can share a list. Each name yields two regions, such as btn_xun_click and
    // btn_xun_clicked; with no box behind the text, only its colour marks the pressed state.
    for (const auto& [name, text] : {std::pair{"btn_quit", "退出"}, std::pair{"btn_debao", "得宝"},
                                     std::pair{"btn_xun10", "寻10次"}, std::pair{"btn_xun", "寻宝"}}) {
        page.add(std::string(name) + "_click", labelled(font, Canvas(120, 40, 0), text, 26));
        page.add(std::string(name) + "_clicked", labelled(font, Canvas(120, 40, 0), text, 26, GOLD));
    }
    page.add("tip_paper", boxed(40, 30, PAPER, WOOD, 2));
    page.add("info_bg", boxed(150, 44, 0xc0182838, GOLD, 2));
    page.add("guanghuan", boxed(100, 100, 0x60ffe080, GOLD, 4));
    page.add("qizi", labelled(font, boxed(60, 80, RED, GOLD, 3), "船", 32));
    page.add("fanmian", boxed(102, 102, PAPER, WOOD, 4));
    page.add("sanbei_prize", labelled(font, boxed(80, 80, 0xffc03030, GOLD, 3), "x3", 34));
    // The number is part of both name and label: level 2 gives skill_2 with "技2". The material
    // loop below does the same for six levels.
    for (int level = 1; level <= 3; ++level)
        page.add("skill_" + std::to_string(level),
                 labelled(font, boxed(80, 80, 0xff4a3a8a, GOLD, 3), "技" + std::to_string(level), 30));
    for (int level = 1; level <= 6; ++level)
        page.add("cailiao_" + std::to_string(level),
                 labelled(font, boxed(80, 80, 0xff3a6a3a, GOLD, 3), "材" + std::to_string(level), 30));
    report.write(page, root / "ui2" / "ui2_tanbao_second");
}

}  // namespace

// The folder "resources" is added once here; the functions below it append "ui" or "ui2" and the
// atlas name.
void addChanceGameAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources";
    fortuneSlot(report, root, font);
    diceBoard(report, root, font);
}

}  // namespace respack
