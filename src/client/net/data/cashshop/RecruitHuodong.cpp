/*
 * Lists the fields of the extra prize. hasRoll() goes by items alone, as a pos of 0 is also the
 * default.
 */
#include "client/net/data/cashshop/RecruitHuodong.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::cashshop {

const FieldTable& RecruitHuodong::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RecruitHuodong, pos),
        RECORD_FIELD(RecruitHuodong, items),
    };
    return TABLE;
}

}  // namespace client::net::data::cashshop
