/*
 * Pairs the contrib number, which tells whether the player has built today, with an array of guild
 * events.
 */
#include "client/net/data/banghui/BangContribStatus.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::banghui {

const FieldTable& BangContribStatus::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BangContribStatus, contrib),
        RECORD_FIELD(BangContribStatus, events),
    };
    return TABLE;
}

}  // namespace client::net::data::banghui
