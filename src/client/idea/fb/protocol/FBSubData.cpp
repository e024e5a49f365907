/*
 * Supplies the field table of a single dungeon's reply, the outermost of three nested records:
 * this one, its chapters and their missions.
 */
#include "client/idea/fb/protocol/FBSubData.h"

#include "client/net/data/RecordField.h"

namespace client::idea::fb::protocol {

const ::client::net::data::FieldTable& FBSubData::fields() const {
    static const ::client::net::data::FieldTable TABLE{
        RECORD_FIELD(FBSubData, cd),
        RECORD_FIELD(FBSubData, id),
        RECORD_FIELD(FBSubData, chapters),
    };
    return TABLE;
}

}  // namespace client::idea::fb::protocol
