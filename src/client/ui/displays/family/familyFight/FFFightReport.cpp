/*
 * Describes the report's fields in one table, built on the first call of fields() and shared by
 * all reports.
 */
#include "client/ui/displays/family/familyFight/FFFightReport.h"

#include "client/net/data/RecordField.h"

namespace client::ui::displays::family::familyFight {

const FieldTable& FFFightReport::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FFFightReport, type),   RECORD_FIELD(FFFightReport, star),   RECORD_FIELD(FFFightReport, rounds),
        RECORD_FIELD(FFFightReport, result), RECORD_FIELD(FFFightReport, reward), RECORD_FIELD(FFFightReport, expGains),
        RECORD_FIELD(FFFightReport, extra),
    };
    // The reference stays valid after the call because the table is static.
    return TABLE;
}

}  // namespace client::ui::displays::family::familyFight
