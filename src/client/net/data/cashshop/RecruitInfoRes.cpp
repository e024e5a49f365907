/*
 * Lists the three nested recruit records. cell() returns pointers into this object, so they must
 * not be used after it is gone.
 */
#include "client/net/data/cashshop/RecruitInfoRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::cashshop {

const FieldTable& RecruitInfoRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RecruitInfoRes, t1),
        RECORD_FIELD(RecruitInfoRes, t2),
        RECORD_FIELD(RecruitInfoRes, t3),
    };
    return TABLE;
}

}  // namespace client::net::data::cashshop
