#pragma once

#include "client/net/client/listeners/IMessageListener.h"
#include "engine/core/Trackable.h"

namespace client::game::mod {

// Listener of the message module: public notices, world and guild chat, hint lines and the
// chat item. Holds no state.
class ModMessage : public engine::core::Trackable, public net::client::listeners::IMessageListener {
public:
    void onMessageChat(std::shared_ptr<net::data::message::MessageChat> data) override;
    void onMessageHint(std::shared_ptr<net::data::message::MessageChat> data) override;
    void onMessagePubNotice(std::shared_ptr<net::data::message::MessageChat> data) override;
    void onUpdateMessageItem(std::shared_ptr<net::data::message::MessageChatItem> data) override;
    void onMessageFamilyChat(std::shared_ptr<net::data::message::MessageChat> data) override;
};

}  // namespace client::game::mod
