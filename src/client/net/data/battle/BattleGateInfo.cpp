/*
 * Lists the fields of the pre-gate state. canSkip() works on two of them with integer division: a
 * historyStars of 53 gives 53 / 9 = 5, so with 4 gates passed the fifth may be skipped, with 5
 * passed the sixth may not.
 */
#include "client/net/data/battle/BattleGateInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattleGateInfo::fields() const {
    // A function-local static: built on the first call, then shared by all instances.
    static const FieldTable TABLE{
        RECORD_FIELD(BattleGateInfo, enter),        RECORD_FIELD(BattleGateInfo, maxGates),
        RECORD_FIELD(BattleGateInfo, maxStars),     RECORD_FIELD(BattleGateInfo, currGates),
        RECORD_FIELD(BattleGateInfo, currStars),    RECORD_FIELD(BattleGateInfo, starsRemain),
        RECORD_FIELD(BattleGateInfo, historyStars), RECORD_FIELD(BattleGateInfo, hp),
        RECORD_FIELD(BattleGateInfo, mp),           RECORD_FIELD(BattleGateInfo, atk),
        RECORD_FIELD(BattleGateInfo, def),          RECORD_FIELD(BattleGateInfo, npclist),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
