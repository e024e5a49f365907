/*
 * Provides the field table of the closing summary, the integers first, then the nested lastHit and
 * the paihang array.
 */
#include "client/net/data/worldboss/WorldBossSummary.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

const FieldTable& WorldBossSummary::fields() const {
    // Of these entries showsRanking() reads rank alone: 10 gives false, 11 gives true, and the
    // default 0 gives false.
    static const FieldTable TABLE{
        RECORD_FIELD(WorldBossSummary, last),     RECORD_FIELD(WorldBossSummary, count),
        RECORD_FIELD(WorldBossSummary, damage),   RECORD_FIELD(WorldBossSummary, yinbi),
        RECORD_FIELD(WorldBossSummary, quantity), RECORD_FIELD(WorldBossSummary, rank),
        RECORD_FIELD(WorldBossSummary, lastHit),  RECORD_FIELD(WorldBossSummary, paihang),
    };
    return TABLE;
}

}  // namespace client::net::data::worldboss
