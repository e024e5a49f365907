/*
 * Draws the player's own guild as one tall list row whose height depends on how many members took
 * part. fill walks down the cell with a running y, one LINE per row of content, and heightOf works
 * out the room for it in advance. The two are separate calculations, so a row added to fill needs
 * a matching change in FIXED_LINES.
 */
#include "client/ui/displays/family/chuangguan/FamilyZhanKuangCell2.h"

#include "client/Lang.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Cell.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/IconLabel.h"
#include "client/ui/kit/Styles.h"
#include "client/ui/kit/TextCut.h"

namespace client::ui::displays::family::chuangguan {

namespace {

constexpr int FIXED_LINES = 6;
constexpr std::uint32_t TEXT = 0x402A10;

}  // namespace

// Type 1 is yesterday; any other value gives the text for today.
std::string FamilyZhanKuangCell2::passedOf(int round, int type) {
    if (type == 1) return Lang::substitute("联盟昨日闯过：{0}关", {round});
    return "联盟今日闯过：" + std::to_string(round) + "关";
}

// With 3 joiners this is 40 * (6 + 3) + 20 = 380. fill starts at 10 and uses 5 rows before the
// members, so its last member row ends at 330.
float FamilyZhanKuangCell2::heightOf(const net::data::banghui::BangWarInfo& info) {
    return LINE * float(FIXED_LINES + info.joiners.value().size()) + 20;
}

void FamilyZhanKuangCell2::fill(kit::Cell& cell, const net::data::banghui::BangWarInfo& info, int round, int type) {
    const kit::TextStyle text = kit::styles::rowText();
    float y = 10;
    // Writes a full-width text at the current y and then moves y down. The rows drawn without it
    // have to advance y themselves.
    const auto line = [&](const std::string& content) {
        cell.text(content, kit::area().across(20).top(y).height(LINE - 4), text);
        y += LINE;
    };
    line(passedOf(round, type));
    line(Lang::substitute("联盟历史最高记录：{0}关", {info.historyRound}));
    line("联盟参战令使用情况：");
    const std::pair<const char*, int> tokens[] = {
        {"hp_white", info.hp}, {"attack_white", info.atk}, {"define_white", info.def}, {"mp_white", info.mp}};
    // The four tokens share one row at x 20, 150, 280 and 410: each is 120 wide with a gap of 10.
    float x = 20;
    for (const auto& [icon, value] : tokens) {
        cell.add(kit::iconLabel({.width = 120, .icon = icon, .text = std::to_string(value), .colour = TEXT}),
                 kit::at(x, y));
        x += 130;
    }
    y += LINE;
    line("参与成员：");
    kit::TextStyle name = text;
    name.markup = false;
    name.wordWrap = false;
    for (const auto& joiner : info.joiners.value()) {
        cell.text(kit::firstCharacters(joiner.name.value_or(std::string()), NAME_CHARS),
                  kit::area(200, LINE - 4).left(20).top(y), name);
        cell.add(kit::iconLabel({.width = 100, .icon = "level", .text = std::to_string(joiner.level), .colour = TEXT}),
                 kit::at(230, y));
        cell.text("使用", kit::area(60, LINE - 4).left(340).top(y), text);
        cell.add(kit::iconLabel({.width = 100, .icon = "ling", .text = std::to_string(joiner.ling), .colour = TEXT}),
                 kit::at(400, y));
        y += LINE;
    }
}

}  // namespace client::ui::displays::family::chuangguan
