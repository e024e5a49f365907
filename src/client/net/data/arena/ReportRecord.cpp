/*
 * Describes a report row: two plain ranks, the id used to ask for the stored report, and two
 * nested player records.
 */
#include "client/net/data/arena/ReportRecord.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& ReportRecord::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ReportRecord, rank1),    RECORD_FIELD(ReportRecord, rank2),
        RECORD_FIELD(ReportRecord, reportId), RECORD_FIELD(ReportRecord, challenger),
        RECORD_FIELD(ReportRecord, defender),
    };
    return TABLE;
}

}  // namespace client::net::data::arena
