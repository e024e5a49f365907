/*
 * Builds the outcome window of one game of stakes and keeps it in the return-panel queue while it
 * is open. configUI enters the queue, then stacks the host's speech, the result line and the OK
 * button; the amounts come from the pair and the outcome held by the shared model, not from the
 * constructor. OK and the back key both end in closeWindow, and dispose takes the window out of
 * the queue again.
 */
#include "client/ui/displays/qiyu/caiquan/CaiQuanResultWindow.h"

#include "client/net/data/huodong/CaiQuanPairData.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/data/CaiQuanDataManager.h"
#include "client/ui/displays/qiyu/HubParts.h"
#include "client/ui/displays/qiyu/caiquan/CaiQuanItem.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"
#include "engine/display/TextField.h"

namespace client::ui::displays::qiyu::caiquan {

CaiQuanResultWindow::CaiQuanResultWindow(bool win, int poolId) : KLPopupWindow(true), _win(win), _poolId(poolId) {
    setDesignHeight(HEIGHT);
    // A taller inner panel than the frame's default: the host, the result line with its icon
    // and the OK button under it, one above the other.
    setPanelOffsetHeight(PANEL_MARGIN);
    addAtlas(ATLAS);
}

CaiQuanResultWindow::~CaiQuanResultWindow() = default;

void CaiQuanResultWindow::configUI() {
    common::ReturnPanelHandler::inst().addToQueue(*this);
    _queued = true;
    const kit::Builder panel(*this, getAtlas(ATLAS), _subscriptions, panelBox());
    const float hostHeight = parts::hostSpeech(panel, _win ? WIN_SPEECH : LOSS_SPEECH);

    const auto& model = data::caiQuanData();
    const auto* pair = model.getCachedCaiQuanData();
    // Without a cached pair the window has no result line: the caption stays empty and _icon
    // unset, but the speech and OK are still there.
    if (pair) {
        const int id = _win ? pair->toId : pair->fromId;
        // Only a win is scaled: lastResult 2 with toCount 50 shows 100, while a loss shows
        // fromCount as it is.
        const int count = _win ? model.lastResult * pair->toCount : pair->fromCount;
        _caption = CaiQuanItem::caption(id, count);
        auto line = panel.row(kit::topCentre(0, hostHeight + LINE_GAP), 12);
        line.text(_win ? WON : LOST, {100, 40}, kit::styles::windowBold());
        _icon = &line.add(CaiQuanItem::createOneItemIcon(id, _poolId));
        line.text(_caption, {200, 40}, kit::styles::windowBold());
        line.align(engine::ui::Align::Center);
    }
    // The OK caption is the shared pop-up atlas's.
    panel.withAtlas(_atlas).button(kit::looks::redBig("text_ok"), kit::bottomCentre(0, -OK_MARGIN),
                                   [this] { closeWindow(); });
}

void CaiQuanResultWindow::flattenIcon() {
    if (auto* icon = _icon.get()) icon->flatten();
}

void CaiQuanResultWindow::returnToLastPnl() { closeWindow(); }

void CaiQuanResultWindow::dispose() {
    if (disposed()) return;
    // _queued is set only in configUI, so a window disposed before that leaves the queue alone.
    if (_queued) common::ReturnPanelHandler::inst().removeFromQueue(*this);
    _queued = false;
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::caiquan
