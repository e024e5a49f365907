/*
 * Lists the four int fields of the rank prize, each 0 until set.
 */
#include "client/net/data/battle/BattlePaihangPrize.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::battle {

const FieldTable& BattlePaihangPrize::fields() const {
    // The table describes the class, not one object, so a single static copy serves every
    // instance.
    static const FieldTable TABLE{
        RECORD_FIELD(BattlePaihangPrize, yinbi),
        RECORD_FIELD(BattlePaihangPrize, yuanbao),
        RECORD_FIELD(BattlePaihangPrize, memberSize),
        RECORD_FIELD(BattlePaihangPrize, rank),
    };
    return TABLE;
}

}  // namespace client::net::data::battle
