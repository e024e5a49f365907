#pragma once

#include "client/net/data/ProtoObj.h"

namespace client::net::data::message {

// The chat item a world chat line needs (module 10, action 1).
class MessageChatItem : public ProtoObj {
public:
    int itemid = 0;
    // How many the player owns.
    int quantity = 0;

    const FieldTable& fields() const override;
};

}  // namespace client::net::data::message
