/*
 * Pairs a crew member with the experience gained, in a table shared by all the entries of
 * MissionRes::expGains.
 */
#include "client/net/data/quest/RoleExpGain.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& RoleExpGain::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RoleExpGain, role),
        RECORD_FIELD(RoleExpGain, exp),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
