/*
 * Provides the field table of the world-boss page. The sec entry carries both phases: 90 means the
 * fight opens in 90 seconds, -125 means it is on and minutesOn() gives 2.
 */
#include "client/net/data/worldboss/WorldBossOpenInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

const FieldTable& WorldBossOpenInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(WorldBossOpenInfo, sec),       RECORD_FIELD(WorldBossOpenInfo, top3Name),
        RECORD_FIELD(WorldBossOpenInfo, totalSec),  RECORD_FIELD(WorldBossOpenInfo, lastHitName),
        RECORD_FIELD(WorldBossOpenInfo, bossLevel), RECORD_FIELD(WorldBossOpenInfo, tuoguan),
    };
    return TABLE;
}

}  // namespace client::net::data::worldboss
