/*
 * Builds ten placeholder atlases for five activities and writes them under the pack's "resources"
 * folder, in "ui" or "ui2". Each function fills a local builder, hands it to the report with its
 * path and goes on to the next, so the functions share nothing but the report and the font and
 * don't depend on their order. Most regions come in pairs for the normal and the pressed state,
 * with names put together from a prefix, a key and a suffix. The suffixes differ between atlases
 * (_up and _down, _click and _clicked, or none and _down), so a name can't be carried over from
 * one to another.
 */
#include "ChanceTrainingArt.h"

#include <string>

#include "ArtParts.h"

namespace respack {

namespace {

using art::boxed;
using art::GOLD;
using art::hubBackdrop;
using art::hubHost;
using art::labelled;
using art::LIGHT;
using art::PAPER;
using art::PRESSED;
using art::RED;
using art::WOOD;

// Writes two atlases, the cell's and the pop-up's. In the cell the button is bare text on a
// transparent canvas, and its pressed state differs only in being gold.
void stakes(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder cell;
    cell.add("bg", hubBackdrop(0xff2a3a5a, 0xff3a4a70));
    cell.add("btn_1_up", labelled(font, Canvas(110, 44, 0), "出拳", 28));
    cell.add("btn_1_down", labelled(font, Canvas(110, 44, 0), "出拳", 28, GOLD));
    cell.add("icon_corner_source", labelled(font, boxed(34, 34, 0xff3060a0, LIGHT, 2), "押", 20));
    cell.add("icon_corner_target", labelled(font, boxed(34, 34, RED, LIGHT, 2), "赢", 20));
    cell.add("vip4", labelled(font, boxed(70, 36, 0xffc08020, LIGHT, 2), "VIP4", 22));
    report.write(cell, root / "ui" / "ui_caiquan");

    AtlasBuilder pop;
    pop.add("npc", hubHost(font, "拳王老汤"));
    pop.add("text_skin", boxed(300, 160, PAPER, WOOD, 3));
    // Each key gives two regions of the same size, for example btn_rock_up and btn_rock_down, so
    // the picture doesn't jump when the state changes.
    for (const auto& [name, text] :
         {std::pair{"rock", "石头"}, std::pair{"scissors", "剪刀"}, std::pair{"paper", "布"}}) {
        pop.add(std::string("btn_") + name + "_up", labelled(font, boxed(130, 130, RED, LIGHT, 4), text, 34));
        pop.add(std::string("btn_") + name + "_down",
                labelled(font, boxed(130, 130, PRESSED, GOLD, 4), text, 34, GOLD));
    }
    report.write(pop, root / "ui" / "ui_caiquan_pop");
}

// Writes the cell's atlas with everything the three tiers need, then a small second one for the
// prize window.
void treasureLand(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder cell;
    cell.add("huodong_bg", hubBackdrop(0xff4a3a22, 0xff6a5030));
    // The prize panel: a title band, the tier buttons, then two rows of four squares 120 apart
    // from 25, 105.
    Canvas panel = boxed(520, 335, 0xff2a2218, GOLD, 4);
    // The band keeps 10 px free on the left and right: 10 + 500 + 10 = 520. It ends at y 40, well
    // above the first row of squares at 105. The last square starts at 25 + 3 * 120 = 385 across
    // and 105 + 120 = 225 down, so an 80 px picture there ends at 465 and 305, inside the panel's
    // 520 by 335.
    panel.fill(10, 10, 500, 30, 0xff3a3020);
    cell.add("huodong_item_bg", std::move(panel));
    // Each tier adds four regions: its selector in two states and its own copy of the claim button
    // in two states. The claim pictures look the same for all three tiers and differ only in name,
    // such as qubao_jipin_click_txt.
    for (const auto& [name, text] :
         {std::pair{"zhenpin", "珍品"}, std::pair{"jipin", "极品"}, std::pair{"juepin", "绝品"}}) {
        // The selector uses wood when idle and red with gold when chosen, unlike the claim button
        // below, which is red when idle.
        cell.add(std::string("btn_") + name + "_click", labelled(font, boxed(140, 48, WOOD, LIGHT, 3), text, 26));
        cell.add(std::string("btn_") + name + "_clicked", labelled(font, boxed(140, 48, RED, GOLD, 3), text, 26, GOLD));
        cell.add(std::string("qubao_") + name + "_click_txt",
                 labelled(font, boxed(180, 60, RED, LIGHT, 3), "取宝", 30));
        cell.add(std::string("qubao_") + name + "_clicked_txt",
                 labelled(font, boxed(180, 60, PRESSED, GOLD, 3), "取宝", 30, GOLD));
    }
    cell.add("zhen_icon", labelled(font, boxed(32, 32, 0xff3080c0, LIGHT, 2), "珍", 20));
    cell.add("ji_icon", labelled(font, boxed(32, 32, 0xffa040c0, LIGHT, 2), "极", 20));
    cell.add("jue_icon", labelled(font, boxed(32, 32, 0xffd08020, LIGHT, 2), "绝", 20));
    // The skill squares of the world's skill prizes, one picture per skill.
    for (const auto& [skill, text] :
         {std::pair{"21040001", "轻拳"}, std::pair{"21030001", "怒涛"}, std::pair{"21030002", "乱流"}})
        cell.add(std::string("skill_") + skill, labelled(font, boxed(80, 80, 0xff4a3a8a, GOLD, 3), text, 24));
    report.write(cell, root / "ui" / "ui_langhuanfudi");

    AtlasBuilder prize;
    prize.add("npc", hubHost(font, "考古学家"));
    prize.add("text_skin", boxed(300, 160, PAPER, WOOD, 3));
    report.write(prize, root / "ui2" / "ui2_kaogu_result");
}

// Writes a single atlas that holds both the start button's states and the pictures of the running
// and the finished retreat.
void cultivation(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder cell;
    cell.add("xiulianbg", hubBackdrop(0xff2a3a3a, 0xff3a5050));
    // The retreat's view: the member on the left, the skill on the right, 150 down.
    cell.add("xiulianzhongbg", boxed(520, 360, 0xfff0e2c0, WOOD, 4));
    // Leaving out the colour gives a transparent canvas, the same as passing 0.
    cell.add("arrow", labelled(font, Canvas(80, 50), "→", 44, RED));
    cell.add("xiulianzhong", labelled(font, Canvas(200, 50), "闭关中", 34, WOOD));
    cell.add("xiulianwancheng", labelled(font, Canvas(200, 50), "闭关完成", 34, RED));
    // Unlike the finish button below, which is text only, this one has a box, so its pressed state
    // also changes the fill.
    cell.add("btn_xiulian_click", labelled(font, boxed(220, 80, RED, LIGHT, 4), "闭关修炼", 34));
    cell.add("btn_xiulian_clicked", labelled(font, boxed(220, 80, PRESSED, GOLD, 4), "闭关修炼", 34, GOLD));
    cell.add("btn_wancheng_click", labelled(font, Canvas(110, 44, 0), "完成", 28));
    cell.add("btn_wancheng_clicked", labelled(font, Canvas(110, 44, 0), "完成", 28, GOLD));
    report.write(cell, root / "ui2" / "ui2_xiulian");
}

// Writes the cell's atlas and then a separate one for the effect's counts.
void prayer(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder cell;
    cell.add("bg", hubBackdrop(0xff2a2a4a, 0xff403a68));
    // The bottom strip (the prayer item and the pray button) and the panel between the strips
    // (the target's head, the arrow, the member's figure).
    cell.add("bottom_bg", boxed(120, 60, 0xff3a2a1a, GOLD, 3));
    cell.add("desc_bg", boxed(120, 60, 0xff2a2438, GOLD, 3));
    cell.add("arrow", labelled(font, Canvas(90, 60), "←", 50, GOLD));
    for (const auto& [name, text] :
         {std::pair{"mianFeiXuYuan", "免费祈祷"}, std::pair{"xuyuanxin", "祈祷"}, std::pair{"huanduiyuan", "换船员"}}) {
        // The last button is narrower, 150 px against 200. The name is turned into a std::string
        // so that the characters are compared and not the pointers.
        const int width = std::string(name) == "huanduiyuan" ? 150 : 200;
        // The normal state takes the bare name and only the pressed one a suffix: xuyuanxin and
        // xuyuanxin_down.
        cell.add(name, labelled(font, boxed(width, 70, RED, LIGHT, 4), text, 30));
        cell.add(std::string(name) + "_down", labelled(font, boxed(width, 70, PRESSED, GOLD, 4), text, 30, GOLD));
    }
    report.write(cell, root / "ui" / "ui_xuyuan");

    // The counts the prayer's effect shows: one, five and ten souls.
    AtlasBuilder counts;
    // The names are words, not numbers, so they can't be built from the count: yi shows ×1, wu ×5
    // and shi ×10.
    for (const auto& [name, text] : {std::pair{"yi", "×1"}, std::pair{"wu", "×5"}, std::pair{"shi", "×10"}})
        counts.add(name, labelled(font, Canvas(140, 80), text, 64, GOLD));
    report.write(counts, root / "ui" / "ui_xuyuan_count");
}

// Writes three atlases, one for each page. All three repeat the same backdrop under the name
// cell_bg, so a change of its colours has to be made in three places to keep the pages alike.
void fishing(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    // Adds the normal and pressed pictures of one button, 70 px high and as wide as asked.
    // Disabled pictures are not covered; the bait page adds them by hand and must repeat the 160
    // by 70 size.
    const auto button = [&](AtlasBuilder& atlas, const std::string& up, const std::string& down, const char* text,
                            int width) {
        atlas.add(up, labelled(font, boxed(width, 70, RED, LIGHT, 4), text, 30));
        atlas.add(down, labelled(font, boxed(width, 70, PRESSED, GOLD, 4), text, 30, GOLD));
    };
    AtlasBuilder first;
    first.add("cell_bg", hubBackdrop(0xff1a3a4a, 0xff245064));
    button(first, "btn_select_duiyuan_click", "btn_select_duiyuan_clicked", "选择船员", 220);
    report.write(first, root / "ui2" / "ui2_kaorou_firstpage");

    AtlasBuilder bait;
    bait.add("cell_bg", hubBackdrop(0xff1a3a4a, 0xff245064));
    bait.add("cell_bg1", boxed(120, 80, 0xff20303a, GOLD, 3));
    for (const auto& [name, text] :
         {std::pair{"peigen", "培根"}, std::pair{"xiangchang", "香肠"}, std::pair{"jichi", "鸡翅"},
          std::pair{"yangtui", "羊腿"}, std::pair{"niupai", "牛排"}}) {
        // Each bait has a boxed icon and a separate name picture on transparent ground: peigen
        // gives peigen_icon and peigen_txt.
        bait.add(std::string(name) + "_icon", labelled(font, boxed(96, 96, 0xffc07830, LIGHT, 3), text, 30));
        bait.add(std::string(name) + "_txt", labelled(font, Canvas(160, 40), text, 32, GOLD));
    }
    button(bait, "btn_niupai_click", "btn_niupai_clicked", "买牛排", 160);
    // Grey box with the same text and size as the two states above, so that swapping the states
    // leaves the layout unchanged.
    bait.add("btn_niupai_dis", labelled(font, boxed(160, 70, art::GREY, LIGHT, 4), "买牛排", 30));
    button(bait, "btn_diancan_click", "btn_diancan_clicked", "选饵", 160);
    bait.add("btn_diancan_dis", labelled(font, boxed(160, 70, art::GREY, LIGHT, 4), "选饵", 30));
    bait.add("btn_kaichi_click", labelled(font, Canvas(110, 44, 0), "垂钓", 30));
    bait.add("btn_kaichi_clicked", labelled(font, Canvas(110, 44, 0), "垂钓", 30, GOLD));
    report.write(bait, root / "ui2" / "ui2_kaorou_diancan");

    AtlasBuilder exchange;
    exchange.add("cell_bg", hubBackdrop(0xff1a3a4a, 0xff245064));
    exchange.add("btn_duihuan_click", labelled(font, Canvas(100, 44, 0), "兑换", 30));
    exchange.add("btn_duihuan_clicked", labelled(font, Canvas(100, 44, 0), "兑换", 30, GOLD));
    // The whole sentence is one picture, so a change of wording has to fit the canvas. It has 21
    // characters; at a full 24 px each they would take 504 of the 520 px.
    exchange.add("txt_2", labelled(font, Canvas(520, 40), "每次选饵得1张优惠券，优惠券可兑换修炼卷轴", 24, LIGHT));
    report.write(exchange, root / "ui2" / "ui2_kaorou_duihuan");
}

}  // namespace

// Every activity writes its own atlases, so a new one needs its function called here to be part of
// the pack.
void addChanceTrainingAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources";
    stakes(report, root, font);
    treasureLand(report, root, font);
    cultivation(report, root, font);
    prayer(report, root, font);
    fishing(report, root, font);
}

}  // namespace respack
