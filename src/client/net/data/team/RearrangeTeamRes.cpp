/*
 * Provides a field table whose one entry, role_list, holds raw Json elements instead of typed
 * records.
 */
#include "client/net/data/team/RearrangeTeamRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::team {

const FieldTable& RearrangeTeamRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(RearrangeTeamRes, role_list),
    };
    return TABLE;
}

}  // namespace client::net::data::team
