/*
 * Lists the invitation code and the prize tiers; each tier is an InvPrizeItem that works out its
 * own claimable state.
 */
#include "client/net/data/huodong/cz/InvPrizeQueryRes.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& InvPrizeQueryRes::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(InvPrizeQueryRes, invid),
        RECORD_FIELD(InvPrizeQueryRes, nodes),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
