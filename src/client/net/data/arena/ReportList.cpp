/*
 * Exposes the reports array as the record's one table entry, built on first use.
 */
#include "client/net/data/arena/ReportList.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::arena {

const FieldTable& ReportList::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ReportList, reports),
    };
    return TABLE;
}

}  // namespace client::net::data::arena
