/*
 * Lists the player's own rank, spending and prize state beside the ranked players, so the own
 * values can be read without searching players.
 */
#include "client/net/data/huodong/cz/ConsumeRankList.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& ConsumeRankList::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ConsumeRankList, myrank),
        RECORD_FIELD(ConsumeRankList, myconsume),
        RECORD_FIELD(ConsumeRankList, fetched),
        RECORD_FIELD(ConsumeRankList, players),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
