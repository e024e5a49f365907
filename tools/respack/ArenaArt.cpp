#include "ArenaArt.h"
#include "ArtParts.h"

#include <utility>

namespace respack {

namespace {

// The yellow buttons: a deep amber, on which their light captions read.
constexpr std::uint32_t AMBER = 0xff8c6414;
constexpr std::uint32_t AMBER_DOWN = 0xff6a4a0c;
constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t GREY = 0xff8a8a8a;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t PRESSED = 0xff7a2a20;
constexpr std::uint32_t BROWN = 0xff8a5a30;
constexpr std::uint32_t BLUE = 0xff2f5f8f;

using art::boxed;
using art::labelled;
using art::put;

// A text picture laid on a button: transparent, only the words.
Canvas caption(const LabelFont& font, const std::string& text, std::uint32_t colour = LIGHT, int w = 100) {
    return labelled(font, Canvas(w, 36, 0x00000000), text, 26, colour);
}

// A caption in its up, down and (with `disabled`) disabled colours.
void captions(AtlasBuilder& atlas, const LabelFont& font, const std::string& base, const std::string& text,
              bool disabled = false) {
    atlas.add(base + "_up", caption(font, text));
    atlas.add(base + "_down", caption(font, text, GOLD));
    if (disabled) atlas.add(base + "_disabled", caption(font, text, GREY));
}

void pkAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    captions(atlas, font, "text_pk", "挑战");
    // The beat-back button shows its "_down" caption at rest and its "_up" one while pressed:
    // both light, on the amber and the brown skin.
    atlas.add("text_fanji_up", caption(font, "反击"));
    atlas.add("text_fanji_down", caption(font, "反击"));
    captions(atlas, font, "text_zhenrong", "阵容");
    atlas.add("text_refresh_up", labelled(font, boxed(100, 50, BROWN, GOLD), "刷新", 26));
    atlas.add("text_refresh_down", labelled(font, boxed(100, 50, WOOD, GOLD), "刷新", 26));
    atlas.add("btn_jili_click", labelled(font, boxed(120, 56, RED, GOLD), "激励", 28));
    atlas.add("btn_jili_clicked", labelled(font, boxed(120, 56, PRESSED, GOLD), "激励", 28));
    atlas.add("btn_guanzhan_click", boxed(90, 90, BLUE, GOLD, 4));
    atlas.add("btn_guanzhan_clicked", boxed(90, 90, 0xff1f3f5f, GOLD, 4));
    atlas.add("btn_guanzhan_up", caption(font, "观战", LIGHT, 80));
    atlas.add("btn_guanzhan_down", caption(font, "观战", GOLD, 80));
    atlas.add("btn_jili_up", caption(font, "激励"));
    atlas.add("btn_jili_down", caption(font, "激励", GOLD));
    atlas.add("btn_gaojijili_up", caption(font, "高级激励", LIGHT, 120));
    atlas.add("btn_gaojijili_down", caption(font, "高级激励", GOLD, 120));
    atlas.add("rank_bg", boxed(70, 60, BROWN, GOLD, 3));
    atlas.add("my_rank_bg", boxed(70, 60, RED, GOLD, 3));
    atlas.add("vs", labelled(font, Canvas(60, 50, 0x00000000), "VS", 34, RED));
    atlas.add("win", labelled(font, boxed(40, 30, 0xff2f8f3f, LIGHT, 2), "胜", 22));
    // The strip under the tip and the status line: a middle tone, on which both the light
    // texts and the status line's black figures read.
    atlas.add("tipSkin", boxed(560, 100, 0xff7a6a58, GOLD, 2));
    report.write(atlas, root / "ui_pk");
}

void prizeAtlas(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("descBg", boxed(600, 100, PAPER, WOOD, 4));
    // Prize rows on paper: their dark names and red point costs read alike.
    atlas.add("listBg_none", boxed(600, 112, 0xfffaf3e0, WOOD, 4));
    atlas.add("text_refresh_up", labelled(font, boxed(100, 50, BROWN, GOLD), "刷新", 26));
    atlas.add("text_refresh_down", labelled(font, boxed(100, 50, WOOD, GOLD), "刷新", 26));
    captions(atlas, font, "text_receive", "领取", true);
    captions(atlas, font, "text_duihuan", "兑换", true);
    report.write(atlas, root / "ui_pkprize");
}

}  // namespace

void addArenaRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    if (atlasName == "ui_icon") {
        put(atlas, "btn_red", boxed(120, 56, RED, LIGHT));
        put(atlas, "btn_red_down", boxed(120, 56, PRESSED, LIGHT));
        put(atlas, "btn_yellow", boxed(120, 56, AMBER, LIGHT));
        put(atlas, "btn_yellow_down", boxed(120, 56, AMBER_DOWN, LIGHT));
        put(atlas, "btn_zhong", boxed(120, 56, BROWN, GOLD));
        put(atlas, "btn_zhong_down", boxed(120, 56, WOOD, GOLD));
        put(atlas, "btn_disabled", boxed(120, 56, GREY, LIGHT));
        put(atlas, "icon_mp", labelled(font, boxed(30, 30, WOOD, GOLD, 2), "魔", 22));
    }
    if (atlasName == "ui_icon2") {
        put(atlas, "shadow", art::listShade());
        put(atlas, "numBg", boxed(180, 44, 0xff2a2018, WOOD, 2));
    }
}

void addArenaAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    const std::filesystem::path root = packRoot / "resources" / "ui";
    pkAtlas(report, root, font);
    prizeAtlas(report, root, font);
}

}  // namespace respack
