#include "client/net/data/worldboss/DamageRecord.h"

#include "client/net/data/RecordField.h"
#include <algorithm>

namespace client::net::data::worldboss {

const FieldTable& DamageRecord::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(DamageRecord, serverid), RECORD_FIELD(DamageRecord, playerid), RECORD_FIELD(DamageRecord, level),
        RECORD_FIELD(DamageRecord, damage),   RECORD_FIELD(DamageRecord, name),
    };
    return TABLE;
}

void DamageRecord::sortByDamage(std::vector<DamageRecord>& ranking) {
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const DamageRecord& a, const DamageRecord& b) { return a.damage > b.damage; });
}

}  // namespace client::net::data::worldboss
