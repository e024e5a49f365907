/*
 * Draws the activity hub's pictures and packs them into one atlas per activity page. addHubAtlases
 * runs the page functions in turn; each fills its own builder from shared pieces such as backdrop,
 * button, stamp and gift, then writes it under "ui", "ui2" or "ui3". The pages share no state and
 * write to different folders, so their order is free. addHubRegions and addHubHeaderIcons work
 * differently: they put regions into a builder supplied by the caller and leave the writing to it.
 */
#include "HubArt.h"
#include "ArtParts.h"

#include <utility>

namespace respack {

namespace {

// Values are alpha, red, green, blue. CLEAR has zero alpha and serves as the ground for pictures
// that must show what is behind them.
constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t GREY = 0xff8a8a8a;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t PRESSED = 0xff7a2a20;
constexpr std::uint32_t GREEN = 0xff3c8c3c;
constexpr std::uint32_t SEA = 0xff1f4a6a;
constexpr std::uint32_t CLEAR = 0x00000000;

using art::boxed;
using art::labelled;
using art::put;

// A cell's backdrop: a framed board with a band across its top for the cell's title.
Canvas backdrop(std::uint32_t fill, std::uint32_t band) {
    Canvas bg = boxed(600, 680, fill, GOLD, 6);
    // The band keeps 16 px from the left, top and right edges (16 + 568 = 584 of 600), so 10 px of
    // the board's fill stays visible inside the border of 6.
    bg.fill(16, 16, 568, 60, band);
    return bg;
}

// A button's up, pressed and disabled pictures under three names.
void button(AtlasBuilder& atlas, const LabelFont& font, const std::string& up, const std::string& down,
            const std::string& disabled, const std::string& text, int w = 150, int h = 60) {
    // The up picture is drawn unconditionally, so its name must be given. An empty name for the
    // pressed or disabled state means that no such region is added.
    atlas.add(up, labelled(font, boxed(w, h, RED, LIGHT), text, 26));
    if (!down.empty()) atlas.add(down, labelled(font, boxed(w, h, PRESSED, GOLD), text, 26, GOLD));
    if (!disabled.empty()) atlas.add(disabled, labelled(font, boxed(w, h, GREY, LIGHT), text, 26));
}

// A green frame and text on a clear ground, so the board behind shows through as if it had been
// stamped. The size is fixed at 120 by 56.
Canvas stamp(const LabelFont& font, const std::string& text) {
    return labelled(font, boxed(120, 56, CLEAR, GREEN, 4), text, 24, GREEN);
}

void meal(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("dinner_bg", backdrop(0xff5a3a22, 0xff7a4a2a));
    Canvas cook = boxed(200, 300, 0xffd8b890, WOOD, 4);
    // The head is 80 px wide from x = 60, which centres it on the 200 px figure. It is filled in
    // before the canvas is moved into labelled, since the canvas must not be drawn on afterwards.
    cook.fill(60, 30, 80, 80, 0xfff0d0b0);
    atlas.add("cook_serving", labelled(font, std::move(cook), "厨师", 32, WOOD));
    // Same geometry as the serving cook in duller colours with a grey caption, so exchanging the
    // two changes the look and not the position.
    Canvas waiting = boxed(200, 300, 0xffb8a080, WOOD, 4);
    waiting.fill(60, 30, 80, 80, 0xffd0b090);
    atlas.add("cook_waiting", labelled(font, std::move(waiting), "厨师", 32, GREY));
    atlas.add("text_skin", boxed(300, 140, PAPER, WOOD, 3));
    atlas.add("dinner_cellSkin", boxed(220, 300, 0xc0302418, GOLD, 3));
    // Two easily confused keys: "timed" is the red plate that announces when the meal opens,
    // "timing" the blue one for the meal hours. Their sizes match.
    atlas.add("timed", labelled(font, boxed(300, 56, RED, GOLD, 3), "开饭时间", 28));
    atlas.add("timing", labelled(font, boxed(300, 56, SEA, GOLD, 3), "用餐时间", 28));
    // The empty second name leaves out the pressed picture, so this atlas has two regions for the
    // button.
    button(atlas, font, "dinner_btn_upSkin", "", "dinner_btn_disabledSkin", "开吃");
    report.write(atlas, root / "ui" / "ui_lamian");
}

void loginStreak(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", backdrop(0xff2a4a66, 0xff36587a));
    // The digits are states: 1 up, 2 pressed, 3 disabled. At 120 by 56 the button has exactly the
    // stamp's size, so "getted" can take its place without a shift.
    button(atlas, font, "get1", "get2", "get3", "领取", 120, 56);
    atlas.add("getted", stamp(font, "已领取"));
    report.write(atlas, root / "ui2" / "ui2_continuous_landing");
}

void guidance(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", backdrop(0xff3a3050, 0xff4a4068));
    atlas.add("text_skin", boxed(270, 150, PAPER, WOOD, 3));
    // Naming std::pair explicitly lets both literals decay to const char*, so the two entries have
    // one type although their texts differ in length. Bare braces would give the loop nothing to
    // deduce from.
    for (const auto& [name, text] : {std::pair{"btn_baixie", "拜谢"}, std::pair{"btn_doubleBaixie", "厚礼拜谢"}}) {
        atlas.add(std::string(name) + "_upSkin", labelled(font, Canvas(150, 40, CLEAR), text, 26));
        // Caption-only buttons: the pressed picture, for example "btn_baixie_downSkin", differs
        // from the up one by its gold text.
        atlas.add(std::string(name) + "_downSkin", labelled(font, Canvas(150, 40, CLEAR), text, 26, GOLD));
    }
    report.write(atlas, root / "ui2" / "ui2_zhidian");
}

void monthCard(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", backdrop(0xff4a2a4a, 0xff603860));
    atlas.add("bar_hp_bg", boxed(300, 24, 0xff202020, GOLD, 2));
    // The fill is exactly the inside of the bar's ground: 300 - 2 * 2 = 296 wide and 24 - 2 * 2 =
    // 20 high. Changing the ground's size or border means changing this as well.
    atlas.add("bar_hp_fillskin", Canvas(296, 20, 0xffe0a030));
    // The frame laid over the bar, a little higher than it.
    atlas.add("bar_hp_mask", boxed(310, 40, CLEAR, GOLD, 3));
    // Buying has no disabled picture, hence the empty name; claiming has all three states.
    button(atlas, font, "buy_up", "buy_down", "", "购买", 120, 56);
    button(atlas, font, "get_up", "get_down", "get_disabled", "领取", 120, 56);
    atlas.add("icon_1", labelled(font, boxed(90, 90, 0xffc08030, GOLD, 4), "30", 34));
    atlas.add("icon_2", labelled(font, boxed(90, 90, 0xff8060c0, GOLD, 4), "50", 34));
    report.write(atlas, root / "ui3" / "ui3_monthcard");
}

// A tier's gift, a chest that fits in the shared 100 px item frame.
Canvas gift(const LabelFont& font) { return labelled(font, boxed(80, 80, 0xffc08030, GOLD, 3), "礼", 34); }

// A tier's claim button (up, pressed, disabled) and its taken stamp.
void tierClaims(AtlasBuilder& atlas, const LabelFont& font) {
    // Both the rebate and the invitation page call this, so their atlases share the keys "get1" to
    // "get4". The taken stamp is "get4" here, while the login page calls its stamp "getted".
    button(atlas, font, "get1", "get2", "get3", "领取", 110, 50);
    atlas.add("get4", stamp(font, "已领取"));
}

void rebate(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", backdrop(0xff2a5040, 0xff386850));
    tierClaims(atlas, font);
    atlas.add("itemIcon", gift(font));
    report.write(atlas, root / "ui2" / "ui2_consume_debate");
}

void maintenance(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", backdrop(0xff243c5a, 0xff30507a));
    // The widths add up to 6 * 56 + 160 = 496, which leaves 104 px of the 600 px board for margins
    // and gaps. Widening a flag by 10 takes 60 of those.
    button(atlas, font, "btn_canbai", "btn_canbai_down", "btn_canbai_disabled", "养护", 160, 64);
    // A day done is bright, a day to come dim; six flags and the button share the bar.
    atlas.add("flag_bg", boxed(56, 80, 0xffe0a030, LIGHT, 3));
    atlas.add("flag_bg_down", boxed(56, 80, 0xff5a4a38, GOLD, 3));
    // The closing flag has the size of the other two, so it fits the same slot, but a red fill and
    // a caption set it apart.
    atlas.add("flag_bg_end", labelled(font, boxed(56, 80, RED, GOLD, 3), "宝", 30));
    report.write(atlas, root / "ui" / "ui_canbai");
}

void invitation(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", backdrop(0xff40304a, 0xff584068));
    // Six keys, "itemBg_1" to "itemBg_6", get the same chest picture. They are separate regions,
    // so one tier can be given its own look without touching the others.
    for (int i = 1; i <= 6; ++i) atlas.add("itemBg_" + std::to_string(i), gift(font));
    tierClaims(atlas, font);
    report.write(atlas, root / "ui2" / "ui2_invprize_page");
}

void levelPrizes(ArtReport& report, const std::filesystem::path& root, const LabelFont& font) {
    AtlasBuilder atlas;
    atlas.add("bg", backdrop(0xff2a4a66, 0xff36587a));
    button(atlas, font, "btn_get", "btn_get_down", "btn_get_disabled", "领取", 120, 56);
    // One colour per chest, read as CHESTS[i - 1] because the keys count from 1: "icon_1" takes
    // 0xff8a6a40 and "icon_4" takes 0xffc05040. The loop's limit of 4 must not exceed the array's
    // length.
    static constexpr std::uint32_t CHESTS[] = {0xff8a6a40, 0xffa0a0b0, 0xffe0b040, 0xffc05040};
    for (int i = 1; i <= 4; ++i)
        atlas.add("icon_" + std::to_string(i), labelled(font, boxed(80, 80, CHESTS[i - 1], GOLD, 4), "箱", 34));
    atlas.add("v1", labelled(font, boxed(60, 30, RED, GOLD, 2), "首领", 18));
    atlas.add("v2", labelled(font, boxed(60, 30, SEA, GOLD, 2), "等级", 18));
    report.write(atlas, root / "ui" / "ui_level_prize");
}

}  // namespace

void addHubRegions(const std::string& atlasName, AtlasBuilder& atlas, const LabelFont& font) {
    // The tests for the two shared atlases are independent, and another name adds nothing.
    if (atlasName == "ui_icon2") put(atlas, "countBg", boxed(400, 44, 0xc0182838, GOLD, 2));
    if (atlasName == "ui_icon") {
        put(atlas, "icon_exp", labelled(font, Canvas(60, 30, CLEAR), "经验", 22, GOLD));
        put(atlas, "icon_level", labelled(font, Canvas(60, 30, CLEAR), "等级", 22, GOLD));
    }
}

void addHubHeaderIcons(AtlasBuilder& header, const LabelFont& font) {
    static constexpr std::pair<const char*, const char*> WORDS[] = {
        {"lamian", "吃"},   {"landing", "登"},   {"consume", "返"}, {"zhaocai", "财"}, {"tanbao", "骰"},
        {"invprize", "邀"}, {"monthcard", "月"}, {"xunbao", "宝"},  {"lvprize", "级"}, {"caiquan", "拳"},
        {"xuyuan", "愿"},   {"canbai", "船"},    {"kaorou", "鱼"},  {"xiulian", "修"}, {"zhidian", "师"},
        {"drusk", "首"},    {"renzhan", "血"},   {"canjuan", "残"},
    };
    // Matched to WORDS by position alone, 18 entries in both. An entry inserted or removed in one
    // list must be changed at the same place in the other, or the later captions land on the wrong
    // icons; a word without a caption would read past the end.
    static constexpr const char* CAPTIONS[] = {"吃烤肉", "连续登录", "消费返利", "招财", "探宝", "邀请有礼",
                                               "月卡",   "寻宝",     "等级奖励", "猜拳", "许愿", "船只养护",
                                               "钓鱼",   "修炼",     "名师指点", "首领", "血战", "残卷"};
    int i = 0;
    for (const auto& [word, glyph] : WORDS) {
        const std::string base = std::string("qiyu_") + word;
        put(header, base + "_icon", labelled(font, boxed(76, 76, 0xffc08030, LIGHT, 3), glyph, 40));
        // The index advances here, once per word: the twelfth word, "canbai", reads CAPTIONS[11],
        // "船只养护". A second use of i++ in the loop would break the pairing.
        put(header, base + "_text", labelled(font, Canvas(100, 26, CLEAR), CAPTIONS[i++], 20));
    }
}

void addHubAtlases(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font) {
    // Stops at "resources" because the pages choose among "ui", "ui2" and "ui3" below it
    // themselves.
    const std::filesystem::path root = packRoot / "resources";
    meal(report, root, font);
    loginStreak(report, root, font);
    guidance(report, root, font);
    monthCard(report, root, font);
    rebate(report, root, font);
    maintenance(report, root, font);
    invitation(report, root, font);
    levelPrizes(report, root, font);
}

}  // namespace respack
