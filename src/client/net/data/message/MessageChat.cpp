/*
 * Gives the field table of a chat line. It also has a row for connected, the mark set on the
 * client side, next to the fields that describe the message.
 */
#include "client/net/data/message/MessageChat.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::message {

const FieldTable& MessageChat::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MessageChat, position),  RECORD_FIELD(MessageChat, name), RECORD_FIELD(MessageChat, vip),
        RECORD_FIELD(MessageChat, message),   RECORD_FIELD(MessageChat, err),  RECORD_FIELD(MessageChat, rightNow),
        RECORD_FIELD(MessageChat, connected),
    };
    return TABLE;
}

}  // namespace client::net::data::message
