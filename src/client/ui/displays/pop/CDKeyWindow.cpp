/*
 * Supplies the gift-code wording to the shared code-input window and sends each code given to use
 * on to the VIP data as a redemption request.
 */
#include "client/ui/displays/pop/CDKeyWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/VipDataManager.h"

namespace client::ui::displays::pop {

CDKeyWindow::CDKeyWindow()
    : CodeInputWindow({"兑换礼包", "请输入兑换码：", "输入兑换码不能为空!", "兑换码长度过长!"}) {}

void CDKeyWindow::use(const std::string& code) { croe::GameHandle::getInstance().data().vipData->requestCDKey(code); }

}  // namespace client::ui::displays::pop
