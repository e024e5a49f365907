/*
 * Draws the atlases of the login pages as plain framed boxes with a word on them. Each page has a
 * function that returns its list of Region values; write() turns every entry into a canvas through
 * draw(), adds it to a new AtlasBuilder under its name and passes the result to the ArtReport.
 * addLoginArt() runs the pages one after another with one shared LabelFont and hands that font to
 * checkGlyphs once all the drawing is done.
 */
#include "LoginArt.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AtlasBuilder.h"
#include "Canvas.h"
#include "PlaceholderArt.h"

namespace respack {

namespace {

// The top byte is the opacity, ff being solid. draw() compares a region's fill with LIGHT, SAND
// and GOLD to choose the text colour, so a new pale fill that carries words has to join that test.
constexpr std::uint32_t SEA = 0xff1d4e6b;
constexpr std::uint32_t DEEP = 0xff12324a;
constexpr std::uint32_t SAND = 0xffe8cf94;
constexpr std::uint32_t WOOD = 0xff6b4424;
constexpr std::uint32_t GOLD = 0xffeea03e;
constexpr std::uint32_t LIGHT = 0xffede4d1;
constexpr std::uint32_t PAPER = 0xfff4e6c8;
constexpr std::uint32_t RED = 0xffb03a2e;
constexpr std::uint32_t GREEN = 0xff3c8c3c;
constexpr std::uint32_t INK = 0xff2a1a0c;

// One region: a framed box with its name (or a caption) written across it.
struct Region {
    // The page lists fill these fields by position, so a new field belongs at the end with a
    // default, as captionLeft has.
    std::string name;
    int width;
    int height;
    std::uint32_t fill;
    std::uint32_t border;
    std::string caption;  // empty: the region's name
    // The caption in the left half, where a value written over the right of it leaves room.
    bool captionLeft = false;
};

// A 48 x 32 tag gets a border of 2 and text of size 16; a 180 x 72 button gets a border of 4 and
// text of size 28, because half its height, 36, is over the limit.
Canvas draw(const LabelFont& font, const Region& r) {
    Canvas c(r.width, r.height, r.fill);
    const int thickness = r.width < 60 || r.height < 40 ? 2 : 4;
    c.frame(0, 0, r.width, r.height, thickness, r.border);
    // Only a truly empty caption falls back to the name. The page lists pass a single space where
    // a box must stay without words.
    const std::string& text = r.caption.empty() ? r.name : r.caption;
    const float size = float(std::min(r.height / 2, 28));
    // Dark ink goes on the three pale fills tested here, light text on all others. PAPER is not
    // among them: its regions below all have a blank caption.
    font.drawCentred(c, text, 0, 0, r.captionLeft ? r.width / 2 : r.width, r.height, size,
                     r.fill == LIGHT || r.fill == SAND || r.fill == GOLD ? INK : LIGHT);
    return c;
}

// A background: sea bands under a sky, with the atlas name in the middle.
// No label: a page's texts lie over its background and must not meet another text.
Canvas background() {
    Canvas c(320, 480, SEA);
    c.fill(0, 0, 320, 150, 0xff3f7fa3);
    // Six bands 45 apart, the first at y 190 and the last at 415, which ends at 421 and so stays
    // inside the canvas.
    for (int i = 0; i < 6; ++i) c.fill(0, 190 + i * 45, 320, 6, DEEP);
    return c;
}

// A pair of button skins, up and down.
void buttonPair(std::vector<Region>& regions, const std::string& up, const std::string& down, int w, int h,
                std::uint32_t fill, const std::string& caption) {
    // Both states share size and caption, so a press changes only the colours. The fill applies to
    // the up state alone; the down state is DEEP with a gold border for every pair.
    regions.push_back({up, w, h, fill, LIGHT, caption});
    regions.push_back({down, w, h, DEEP, GOLD, caption});
}

void write(ArtReport& report, const std::filesystem::path& packRoot, const LabelFont& font, const std::string& name,
           const std::vector<Region>& regions, bool withBackground = true) {
    AtlasBuilder atlas;
    // The background takes the fixed name "bg", so a list written with it must not hold a region
    // of that name.
    if (withBackground) atlas.add("bg", background());
    for (const Region& r : regions) atlas.add(r.name, draw(font, r));
    const std::filesystem::path base = packRoot / "resources" / "ui" / name;
    report.write(atlas, base);
}

std::vector<Region> loginScreen() {
    std::vector<Region> r{{"logo", 400, 160, WOOD, GOLD, "logo"},
                          {"inputSkin", 400, 64, LIGHT, WOOD, " "},
                          {"switchBtn", 160, 56, WOOD, GOLD, "switchBtn"}};
    buttonPair(r, "denglu_upSkin", "denglu_downSkin", 180, 72, GREEN, "登录");
    buttonPair(r, "zhuce_upSkin", "zhuce_downSkin", 180, 72, WOOD, "注册");
    buttonPair(r, "tijiao_upSkin", "tijiao_downSkin", 180, 72, GREEN, "提交");
    buttonPair(r, "fanhui_upSkin", "fanhui_downSkin", 180, 72, WOOD, "返回");
    return r;
}

std::vector<Region> serverList() {
    std::vector<Region> r{{"border", 588, 628, PAPER, WOOD, " "},
                          {"text_denglu", 200, 40, SAND, WOOD, "最近登录"},
                          {"text_all", 200, 40, SAND, WOOD, "全部服务器"},
                          {"xin", 48, 32, GREEN, LIGHT, "新"},
                          {"baoman", 48, 32, RED, LIGHT, "满"},
                          {"tuijian", 48, 32, GOLD, LIGHT, "荐"},
                          {"weihu", 48, 32, 0xff707070, LIGHT, "修"}};
    buttonPair(r, "chanel_upSkin", "chanel_downSkin", 250, 80, SAND, " ");
    return r;
}

std::vector<Region> accountForms() {
    std::vector<Region> r{{"titleSkin", 640, 80, WOOD, GOLD, " "},
                          {"text_denglu", 120, 40, WOOD, GOLD, "登录"},
                          {"text_chuangjian", 120, 40, WOOD, GOLD, "创建"},
                          {"text_xiugai", 160, 40, WOOD, GOLD, "修改密码"},
                          {"titleImg", 300, 30, SAND, WOOD, " "},
                          {"text_create", 300, 30, SAND, WOOD, " "},
                          {"contentSkin1", 300, 200, PAPER, WOOD, " "},
                          {"contentSkin2", 300, 260, PAPER, WOOD, " "},
                          {"bg2", 580, 560, PAPER, WOOD, " "},
                          {"underline", 500, 4, WOOD, WOOD, " "},
                          {"inputSkin", 400, 56, LIGHT, WOOD, " "}};
    buttonPair(r, "btn1_upSkin", "btn1_downSkin", 130, 48, GREEN, " ");
    buttonPair(r, "btn2_upSKin", "btn2_downSKin", 130, 48, WOOD, " ");
    buttonPair(r, "btn3_upSkin", "btn3_downSkin", 130, 48, RED, " ");
    buttonPair(r, "btn_upSkin", "btn_downSkin", 100, 56, WOOD, "返回");
    // Each entry yields two regions: "denglu" gives "denglu_up" and "denglu_down", in the colours
    // buttonPair gives a GREEN button.
    for (const auto& [icon, caption] : std::vector<std::pair<std::string, std::string>>{
             {"denglu", "登录"}, {"cancel", "取消"}, {"chuangjian", "创建"}, {"xiugai", "修改"}, {"zhuche", "注册"}}) {
        r.push_back({icon + "_up", 110, 44, GREEN, LIGHT, caption});
        r.push_back({icon + "_down", 110, 44, DEEP, GOLD, caption});
    }
    return r;
}

std::vector<Region> leadChoice() {
    std::vector<Region> r;
    const char* names[] = {"炼金师", "舞者", "造船师"};
    // i counts from 1 because it goes into the region names, hence names[i - 1]: i = 1 gives
    // "player_1", "player_1_name" and "player_1_name_d", the last two with the first word of
    // names. Another lead needs both a new word and a higher limit.
    for (int i = 1; i <= 3; ++i) {
        const std::string portrait = "player_" + std::to_string(i);
        r.push_back({portrait, 240, 300, SEA, GOLD, portrait});
        r.push_back({portrait + "_name", 200, 50, WOOD, LIGHT, names[i - 1]});
        r.push_back({portrait + "_name_d", 200, 50, GOLD, LIGHT, names[i - 1]});
    }
    // The game's words for the four values; each value is written right-aligned over its box.
    for (const auto& [stat, word] : std::vector<std::pair<std::string, std::string>>{
             {"hp", "生命"}, {"mp", "气力"}, {"atk", "攻击力"}, {"def", "防御"}})
        r.push_back({stat + "_bg", 150, 40, DEEP, GOLD, word, true});
    // The skins are blank because the word has regions of its own, txt_ok and txt_ok_down, filled
    // to match: RED up, DEEP down.
    buttonPair(r, "btn_skin", "btn_skin_down", 160, 60, RED, " ");
    r.push_back({"txt_ok", 100, 40, RED, LIGHT, "确定"});
    r.push_back({"txt_ok_down", 100, 40, DEEP, GOLD, "确定"});
    return r;
}

std::vector<Region> crewName() {
    std::vector<Region> r{{"text_chuangjianduiwu", 240, 50, WOOD, GOLD, "创建队伍"},
                          {"inputSkin", 400, 56, LIGHT, WOOD, " "},
                          {"text_ok", 100, 40, RED, LIGHT, "确定"},
                          {"text_ok_down", 100, 40, DEEP, GOLD, "确定"}};
    buttonPair(r, "btn_upSkin", "btn_downSkin", 100, 56, WOOD, "随机");
    buttonPair(r, "btn_red_big", "btn_red_big_down", 200, 70, RED, " ");
    return r;
}

}  // namespace

void addLoginArt(ArtReport& report, const std::filesystem::path& packRoot, const std::string& fontFile) {
    LabelFont font(fontFile);
    write(report, packRoot, font, "ui_login2", loginScreen());
    // The false leaves "bg" out of this atlas, as for ui_create below; the other three have one.
    write(report, packRoot, font, "ui_chanel", serverList(), false);
    write(report, packRoot, font, "ui_register", accountForms());
    write(report, packRoot, font, "ui_selectPlayer", leadChoice());
    write(report, packRoot, font, "ui_create", crewName(), false);
    report.checkGlyphs(font);
}

}  // namespace respack
