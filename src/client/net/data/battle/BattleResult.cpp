/*
 * Lists the two int fields that sum up a finished run, its gates and its anchors.
 */
#include "client/net/data/battle/BattleResult.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattleResult::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BattleResult, gate),
        RECORD_FIELD(BattleResult, star),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
