/*
 * Reads a bonus row whose whole value is one bare number, not an object.
 */
#include "client/common/dat/rows/RechargeRows.h"

#include "client/net/data/EcmaConvert.h"

namespace client::common::dat {

bool RechargeBonusRow::fromObject(const Json& value) {
    bonus = net::data::EcmaConvert::toInt32(value);
    return true;
}

}  // namespace client::common::dat
