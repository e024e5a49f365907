/*
 * Adds a per-reset extra to a base cost.
 */
#include "client/common/dat/rows/FBRow.h"

#include <string>

#include "client/net/data/EcmaConvert.h"

namespace client::common::dat {

// With reTimes 2 the key is "3"; without that key the extra stays 0.
int FBRow::resetCost(int reTimes) const {
    int extra = 0;
    if (reTimesCost.is_object())
        if (const auto it = reTimesCost.find(std::to_string(reTimes + 1)); it != reTimesCost.end())
            extra = net::data::EcmaConvert::toInt32(*it);
    return reBaseCost + extra;
}

}  // namespace client::common::dat
