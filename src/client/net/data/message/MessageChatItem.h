#pragma once

#include "client/net/data/RecordField.h"

namespace client::net::data::message {

// The chat item a world chat line needs (module 10, action 1).
class MessageChatItem : public ProtoObj {
public:
    RECORD(MessageChatItem);
    FIELD(int, itemid, 0);
    // How many the player owns.
    FIELD(int, quantity, 0);
};

}  // namespace client::net::data::message
