/*
 * Takes the row's number as count, without its fraction, then hands the same value to the base.
 */
#include "client/common/dat/rows/XuYuanRows.h"

#include "client/net/data/EcmaConvert.h"

namespace client::common::dat {

bool XuYuanVipRow::fromObject(const Json& value) {
    count = int(net::data::EcmaConvert::toNumber(value));
    return TableRow::fromObject(value);
}

}  // namespace client::common::dat
