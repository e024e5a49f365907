/*
 * Lists the fields of the blood-battle page. A paihang of 20 is still shown as a number, 21 is
 * not; an enter of 3 leaves no run.
 */
#include "client/net/data/battle/BattleOpenInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattleOpenInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BattleOpenInfo, enter),
        RECORD_FIELD(BattleOpenInfo, gates),
        RECORD_FIELD(BattleOpenInfo, stars),
        RECORD_FIELD(BattleOpenInfo, paihang),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
