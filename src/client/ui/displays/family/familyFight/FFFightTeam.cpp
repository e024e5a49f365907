/*
 * Lists a team's six fields, members included, in a table built on the first call; the reference
 * it returns stays valid because the table is static.
 */
#include "client/ui/displays/family/familyFight/FFFightTeam.h"

#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightTeam::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightTeam, teamid), RECORD_FIELD(FFFightTeam, serverId), RECORD_FIELD(FFFightTeam, playerId),
        RECORD_FIELD(FFFightTeam, qishi),  RECORD_FIELD(FFFightTeam, name),     RECORD_FIELD(FFFightTeam, members),
    };
    return TABLE;
}

}  // namespace client::ui::displays::family::familyFight
