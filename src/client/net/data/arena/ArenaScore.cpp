#include "client/net/data/arena/ArenaScore.h"

#include "client/net/data/RecordField.h"
#include "client/net/data/EcmaConvert.h"

namespace client::net::data::arena {

const FieldTable& ArenaScore::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(ArenaScore, challenge), RECORD_FIELD(ArenaScore, score),  RECORD_FIELD(ArenaScore, kuafuScore),
        RECORD_FIELD(ArenaScore, rank),      RECORD_FIELD(ArenaScore, remain), RECORD_FIELD(ArenaScore, gainedPrize),
    };
    return TABLE;
}

bool ArenaScore::hasGainedPrize(int prizeId) const {
    for (const Json& id : gainedPrize) {
        if (EcmaConvert::toInt32(id) == prizeId) return true;
    }
    return false;
}

}  // namespace client::net::data::arena
