/*
 * Supplies the field table of a mission's state, used both for missions nested in a dungeon reply
 * and for one sent alone as a mission update.
 */
#include "client/idea/fb/protocol/FBSubMission.h"

#include "client/net/data/RecordField.h"

namespace client::idea::fb::protocol {

const ::client::net::data::FieldTable& FBSubMission::fields() const {
    static const ::client::net::data::FieldTable TABLE{
        RECORD_FIELD(FBSubMission, chapter),   RECORD_FIELD(FBSubMission, mission),
        RECORD_FIELD(FBSubMission, star),      RECORD_FIELD(FBSubMission, refreshCount),
        RECORD_FIELD(FBSubMission, challenge),
    };
    return TABLE;
}

}  // namespace client::idea::fb::protocol
