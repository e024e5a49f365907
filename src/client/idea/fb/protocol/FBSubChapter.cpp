/*
 * Supplies the field table of the middle level of a dungeon reply, where missions is itself an
 * array of FBSubMission records.
 */
#include "client/idea/fb/protocol/FBSubChapter.h"

#include "client/net/data/RecordField.h"

namespace client::idea::fb::protocol {

const ::client::net::data::FieldTable& FBSubChapter::fields() const {
    static const ::client::net::data::FieldTable TABLE{
        RECORD_FIELD(FBSubChapter, chapter),
        RECORD_FIELD(FBSubChapter, missions),
    };
    return TABLE;
}

}  // namespace client::idea::fb::protocol
