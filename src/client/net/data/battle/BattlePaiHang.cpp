/*
 * Lists the fields of one ranking: three plain numbers about the line-up size and the player, then
 * the BattleRecord rows under paihang.
 */
#include "client/net/data/battle/BattlePaiHang.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattlePaiHang::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(BattlePaiHang, players),
        RECORD_FIELD(BattlePaiHang, oldPaihang),
        RECORD_FIELD(BattlePaiHang, newPaihang),
        RECORD_FIELD(BattlePaiHang, paihang),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
