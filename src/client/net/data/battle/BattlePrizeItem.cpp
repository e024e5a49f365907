/*
 * Lists the two fields of one prize item; BattleNodePrize holds a list of these in items.
 */
#include "client/net/data/battle/BattlePrizeItem.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattlePrizeItem::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BattlePrizeItem, itemid),
        RECORD_FIELD(BattlePrizeItem, quantity),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
