/*
 * Provides the field table of a line-up member: two integers, the nested role, and the lists of
 * skills, equipment, shells and bonds.
 */
#include "client/net/data/team/TeamMember.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::team {

const FieldTable& TeamMember::fields() const {
    // Static lifetime keeps the returned reference valid after the call.
    static const FieldTable TABLE{
        RECORD_FIELD(TeamMember, teamMember), RECORD_FIELD(TeamMember, total_shenjia),
        RECORD_FIELD(TeamMember, role),       RECORD_FIELD(TeamMember, skills),
        RECORD_FIELD(TeamMember, equips),     RECORD_FIELD(TeamMember, spirits),
        RECORD_FIELD(TeamMember, combines),
    };
    return TABLE;
}

}  // namespace client::net::data::team
