/*
 * Supplies the texts for the shared code-input window and passes an accepted code on to
 * CzylDataManager.
 */
#include "client/ui/displays/pop/InvitationCodeWindow.h"

#include "client/croe/GameHandle.h"
#include "client/game/dataCenter/DataCenter.h"
#include "client/ui/data/CzylDataManager.h"

namespace client::ui::displays::pop {

InvitationCodeWindow::InvitationCodeWindow()
    : CodeInputWindow({"邀请码", "请输入邀请您的对方邀请码：", "输入邀请码不能为空!", "邀请码长度过长!"}) {}

void InvitationCodeWindow::use(const std::string& code) {
    // No result of the request is looked at: the window closes straight after it.
    croe::GameHandle::getInstance().data().manager<data::CzylDataManager>().requestSetInvId(code);
    closeWindow();
}

}  // namespace client::ui::displays::pop
