#include "client/net/data/worldboss/WorldBossAttackInfo.h"

#include "client/net/data/RecordField.h"

namespace client::net::data::worldboss {

const FieldTable& WorldBossAttackInfo::fields() const {
    static const FieldTable TABLE{
        RECORD_FIELD(WorldBossAttackInfo, name),
        RECORD_FIELD(WorldBossAttackInfo, count),
        RECORD_FIELD(WorldBossAttackInfo, hp),
        RECORD_FIELD(WorldBossAttackInfo, damage),
    };
    return TABLE;
}

std::string WorldBossAttackInfo::line() const {
    return name.value_or(std::string()) + "船队第" + std::to_string(count) + "次攻击，伤" + std::to_string(damage) +
           "血";
}

}  // namespace client::net::data::worldboss
