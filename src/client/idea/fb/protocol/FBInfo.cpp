/*
 * Supplies the field table of one dungeon's entry in the list; FBData holds these entries in fbs,
 * and every instance returns the same table.
 */
#include "client/idea/fb/protocol/FBInfo.h"

#include "client/net/data/RecordField.h"

namespace client::idea::fb::protocol {

const ::client::net::data::FieldTable& FBInfo::fields() const {
    static const ::client::net::data::FieldTable TABLE{
        RECORD_FIELD(FBInfo, id), RECORD_FIELD(FBInfo, free), RECORD_FIELD(FBInfo, reTimes),
        RECORD_FIELD(FBInfo, a),  RECORD_FIELD(FBInfo, re),
    };
    return TABLE;
}

}  // namespace client::idea::fb::protocol
