/*
 * Lists an action's five fields, including the nested hit list toList. toTeam keeps its entry
 * although the targets are worked out from fromTeam.
 */
#include "client/net/data/fight/FightReportOne.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::fight {

const FieldTable& FightReportOne::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(FightReportOne, fromTeam), RECORD_FIELD(FightReportOne, fromPos),
        RECORD_FIELD(FightReportOne, skill),    RECORD_FIELD(FightReportOne, toTeam),
        RECORD_FIELD(FightReportOne, toList),
    };
    return TABLE;
}

}  // namespace client::net::data::fight
