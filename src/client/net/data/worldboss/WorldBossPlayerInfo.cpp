/*
 * Provides the field table of the player's state in the fight. The next price has no entry:
 * nextBuyCost() works it out from buyCount, 10 at first and 25 after three purchases.
 */
#include "client/net/data/worldboss/WorldBossPlayerInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

const FieldTable& WorldBossPlayerInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(WorldBossPlayerInfo, cd),        RECORD_FIELD(WorldBossPlayerInfo, count),
        RECORD_FIELD(WorldBossPlayerInfo, buyCount),  RECORD_FIELD(WorldBossPlayerInfo, totalDamage),
        RECORD_FIELD(WorldBossPlayerInfo, bossMaxHp), RECORD_FIELD(WorldBossPlayerInfo, bossCurHp),
    };
    return TABLE;
}

}  // namespace client::net::data::worldboss
