/*
 * Offers two recharges side by side, the tier the player tapped and the richest one, to show what
 * more the larger brings. The constructor settles both entries, configUI writes their prices on
 * the buttons, and choose sends the picked one through _road, which closes the window by a
 * callback.
 */
#include "client/ui/displays/pop/FirstChongZhiMoreWindow.h"

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/components/KLCommonUI.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

// The front of chongzhiObjectArr is taken as the richest tier, so this relies on that array being
// sorted richest first. With no tiers the tapped entry stands for both. The body reads _tapped,
// since the parameter has been moved from.
FirstChongZhiMoreWindow::FirstChongZhiMoreWindow(Entry tapped) : KLPopupWindow(true), _tapped(std::move(tapped)) {
    const auto& tiers = croe::GameHandle::getInstance().data().vipData->chongzhiObjectArr;
    _richest = tiers.empty() ? _tapped : tiers.front();
}

FirstChongZhiMoreWindow::~FirstChongZhiMoreWindow() = default;

// The tier's gold counts twice and the bonus once: 1000 gold with a bonus of 50 is announced as
// 2050. A null entry gives an empty line.
std::string FirstChongZhiMoreWindow::offerLine(const Entry& richest) {
    if (!richest) return {};
    return "充" + std::to_string(richest->value) + "，您将获得" +
           std::to_string(richest->yuanbao * 2 + richest->zengsong) + "元宝";
}

void FirstChongZhiMoreWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, contentBox());
    auto column = panel.column(kit::topCentre(0, 110), 15).align(engine::ui::Align::Center);
    column.text(TEXT, {panel.width() - 40, 40}, kit::styles::windowCentred());
    column.add(components::KLCommonUI::getYuanBaoCell());
    kit::TextStyle caption = kit::styles::windowCentred();
    caption.markup = false;
    column.text(GlobalVars::sFirstCashMultiple(), {panel.width() - 40, 36}, caption);
    column.text(offerLine(_richest), {panel.width() - 40, 40}, kit::styles::windowCentred());
    auto buttons = panel.row(kit::bottomCentre(0, -60), 40);
    // A null entry still gets its button, captioned with 0, and choose ignores a tap on it.
    _tappedButton = &buttons.button(kit::looks::redCaption("充" + std::to_string(_tapped ? _tapped->value : 0)),
                                    [this] { choose(false); });
    _richestButton = &buttons.button(kit::looks::redCaption("充" + std::to_string(_richest ? _richest->value : 0)),
                                     [this] { choose(true); });
}

void FirstChongZhiMoreWindow::choose(bool richest) {
    const Entry& tier = richest ? _richest : _tapped;
    if (!tier) return;
    // The window stays open until the road calls back, and since _road is its member, the road
    // lives as long as the window does.
    _road.pay(tier->value, tier->zengsong, [this] { closeWindow(); });
}

}  // namespace client::ui::displays::pop
