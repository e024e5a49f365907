/*
 * Lays out one help topic on a row whose height is settled before its text is known, so the
 * paragraph is shortened to the row and not the row stretched to the paragraph. The constructor
 * makes the background and the texts and files them into two layers, which lets the page treat the
 * layers separately. The topics themselves come from a fixed table.
 */
#include "client/ui/displays/setting/HelpItemRender.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/ui/GameUI.h"
#include "client/ui/kit/LayerParts.h"
#include "client/ui/kit/Styles.h"
#include "engine/ui/Utf8.h"

namespace client::ui::displays::setting {

namespace {

constexpr const char* ROW_BG = "listBg_none";
// The name and the paragraph go this far in from the row's sides and top, a gap apart.
constexpr float MARGIN = 30;
constexpr float TOP = 10;
constexpr float GAP = 10;

// A paragraph longer than its box ends with "…" on the last line that fits, so no line is cut
// through the middle.
void cutToFit(engine::display::TextField& field) {
    const int lines = field.numLines();
    // A single line is kept even if the box is lower than it; the test also keeps a count of 0 out
    // of the division below.
    if (lines <= 1) return;
    const float lineHeight = field.textBounds().height / float(lines);
    // The small addition absorbs rounding in the measured heights: a box of 99 with lines of 25
    // gives 3.96, which would drop to 3 lines but now counts as 4. At least one line is always
    // allowed.
    const int room = std::max(1, int(field.boxHeight() / lineHeight + 0.05f));
    if (lines <= room) return;
    // Cut as whole code points: a Chinese character takes three bytes in UTF-8, and dropping
    // single bytes would leave a broken one at the end.
    std::u32string text = engine::ui::decodeUtf8(field.text());
    while (!text.empty() && field.numLines() > room) {
        text.pop_back();
        // The mark is added to the shortened copy and not to the field's own text, so it never
        // piles up. Setting the text on each turn lets numLines() measure the mark along with the
        // rest.
        field.setText(engine::ui::encodeUtf8(text) + "…");
    }
}

}  // namespace

HelpItemRender::HelpItemRender(const Record& record, const Atlas&) {
    const kit::Builder stage(*this, GameUI::atlas_icon2(), _subscriptions);
    const kit::Builder::Size rowBg = stage.regionSize(ROW_BG);
    // If the atlas gives no height for the background picture, the row falls back to 160.
    const kit::Size size{stage.width() - 50, rowBg.height > 0 ? rowBg.height : 160};
    kit::LayerParts parts(*this, GameUI::atlas_icon2(), _subscriptions, size);
    parts->skin(kit::picture(ROW_BG), parts->fill());
    // Filed before the texts are made, so that the background alone goes into this layer; the
    // texts follow in the last call.
    parts.file(LAYER_BG);

    kit::TextStyle name{.size = float(FontSize::NORMAL()), .wordWrap = false, .markup = false};
    kit::TextStyle paragraph{.size = float(FontSize::LITTLE_SMALL()), .color = CONTENT_COLOR, .markup = false};
    const float nameHeight = kit::styles::lineHeight(name);
    const kit::Box text = parts->fill({.top = TOP, .right = MARGIN, .bottom = TOP, .left = MARGIN});
    auto& title = parts->text(record.name, {text.x, text.y, text.width, nameHeight}, name);
    // The paragraph gets what is left under the name and the gap; its height is held at 0 or more
    // below, for a row too low for both.
    const kit::Box below = kit::inset(text, {.top = nameHeight + GAP});
    auto& content =
        parts->text(record.content, {below.x, below.y, below.width, std::max(0.0f, below.height)}, paragraph);
    // The row never grows: what does not fit is cut off.
    cutToFit(content);
    title.setTouchable(false);
    content.setTouchable(false);
    _title = &title;
    _content = &content;
    parts.file(LAYER_TEXT);
}

HelpItemRender::~HelpItemRender() = default;

const std::vector<HelpItemRender::Record>& HelpItemRender::GetHelpItemDatas() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. HelpPage adds its rows in this order.
    static const std::vector<Record> records = {
        {"战船等级", "战船等级决定船员和装备能达到的最高等级：船员与装备的等级上限都是战船等级的3倍。"},
        {"船队威望", "威望提升战船等级。在冒险中取胜、与其他战船交战都能获得威望。"},
        {"银币", "最基本的货币，主要用来强化装备。"},
        {"元宝", "通过充值或参加部分活动获得，可用来招募高级船员、购买特殊道具。"},
        {"体力", "冒险时消耗体力，每半小时恢复1点。"},
        {"精力", "与其他战船交战时消耗精力，每半小时恢复1点。"},
        {"VIP", "VIP共13级，充值即可提升，各级特权可在商城的充值页查看。"},
        {"船员等级", "船员等级越高，血、攻、防、气等属性越高，实力越强。"},
        {"船员经验", "船员在冒险和战斗中获得经验，经验满后升级。"},
        {"船员品质", "船员分S、A、B、C四种品质，S品质最强。"},
        {"船员灵魂", "集齐灵魂即可招募对应船员，每名船员只能招募一个；品质越高，所需灵魂越多。"},
        {"血", "船员的生命值，降到0时船员倒下。"},
        {"攻", "船员的攻击力，决定造成的伤害。"},
        {"防", "船员的防御力，减少受到的伤害。"},
        {"气", "气提升技能造成的伤害。"},
        {"義", "船员与其他船员、装备或技能之间的羁绊；一同上阵时提升基础属性。"},
        {"装备", "每名船员可穿戴武器、防具、饰品各一件，分别对应攻、防、血，装备分四种品质。"},
        {"技能", "技能分四种品质。每名船员有一个天赋技能，另可学习两个技能。"},
        {"回合单挑", "战斗的前两个阶段：每名船员与一名敌人单挑，没有对手则轮空；5回合未分胜负则该阶段结束。"},
        {"气力比拼", "战斗的第三阶段：双方剩余船员先比拼气，再比拼血，互相抵消，先耗尽的一方失败。"},
        {"市集", "在市集中可以招募船员、购买特殊道具。"},
        {"冒险", "冒险中会遇到各种事件和一波波敌人；次数用完后可花费元宝购买更多次数。"},
        {"竞技", "在竞技场与其他玩家比拼，按排名领取奖励。"},
        {"活动-掠夺技能", "从活动页进入掠夺技能，每次战斗消耗1点精力，胜利后有机会获得技能碎片。"},
    };
    return records;
}

}  // namespace client::ui::displays::setting
