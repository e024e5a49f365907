/*
 * Provides the one-entry field table for the cleared cool-down, built once when first asked for.
 */
#include "client/net/data/quest/KillSweepCdRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::quest {

const FieldTable& KillSweepCdRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(KillSweepCdRes, cd),
    };
    return TABLE;
}

}  // namespace client::net::data::quest
