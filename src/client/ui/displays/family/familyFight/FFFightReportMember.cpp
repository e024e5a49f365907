/*
 * Describes the fields role and rounds in one static table for all members.
 */
#include "client/ui/displays/family/familyFight/FFFightReportMember.h"

#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightReportMember::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightReportMember, role),
        RECORD_FIELD(FFFightReportMember, rounds),
    };
    // Later calls return the same table.
    return TABLE;
}

}  // namespace client::ui::displays::family::familyFight
