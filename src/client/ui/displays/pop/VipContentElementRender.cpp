/*
 * Turns one VIP level's table row into a heading and a list of privilege texts, and draws them
 * into a box supplied by the caller. The index counts from 0 while the shown level counts from 1.
 * Heights are fixed per index and not measured, so the number of texts and the height have to be
 * kept in step by hand.
 */
#include "client/ui/displays/pop/VipContentElementRender.h"

#include "client/FontSize.h"
#include "client/common/dat/rows/VipRow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

namespace {

// The first line starts 10 under the heading, which is 40 high.
constexpr float FIRST_LINE = 50;
constexpr float LINE_STEP = 35;

}  // namespace

// Numbers are part of the texts, so a level may show 1, 2 and 6. The bounds are exclusive: 5 arena
// entries add no line, 6 do. The last line belongs to index 2, VIP3, alone.
std::vector<std::string> VipContentElementRender::lines(const common::dat::VipRow& row, int index) {
    const std::string n = std::to_string(index + 1);
    std::vector<std::string> out = {"1.可以购买VIP" + n + "礼包",
                                    "2.强化可出现暴击，随机提高装备等级2-" + std::to_string(row.strength) + "级"};
    if (row.arenaEnter > 5) out.push_back("3.每日初始竞技次数" + std::to_string(row.arenaEnter) + "次");
    if (row.buyTili > 0) out.push_back("4.每日体力可以使用回复次数" + std::to_string(row.buyTili) + "次");
    if (row.followsLimit > 9) out.push_back("5.最多可关注" + std::to_string(row.followsLimit) + "人");
    if (row.questReset != 0) out.push_back("6.精英、BOSS关卡可用元宝清除战斗次数");
    if (row.friendsLimit > 50) out.push_back("7.好友上限增加到" + std::to_string(row.friendsLimit) + "人");
    if (row.zhidianExtra > 0)
        out.push_back("8.船员受到指点后，最多有" + std::to_string(row.zhidianExtra) + "个船员获得额外经验");
    if (row.xuyuanLimit > 0) out.push_back("9.每日可以使用船精灵祈祷次数" + std::to_string(row.xuyuanLimit) + "次");
    if (index == 2) out.push_back("10.可以消除速战CD（速战无法获得高人指点）");
    return out;
}

// A block of 400 holds exactly the ten possible lines, 50 + 10 * 35; 200 holds four and 300 seven.
float VipContentElementRender::renderHeight(int index) { return index == 0 ? 200 : index == 1 ? 300 : 400; }

void VipContentElementRender::fill(const kit::Builder& block, const common::dat::VipRow& row, int index) {
    kit::TextStyle heading = kit::styles::windowCentred();
    heading.bold = true;
    heading.size = float(FontSize::H2());
    block.text("VIP" + std::to_string(index + 1), {0, 0, block.width(), 40}, heading);
    float y = FIRST_LINE;
    for (const std::string& line : lines(row, index)) {
        kit::TextStyle style = kit::styles::rowText();
        style.bold = true;
        block.text(line, {50, y, block.width() - 60, LINE_STEP}, style);
        y += LINE_STEP;
    }
}

}  // namespace client::ui::displays::pop
