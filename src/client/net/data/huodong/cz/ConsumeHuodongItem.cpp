/*
 * Lists a tier's threshold, claim state and prizes. With amount 100 and fetched 0, claimable is
 * true for a spend of 100 and false for 99.
 */
#include "client/net/data/huodong/cz/ConsumeHuodongItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& ConsumeHuodongItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ConsumeHuodongItem, amount),
        RECORD_FIELD(ConsumeHuodongItem, fetched),
        RECORD_FIELD(ConsumeHuodongItem, prizes),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
