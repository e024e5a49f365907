/*
 * Puts up a notice that gold is short, with one button that just closes it and one that opens the
 * recharge window as well.
 */
#include "client/ui/displays/pop/YuanBaoNoticeWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/Stack.h"
#include "client/ui/kit/Styles.h"

namespace client::ui::displays::pop {

YuanBaoNoticeWindow::YuanBaoNoticeWindow() : KLPopupWindow(true) { setDesignHeight(HEIGHT); }

YuanBaoNoticeWindow::~YuanBaoNoticeWindow() = default;

void YuanBaoNoticeWindow::configUI() {
    setTitle(TITLE);
    const kit::Builder panel(*this, _atlas, _subscriptions, contentBox());
    // Leaves 20 clear on both sides: content 600 wide gives text 560 wide.
    panel.text(TEXT, {20, 120, panel.width() - 40, 120}, kit::styles::windowBold());
    auto buttons = panel.row(kit::bottomCentre(0, -70), 40);
    _close = &buttons.button(kit::looks::yellowBig("text_close"), [this] { closeWindow(); });
    _pay = &buttons.button(kit::looks::redBig("text_pay"), [this] { onPay(); });
}

void YuanBaoNoticeWindow::onPay() {
    // Closing comes last, so this method does nothing more once the window has begun to close.
    croe::GameHandle::getInstance().data().openChongZhiWindow();
    closeWindow();
}

}  // namespace client::ui::displays::pop
