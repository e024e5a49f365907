/*
 * Lists the seven fields of one ranking row; BattlePaiHang keeps these rows in its paihang list.
 */
#include "client/net/data/battle/BattleRecord.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattleRecord::fields() const {
    // name is the only String here; the other six are ints that start at 0.
    static const FieldTable TABLE{
        RECORD_FIELD(BattleRecord, serverid), RECORD_FIELD(BattleRecord, playerid),
        RECORD_FIELD(BattleRecord, level),    RECORD_FIELD(BattleRecord, gates),
        RECORD_FIELD(BattleRecord, stars),    RECORD_FIELD(BattleRecord, paihangCount),
        RECORD_FIELD(BattleRecord, name),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
