/*
 * Lists a tier's five fields. With tasknum 5, complete 3 leaves 2 missing; at complete 6 missing
 * is -1, and claimable holds while fetched is 0.
 */
#include "client/net/data/huodong/cz/InvPrizeItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& InvPrizeItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(InvPrizeItem, tasknum),  RECORD_FIELD(InvPrizeItem, tasklevel),
        RECORD_FIELD(InvPrizeItem, complete), RECORD_FIELD(InvPrizeItem, fetched),
        RECORD_FIELD(InvPrizeItem, prizes),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
