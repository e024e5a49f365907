/*
 * Supplies the field table of the chat item count; later calls return the same table without
 * building it again.
 */
#include "client/net/data/message/MessageChatItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::message {

const FieldTable& MessageChatItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MessageChatItem, itemid),
        RECORD_FIELD(MessageChatItem, quantity),
    };
    return TABLE;
}

}  // namespace client::net::data::message
