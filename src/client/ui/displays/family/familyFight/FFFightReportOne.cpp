/*
 * Lists the five fields of a replay action in a table that is built on the first call and then
 * shared by all instances.
 */
#include "client/ui/displays/family/familyFight/FFFightReportOne.h"

#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightReportOne::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightReportOne, fromTeam), RECORD_FIELD(FFFightReportOne, fromPos),
        RECORD_FIELD(FFFightReportOne, skill),    RECORD_FIELD(FFFightReportOne, toTeam),
        RECORD_FIELD(FFFightReportOne, toList),
    };
    return TABLE;
}

}  // namespace client::ui::displays::family::familyFight
