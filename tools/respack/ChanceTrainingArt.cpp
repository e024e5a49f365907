#include "ChanceTrainingArt.h"

#include <string>

#include "ArtParts.h"

namespace respack {

namespace {

constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t PRESSED = 0xff7a2a20;

using art::boxed;
using art::labelled;

// The host of the hub's games: a framed portrait with his name.
Canvas host(const LabelFont& font, const std::string& name) {
    Canvas portrait = boxed(160, 200, 0xff7a4a2a, GOLD, 4);
    portrait.fill(40, 30, 80, 90, 0xfff0d0b0);
    return labelled(font, std::move(portrait), name, 26, GOLD);
}

void stakes(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder cell;
    Canvas bg = boxed(600, 680, 0xff2a3a5a, GOLD, 6);
    bg.fill(16, 16, 568, 60, 0xff3a4a70);
    cell.add("bg", std::move(bg));
    cell.add("btn_1_up", labelled(font, Canvas(110, 44, 0), "出拳", 28));
    cell.add("btn_1_down", labelled(font, Canvas(110, 44, 0), "出拳", 28, GOLD));
    cell.add("icon_corner_source", labelled(font, boxed(34, 34, 0xff3060a0, LIGHT, 2), "押", 20));
    cell.add("icon_corner_target", labelled(font, boxed(34, 34, RED, LIGHT, 2), "赢", 20));
    cell.add("vip4", labelled(font, boxed(70, 36, 0xffc08020, LIGHT, 2), "VIP4", 22));
    report.write(cell, root / "ui" / "ui_caiquan");

    AtlasBuilder pop;
    pop.add("npc", host(font, "拳王老汤"));
    pop.add("text_skin", boxed(300, 160, PAPER, WOOD, 3));
    for (const auto& [name, text] :
         {std::pair{"rock", "石头"}, std::pair{"scissors", "剪刀"}, std::pair{"paper", "布"}}) {
        pop.add(std::string("btn_") + name + "_up", labelled(font, boxed(130, 130, RED, LIGHT, 4), text, 34));
        pop.add(std::string("btn_") + name + "_down",
                labelled(font, boxed(130, 130, PRESSED, GOLD, 4), text, 34, GOLD));
    }
    report.write(pop, root / "ui" / "ui_caiquan_pop");
}

void treasureLand(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder cell;
    Canvas bg = boxed(600, 680, 0xff4a3a22, GOLD, 6);
    bg.fill(16, 16, 568, 60, 0xff6a5030);
    cell.add("huodong_bg", std::move(bg));
    // The prize panel: a title band, the tier buttons, then two rows of four squares 120 apart
    // from 25, 105.
    Canvas panel = boxed(520, 335, 0xff2a2218, GOLD, 4);
    panel.fill(10, 10, 500, 30, 0xff3a3020);
    cell.add("huodong_item_bg", std::move(panel));
    for (const auto& [name, text] :
         {std::pair{"zhenpin", "珍品"}, std::pair{"jipin", "极品"}, std::pair{"juepin", "绝品"}}) {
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
    prize.add("npc", host(font, "考古学家"));
    prize.add("text_skin", boxed(300, 160, PAPER, WOOD, 3));
    report.write(prize, root / "ui2" / "ui2_kaogu_result");
}

}  // namespace

void addChanceTrainingAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources";
    stakes(report, root, font);
    treasureLand(report, root, font);
}

}  // namespace respack
