/*
 * Builds a first-recharge offer: a caption line, at most one row of the recharge list, and a close
 * and a pay button. ChongZhiPopElementRender draws the row, and a price tier's button inside it
 * goes down this window's own _road, while the pay button opens the recharge window instead. The
 * content comes from the recharge list as it stands when configUI runs.
 */
#include "client/ui/displays/pop/ChongZhiConfirmWindow.h"

#include "client/GlobalVars.h"
#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/displays/pop/ChongZhiPopElementRender.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/List.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

namespace {
using Entry = data::VipDataManager::Entry;
}  // namespace

ChongZhiConfirmWindow::ChongZhiConfirmWindow() : KLPopupWindow(true, false) {
    setDesignHeight(HEIGHT);
    addAtlas(ATLAS);
}

ChongZhiConfirmWindow::~ChongZhiConfirmWindow() = default;

void ChongZhiConfirmWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, contentBox());
    // The caption may come from the static first-recharge table: shown as text, in red.
    kit::TextStyle text = kit::styles::windowCentred();
    text.markup = false;
    auto line = panel.row(kit::topCentre(0, 90), 0);
    line.text(TEXT, {320, 40}, text);
    text.color = 0xff0000;
    line.text(GlobalVars::sFirstCashMultiple(), {180, 40}, text);
    const std::vector<Entry> list = croe::GameHandle::getInstance().data().vipData->getChonZhiList();
    // The list is made exactly one row high, so its height is asked of the entry itself: 112 for a
    // price tier, 170 for a first-recharge entry. With an empty recharge list _entry stays null
    // and the space between caption and buttons stays blank.
    if (!list.empty()) {
        _entry = list.front();
        const float height = ChongZhiPopElementRender::renderHeight(_entry);
        // A tier's button keeps a reference to _road, which is why the road is a member and not a
        // local of configUI.
        auto& rows = panel.list<Entry>(
            {0, 140, panel.width(), height}, {.rowHeight = height},
            [this](kit::Cell& cell, const Entry& row) { ChongZhiPopElementRender::fill(cell, row, _road); });
        rows.setRows({_entry});
    }
    auto buttons = panel.row(kit::bottomCentre(0, -50), 40);
    _close = &buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _pay = &buttons.button(kit::looks::redBig("text_pay"), [this] { onPay(); });
}

void ChongZhiConfirmWindow::onPay() {
    croe::GameHandle::getInstance().data().openChongZhiWindow();
    closeWindow();
}

}  // namespace client::ui::displays::pop
