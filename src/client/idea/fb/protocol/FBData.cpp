/*
 * Names the members of the dungeon list record in one static table, built on the first call and
 * shared by all instances.
 */
#include "client/idea/fb/protocol/FBData.h"

#include "client/net/data/RecordField.h"

namespace client::idea::fb::protocol {

const ::client::net::data::FieldTable& FBData::fields() const {
    static const ::client::net::data::FieldTable TABLE{
        RECORD_FIELD(FBData, count),
        RECORD_FIELD(FBData, fbs),
    };
    return TABLE;
}

}  // namespace client::idea::fb::protocol
