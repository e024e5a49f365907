/*
 * Lists a member's role and rounds in a table that is built once and shared by all objects of the
 * class.
 */
#include "client/net/data/fight/FightReportMember.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

const FieldTable& FightReportMember::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FightReportMember, role),
        RECORD_FIELD(FightReportMember, rounds),
    };
    return TABLE;
}

}  // namespace client::net::data::fight
