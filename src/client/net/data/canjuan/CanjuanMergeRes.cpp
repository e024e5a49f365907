/*
 * Describes a merge result, whose one field names the skill and carries no new count.
 */
#include "client/net/data/canjuan/CanjuanMergeRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::canjuan {

const FieldTable& CanjuanMergeRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(CanjuanMergeRes, skill_id),
    };
    return TABLE;
}

}  // namespace client::net::data::canjuan
