/*
 * Takes exp from a bare number or string, converting it before the base class reads the same
 * value.
 */
#include "client/common/dat/rows/ExpRows.h"

#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

bool CrewExpRow::fromObject(const Json& value) {
    if (value.is_number() || value.is_string()) exp = net::data::EcmaConvert::toNumber(value);
    return TableRow::fromObject(value);
}

}  // namespace client::common::dat
