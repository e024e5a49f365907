/*
 * Lists the fields of the bonus offer. canBuy() needs only starsRemain: with 15 anchors left,
 * offers 0 and 1 can be bought, while offer 2 at 30 cannot.
 */
#include "client/net/data/battle/BattleNodeBuff.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattleNodeBuff::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BattleNodeBuff, gates),       RECORD_FIELD(BattleNodeBuff, currStars),
        RECORD_FIELD(BattleNodeBuff, starsRemain), RECORD_FIELD(BattleNodeBuff, hp),
        RECORD_FIELD(BattleNodeBuff, mp),          RECORD_FIELD(BattleNodeBuff, atk),
        RECORD_FIELD(BattleNodeBuff, def),         RECORD_FIELD(BattleNodeBuff, buff),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
