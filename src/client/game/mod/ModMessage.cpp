#include "client/game/mod/ModMessage.h"

#include "client/game/dataCenter/DataCenter.h"
#include "client/game/mod/ModSupport.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/components/Loading.h"

namespace client::game::mod {

using net::data::message::MessageChat;

void ModMessage::onMessagePubNotice(std::shared_ptr<MessageChat> data) {
    support::trace("onMessagePubNotice", *data);
    if (const auto& marquee = support::data().hooks.onMessagePubNotice) marquee(data);
    if (data->err == 1) ui::components::Loading::hideLoading();
}

void ModMessage::onMessageChat(std::shared_ptr<MessageChat> data) {
    support::trace("onMessageChat", *data);
    support::skipped("onMessageChat", "chat manager");
}

void ModMessage::onMessageFamilyChat(std::shared_ptr<MessageChat> data) {
    support::trace("onMessageFamilyChat", *data);
    support::skipped("onMessageFamilyChat", "chat manager");
}

void ModMessage::onMessageHint(std::shared_ptr<MessageChat> data) {
    support::trace("onMessageHint", *data);
    support::notice(data->message);
    if (data->err == 1) ui::components::Loading::hideLoading();
}

void ModMessage::onUpdateMessageItem(std::shared_ptr<net::data::message::MessageChatItem>) {
    support::skipped("onUpdateMessageItem", "chat manager");
}

}  // namespace client::game::mod
