#include "BloodBattleArt.h"

#include <string>

#include "ArtParts.h"

namespace respack {

namespace {

constexpr std::uint32_t BLOOD = 0xff5a1414;
constexpr std::uint32_t DUSK = 0xff2a0e12;
constexpr std::uint32_t SEA = 0xff123048;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t PRESSED = 0xff7a2a20;
constexpr std::uint32_t CLEAR = 0x00000000;

using art::boxed;
using art::labelled;
using art::put;

// A caption picture over a shared button skin: plain and pressed.
void caption(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down,
             const std::string& text, int w = 130, int h = 44) {
    atlas.add(up, labelled(font, Canvas(w, h, CLEAR), text, 28));
    atlas.add(down, labelled(font, Canvas(w, h, CLEAR), text, 28, GOLD));
}

// A button of its own: face and pressed.
void button(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down,
            const std::string& text, int w, int h) {
    atlas.add(up, labelled(font, boxed(w, h, RED, LIGHT), text, 28));
    atlas.add(down, labelled(font, boxed(w, h, PRESSED, GOLD), text, 28, GOLD));
}

// The blood sea at dusk: a red sky over dark water, two hulls locked in battle. The views scale
// it to the hub's page height and lay their parts over it from 130 of its pixels below its top;
// drawn taller than the page and wider than the stage at that scale, it leaves the gate's and
// the node buffs' cards with their buttons room between the plates above and the info box, and
// the box the stage's width less 50.
Canvas battleSea(int w, int h) {
    Canvas bg = boxed(w, h, DUSK, GOLD, 6);
    bg.fill(6, 6, w - 12, h / 3, BLOOD);
    bg.fill(6, h * 3 / 5, w - 12, h * 2 / 5 - 6, SEA);
    bg.fill(w / 2 - 200, h * 3 / 5 - 70, 160, 70, WOOD);
    bg.fill(w / 2 + 40, h * 3 / 5 - 70, 160, 70, WOOD);
    bg.fill(w / 2 - 130, h * 3 / 5 - 190, 12, 120, WOOD);
    bg.fill(w / 2 + 110, h * 3 / 5 - 190, 12, 120, WOOD);
    return bg;
}

void cellAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", battleSea(880, 960));
    button(atlas, font, "btn_rank_upskin", "btn_rank_downskin", "排行", 110, 56);
    const std::pair<const char*, const char*> attributes[] = {
        {"big_xue", "血"}, {"big_gong", "攻"}, {"big_cha", "气"}, {"big_fang", "防"}};
    const std::uint32_t colours[] = {0xffd03030, 0xffe08020, 0xff30a0d0, 0xff6080a0};
    int i = 0;
    for (const auto& [name, text] : attributes)
        atlas.add(name, labelled(font, boxed(80, 80, colours[i++], GOLD, 4), text, 44));
    report.write(atlas, root / "ui" / "ui_xuezhan");
}

void indexAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("text_juezhandaodi", labelled(font, boxed(260, 90, RED, GOLD, 5), "血战到底", 40));
    atlas.add("text_juezhandaodi2", labelled(font, boxed(260, 90, PRESSED, GOLD, 5), "血战到底", 40, GOLD));
    report.write(atlas, root / "ui" / "ui_xuezhan_index");
}

void headStartAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("tipTitle", labelled(font, boxed(360, 60, WOOD, GOLD, 4), "选择提前加成属性", 32, GOLD));
    const char* const words[] = {"生命", "攻击", "防御", "气力"};
    for (int n = 1; n <= 4; ++n) {
        const std::string base = "prop" + std::to_string(n);
        atlas.add(base + "_skin", labelled(font, Canvas(90, 90, CLEAR), words[n - 1], 30));
        atlas.add(base + "_downSkin", labelled(font, Canvas(90, 90, CLEAR), words[n - 1], 30, GOLD));
    }
    report.write(atlas, root / "ui" / "ui_xuezhan_prop");
}

void gateAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    caption(atlas, font, "btn_juezhan_upskin", "btn_juezhan_downskin", "决战");
    caption(atlas, font, "btn_xuanzhe_upskin", "btn_xuanzhe_downskin", "选择");
    atlas.add("btn_xuanzhe_disabledskin", labelled(font, Canvas(130, 44, CLEAR), "选择", 28, 0xffc8c8c8));
    // A low heading: the offer cards and their buttons stand between it and the info box.
    atlas.add("strong", labelled(font, boxed(300, 36, WOOD, GOLD, 3), "船员临时加强", 24, GOLD));
    // Goes in the info box where the other views have the ranking button.
    button(atlas, font, "btn_jixu_upskin", "btn_jixu_downskin", "继续血战", 150, 50);
    report.write(atlas, root / "ui" / "ui_xuezhan_prop2");
}

void prizeAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    caption(atlas, font, "text_lingqujiangli1", "text_lingqujiangli2", "领取奖励");
    caption(atlas, font, "text_jixuxuezhan1", "text_jixuxuezhan2", "继续血战");
    report.write(atlas, root / "ui" / "ui_xuezhan_prize");
}

void rankAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    for (int size = 5; size <= 8; ++size) {
        const std::string face = "dui_" + std::to_string(size);
        const std::string text = std::to_string(size) + "人队";
        atlas.add(face, labelled(font, boxed(106, 46, WOOD, GOLD, 3), text, 24));
        atlas.add(face + "_down", labelled(font, boxed(106, 46, RED, GOLD, 3), text, 24, GOLD));
    }
    atlas.add("tiaowen", boxed(560, 140, 0xffe8d8b0, WOOD, 3));
    atlas.add("rankBg", boxed(70, 70, 0xffb07830, GOLD, 4));
    atlas.add("btn_upSkin", boxed(110, 50, RED, LIGHT));
    atlas.add("btn_downSkin", boxed(110, 50, PRESSED, GOLD));
    caption(atlas, font, "btn_upIcon", "btn_downIcon", "阵容", 90, 36);
    report.write(atlas, root / "ui" / "ui_xuezhan_rank");
}

}  // namespace

void addBloodBattleAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources";
    cellAtlas(report, root, font);
    indexAtlas(report, root, font);
    headStartAtlas(report, root, font);
    gateAtlas(report, root, font);
    prizeAtlas(report, root, font);
    rankAtlas(report, root, font);
}

void addBloodBattleRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon2") put(atlas, "teamBg", boxed(160, 278, 0xff3a2a1e, GOLD, 4));
    if (atlasName == "ui_icon") {
        put(atlas, "vs_small", labelled(font, Canvas(40, 30, CLEAR), "VS", 22, GOLD));
        put(atlas, "icon_anchor", labelled(font, boxed(28, 28, SEA, GOLD, 2), "锚", 18, GOLD));
    }
    if (atlasName == "ui_popupwindow") {
        put(atlas, "text_lingqu", labelled(font, Canvas(120, 44, CLEAR), "领取", 32));
        put(atlas, "text_lingqu_down", labelled(font, Canvas(120, 44, CLEAR), "领取", 32, GOLD));
    }
}

}  // namespace respack
