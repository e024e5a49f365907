/*
 * Orders a damage ranking in place.
 */
#include "client/net/data/worldboss/DamageRecord.h"

#include <algorithm>

namespace client::net::data::worldboss {

void DamageRecord::sortByDamage(std::vector<DamageRecord>& ranking) {
    // The comparison must stay strict: with >= two equal damages would each precede the other,
    // which stable_sort does not allow.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const DamageRecord& a, const DamageRecord& b) { return a.damage > b.damage; });
}

}  // namespace client::net::data::worldboss
