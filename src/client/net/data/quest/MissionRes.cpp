/*
 * Lists the gains of one fight in a shared static table; expGains is a list whose RoleExpGain
 * elements have a table of their own.
 */
#include "client/net/data/quest/MissionRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& MissionRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(MissionRes, weiwang),  RECORD_FIELD(MissionRes, yinbi),    RECORD_FIELD(MissionRes, itemid),
        RECORD_FIELD(MissionRes, quantity), RECORD_FIELD(MissionRes, expGains),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
