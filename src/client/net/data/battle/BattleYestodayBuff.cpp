/*
 * Lists the two int fields of the advance bonus: yesterday's anchors and the percentage they give.
 */
#include "client/net/data/battle/BattleYestodayBuff.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattleYestodayBuff::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BattleYestodayBuff, yestodayStars),
        RECORD_FIELD(BattleYestodayBuff, buffValue),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
