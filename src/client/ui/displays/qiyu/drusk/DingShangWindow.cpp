#include "client/ui/displays/qiyu/drusk/DingShangWindow.h"

#include <algorithm>

#include "client/FontSize.h"
#include "client/Lang.h"
#include "client/common/dat/rows/TuoguanRow.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::qiyu::drusk {

std::string DingShangWindow::rules(int cost) {
    const std::string gold = std::to_string(cost);
    std::string text = Lang::substitute(Lang::DRUSKCELL_AUTO_NOTICE, {gold, gold});
    // The text fields draw no tab: each item's tab after its number becomes a space.
    std::replace(text.begin(), text.end(), '\t', ' ');
    return text;
}

DingShangWindow::DingShangWindow(bool showCloseBtn, int type, std::function<void()> onOk)
    : KLPopupWindow(showCloseBtn), _type(type), _onOk(std::move(onOk)) {
    setDesignHeight(HEIGHT);
}

DingShangWindow::~DingShangWindow() = default;

void DingShangWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, contentBox());
    const auto row = common::dat::row(common::dat::WORLD_BOSS_SHEET, common::dat::TUOGUAN_KEY);
    // The rules inside the inner panel, under the title.
    const kit::Builder inner(*this, _atlas, _subscriptions, panelBox());
    // The paragraph and the six points fill the panel in the small size.
    kit::TextStyle body = kit::styles::windowBody();
    body.size = static_cast<float>(FontSize::LITTLE_SMALL());
    inner.text(rules(row ? row->cost : 0), kit::area().across(16).top(4).bottom(10), body);
    auto buttons = panel.row(kit::bottomCentre(0, -50), 40);
    if (_type == 0) _close = &buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    if (_type != 2) _ok = &buttons.button(kit::looks::redBig("text_ok"), [this] { onOk(); });
}

void DingShangWindow::onOk() {
    const std::function<void()> ok = _onOk;
    closeWindow();
    if (ok) ok();
}

}  // namespace client::ui::displays::qiyu::drusk
