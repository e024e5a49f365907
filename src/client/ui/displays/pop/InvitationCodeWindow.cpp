#include "client/ui/displays/pop/InvitationCodeWindow.h"

#include "client/game/GameClient.h"
#include "client/net/client/KLClient.h"
#include "client/net/client/handlers/CzHuodongProcessor.h"

namespace client::ui::displays::pop {

InvitationCodeWindow::InvitationCodeWindow()
    : CodeInputWindow({"邀请码", "请输入邀请您的对方邀请码：", "输入邀请码不能为空!", "邀请码长度过长!"}) {}

void InvitationCodeWindow::use(const std::string& code) {
    if (net::client::KLClient* client = game::GameClient::inst().client()) client->modCZHuoDong().requestSetInvId(code);
    closeWindow();
}

}  // namespace client::ui::displays::pop
