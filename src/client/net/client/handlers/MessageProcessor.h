/*
 * Declares the processor that sends chat requests and splits incoming chat lines by position
 * before they reach the message listener.
 */
#pragma once

#include <string>
#include "client/net/client/AbstractProcessor.h"
#include "client/net/client/Link.h"

namespace client::net::client::listeners {
class IMessageListener;
}

namespace client::net::client::handlers {

// The message module (10): chat lines, public notices, hints and the chat item.
class MessageProcessor : public AbstractProcessor {
public:
    // Zero is a real action number in this module, so it cannot double as a "no action" mark.
    static constexpr int ACT_CHAT = 0;
    static constexpr int ACT_CHAT_ITEM = 1;

    MessageProcessor();

    Link<listeners::IMessageListener> listener{links_, "MessageProcessor::listener"};
    // These are values of a chat record's position, compared in handleChat. They are a separate
    // range from the action numbers above, although 1 occurs in both.
    static constexpr int MESSAGE_POS__PUB_NOTICE = 1;
    static constexpr int MESSAGE_POS__CHAT = 2;
    static constexpr int MESSAGE_POS__CHAT_FAMILY = 3;
    static constexpr int MESSAGE_POS__HINT = 4;

    void requestChat(const std::string& message);
    void requestChatItem();

protected:
    void onInit() override;

private:
    void handleChat(int actionId, const Json& data);
};

}  // namespace client::net::client::handlers
