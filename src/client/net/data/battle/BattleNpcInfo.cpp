/*
 * Lists the four int fields of one opponent; BattleGateInfo carries a list of these records in
 * npclist.
 */
#include "client/net/data/battle/BattleNpcInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattleNpcInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BattleNpcInfo, role_id),
        RECORD_FIELD(BattleNpcInfo, vs0),
        RECORD_FIELD(BattleNpcInfo, vs1),
        RECORD_FIELD(BattleNpcInfo, star),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
