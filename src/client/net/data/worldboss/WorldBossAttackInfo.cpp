/*
 * Builds the rolling text for one attack on the boss.
 */
#include "client/net/data/worldboss/WorldBossAttackInfo.h"

namespace client::net::data::worldboss {

std::string WorldBossAttackInfo::line() const {
    // A missing name becomes an empty text here; isShown() is the check that filters such attacks.
    return name.value_or(std::string()) + "船队第" + std::to_string(count) + "次攻击，伤" + std::to_string(damage) +
           "血";
}

}  // namespace client::net::data::worldboss
