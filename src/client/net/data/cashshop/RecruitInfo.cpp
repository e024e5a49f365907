/*
 * Lists the five int fields of one recruit kind, covering its free allowance, cooldown and price;
 * RecruitInfoRes holds one such record per cell.
 */
#include "client/net/data/cashshop/RecruitInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::cashshop {

const FieldTable& RecruitInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RecruitInfo, cooldown_sec), RECORD_FIELD(RecruitInfo, free_count),
        RECORD_FIELD(RecruitInfo, free_limit),   RECORD_FIELD(RecruitInfo, yuanbao),
        RECORD_FIELD(RecruitInfo, first_cash),
    };
    return TABLE;
}

}  // namespace client::net::data::cashshop
