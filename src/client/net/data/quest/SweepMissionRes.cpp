/*
 * Lists the quick battle's fields in a table built once; the data nests two levels down, from
 * gains to MissionRes and from there to RoleExpGain.
 */
#include "client/net/data/quest/SweepMissionRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& SweepMissionRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(SweepMissionRes, chapter), RECORD_FIELD(SweepMissionRes, mission),
        RECORD_FIELD(SweepMissionRes, cd),      RECORD_FIELD(SweepMissionRes, challenge),
        RECORD_FIELD(SweepMissionRes, gains),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
