/*
 * Reads a rank band's row, a bare value without members, straight into points.
 */
#include "client/common/dat/rows/ArenaRows.h"

#include "client/net/data/EcmaConvert.h"

namespace client::common::dat {

bool RankPointRow::fromObject(const Json& value) {
    points = net::data::EcmaConvert::toInt32(value);
    return true;
}

}  // namespace client::common::dat
