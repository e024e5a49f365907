/*
 * Sends chat requests and sorts incoming chat lines among four listener methods. A packet under
 * ACT_CHAT goes through handleChat, which decodes it and picks the method by its position, while a
 * chat item goes to its one method by a plain route.
 */
#include "client/net/client/handlers/MessageProcessor.h"

#include "client/net/client/ModuleCodes.h"
#include "client/net/client/handlers/HandlerSupport.h"
#include "client/net/client/listeners/IMessageListener.h"
#include "client/net/data/message/MessageChat.h"
#include "client/net/data/message/MessageChatItem.h"

namespace client::net::client::handlers {

MessageProcessor::MessageProcessor() : AbstractProcessor(ModuleCodes::MOD_MESSAGE) {}

void MessageProcessor::onInit() {
    registerAction(ACT_CHAT, &MessageProcessor::handleChat);
    ROUTE(ACT_CHAT_ITEM, listener, onUpdateMessageItem);
}

void MessageProcessor::requestChat(const std::string& message) { sendRequest(ACT_CHAT, {{"message", message}}); }

void MessageProcessor::requestChatItem() { sendRequest(ACT_CHAT_ITEM, Json::object()); }

void MessageProcessor::handleChat(int, const Json& data) {
    auto record = decode<data::message::MessageChat>(data);
    // One check serves all four methods below, so its label reads onMessageChat even for a notice
    // or a hint. With no listener set the decoded line is dropped.
    if (!listenerSet(listener, "onMessageChat")) return;
    // The line's position says what kind of line it is; any other position is dropped.
    switch (record->position) {
        // Position 1 ends here and position 3 in onMessageFamilyChat, while 0 or 5 matches no
        // case. The position is read before the record is moved away.
        case MESSAGE_POS__PUB_NOTICE:
            listener->onMessagePubNotice(std::move(record));
            break;
        case MESSAGE_POS__CHAT:
            listener->onMessageChat(std::move(record));
            break;
        case MESSAGE_POS__CHAT_FAMILY:
            listener->onMessageFamilyChat(std::move(record));
            break;
        case MESSAGE_POS__HINT:
            listener->onMessageHint(std::move(record));
            break;
        default:
            break;
    }
}

}  // namespace client::net::client::handlers
