#pragma once

#include <memory>

namespace client::net::data::message {
class MessageChat;
class MessageChatItem;
}  // namespace client::net::data::message

namespace client::net::client::listeners {

// The replies of module 10. Records are fresh per packet; a listener may keep them.
class IMessageListener {
public:
    virtual ~IMessageListener() = default;
    // World chat line (action 0, position 2).
    virtual void onMessageChat(std::shared_ptr<data::message::MessageChat> data) = 0;
    // Hint to show as a notice (action 0, position 4).
    virtual void onMessageHint(std::shared_ptr<data::message::MessageChat> data) = 0;
    // Public notice (action 0, position 1).
    virtual void onMessagePubNotice(std::shared_ptr<data::message::MessageChat> data) = 0;
    // Chat items owned (action 1).
    virtual void onUpdateMessageItem(std::shared_ptr<data::message::MessageChatItem> data) = 0;
    // Guild chat line (action 0, position 3).
    virtual void onMessageFamilyChat(std::shared_ptr<data::message::MessageChat> data) = 0;
};

}  // namespace client::net::client::listeners
