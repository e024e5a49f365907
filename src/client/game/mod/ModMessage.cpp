/*
 * Routes chat replies and chat item updates to MessageDataManager, public notices to the marquee
 * hook and hints to the notice display. Notices and hints can also end a wait: an err of 1 takes
 * the loading overlay down.
 */
#include "client/game/mod/ModMessage.h"

#include "client/game/mod/ModRow.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"
#include "client/ui/components/Loading.h"
#include "client/ui/data/MessageDataManager.h"

namespace client::game::mod {

using net::data::message::MessageChat;
using ui::data::MessageDataManager;

namespace {

void toMarquee(const std::shared_ptr<MessageChat>& data) {
    // With no marquee registered the notice is not shown, yet the err check below still runs.
    if (const auto& marquee = support::data().hooks.onMessagePubNotice) marquee(data);
    if (data->err == 1) ui::components::Loading::hideLoading();
}

void showHint(const std::shared_ptr<MessageChat>& data) {
    support::notice(data->message);
    // Other err values leave the overlay up, so a hint can appear while a request is still
    // pending.
    if (data->err == 1) ui::components::Loading::hideLoading();
}

}  // namespace

MOD_ROW(ModMessage, onMessagePubNotice, trace(), call(&toMarquee));
MOD_ROW(ModMessage, onMessageChat, trace(), manager(&MessageDataManager::onMessageChat));
MOD_ROW(ModMessage, onMessageFamilyChat, trace(), manager(&MessageDataManager::onMessageFamilyChat));
MOD_ROW(ModMessage, onMessageHint, trace(), call(&showHint));
MOD_ROW(ModMessage, onUpdateMessageItem, trace(), manager(&MessageDataManager::onUpdateMessageItem));

}  // namespace client::game::mod
