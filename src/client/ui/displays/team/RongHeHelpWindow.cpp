/*
 * Supplies the shared help window with a fixed title and one text joined from numbered points.
 */
#include "client/ui/displays/team/RongHeHelpWindow.h"

namespace client::ui::displays::team {

// helpText runs before the base class exists, so it must stay static.
RongHeHelpWindow::RongHeHelpWindow(bool showCloseBtn, bool) : KLHelpWindow({TITLE, helpText()}, showCloseBtn) {}

RongHeHelpWindow::~RongHeHelpWindow() = default;

std::string RongHeHelpWindow::helpText() {
    static constexpr const char* POINTS[] = {
        "1、进修时，如果有多个船员，只能选择一名船员作为继承者。新船员将继承该船员的全部经验，培养属性和进阶次数。",
        "2、系统将会默认选择当前背包里面最低级别的装备、技能作为进修材料。",
        "3、进修在材料齐全的情况下按钮会高亮显示，消耗掉集齐的材料后将会获得全新的船员。",
        "4、进修之后的新船员初始属性和成长属性，均比消耗掉的船员高。",
        "5、进修操作流程：选择需要进修的船员→选择传承者→点击进修→确认进修。",
    };
    std::string text = "\n\n";
    // Five points take four separators; none follows the last.
    for (std::size_t i = 0; i < std::size(POINTS); ++i) {
        if (i > 0) text += "\n\n";
        text += POINTS[i];
    }
    return text;
}

}  // namespace client::ui::displays::team
