/*
 * Lists the fields of a recruit's outcome. role may be absent, but bonus is a plain member, so its
 * hasRoll() tells whether there is a prize to show.
 */
#include "client/net/data/cashshop/RecruitRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::cashshop {

const FieldTable& RecruitRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RecruitRes, item_id), RECORD_FIELD(RecruitRes, is_soul), RECORD_FIELD(RecruitRes, item_count),
        RECORD_FIELD(RecruitRes, role),    RECORD_FIELD(RecruitRes, bonus),
    };
    return TABLE;
}

}  // namespace client::net::data::cashshop
