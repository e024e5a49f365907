/*
 * Lists a ranked player's name, vip and spending. There is no rank field, so the order exists only
 * in ConsumeRankList::players.
 */
#include "client/net/data/huodong/cz/ConsumeRankItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::huodong::cz {

const FieldTable& ConsumeRankItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ConsumeRankItem, name),
        RECORD_FIELD(ConsumeRankItem, vip),
        RECORD_FIELD(ConsumeRankItem, consume),
    };
    return TABLE;
}

}  // namespace client::net::data::huodong::cz
