/*
 * Lists the fields of the five-gate prize. offersPrize() compares strictly, so 30 nodeStars
 * against a maxStars of 30 offer nothing, and 31 do.
 */
#include "client/net/data/battle/BattleNodePrize.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattleNodePrize::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BattleNodePrize, gate),     RECORD_FIELD(BattleNodePrize, yinbi),
        RECORD_FIELD(BattleNodePrize, yuanbao),  RECORD_FIELD(BattleNodePrize, nodeStars),
        RECORD_FIELD(BattleNodePrize, maxStars), RECORD_FIELD(BattleNodePrize, items),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
