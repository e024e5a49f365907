/*
 * Tells the player what is lacking and offers a way to get it, with the text and the target page
 * both chosen from _kind. The constructor puts the window in the return queue and dispose takes it
 * out again, with _queued recording the membership. Both buttons and returnToLastPnl end in
 * closeWindow.
 */
#include "client/ui/displays/qiyu/caiquan/CaiQuanFailedTipWindow.h"

#include "client/ui/GameUI.h"
#include "client/ui/common/ReturnPanelHandler.h"
#include "client/ui/data/KLUiType.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::qiyu::caiquan {

CaiQuanFailedTipWindow::CaiQuanFailedTipWindow(std::string kind) : KLPopupWindow(true), _kind(std::move(kind)) {
    setDesignHeight(HEIGHT);
    common::ReturnPanelHandler::inst().addToQueue(*this);
    _queued = true;
}

CaiQuanFailedTipWindow::~CaiQuanFailedTipWindow() = default;

// The comparison is by content, and a kind other than "item" leads to the store page.
std::string CaiQuanFailedTipWindow::targetPage() const {
    return _kind == ITEM ? data::KLUiType::WAR_PAGE : data::KLUiType::STORE_PAGE;
}

void CaiQuanFailedTipWindow::configUI() {
    const bool item = _kind == ITEM;
    setTitle(item ? ITEM_TITLE : YUANBAO_TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, panelBox());
    panel.text(item ? ITEM_TEXT : YUANBAO_TEXT, panel.fill({.top = 15, .right = 20, .bottom = 15, .left = 20}),
               kit::styles::windowBody());
    const kit::Builder frame(*this, _atlas, _subscriptions, contentBox());
    auto buttons = frame.row(kit::bottomCentre(0, -70), 60);
    buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    buttons.button(kit::looks::redBig("text_lilian"), [this] { onAction(); });
}

void CaiQuanFailedTipWindow::onAction() {
    // Worked out before closing, so that nothing of the window is read for the page change.
    // Without a GameUI the window just closes.
    const std::string page = targetPage();
    closeWindow();
    if (GameUI* ui = GameUI::current()) ui->swapPage(page);
}

void CaiQuanFailedTipWindow::returnToLastPnl() { closeWindow(); }

void CaiQuanFailedTipWindow::dispose() {
    if (disposed()) return;
    if (_queued) common::ReturnPanelHandler::inst().removeFromQueue(*this);
    _queued = false;
    KLPopupWindow::dispose();
}

}  // namespace client::ui::displays::qiyu::caiquan
