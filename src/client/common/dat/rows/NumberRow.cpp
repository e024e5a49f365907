/*
 * Keeps a bare-number row as a double and narrows it to an int only when number() is called.
 */
#include "client/common/dat/rows/NumberRow.h"

#include "client/net/data/EcmaConvert.h"

namespace client::common::dat {

int NumberRow::number() const { return net::data::EcmaConvert::toInt32(value); }

bool NumberRow::fromObject(const Json& json) {
    value = net::data::EcmaConvert::toNumber(json);
    return TableRow::fromObject(json);
}

}  // namespace client::common::dat
