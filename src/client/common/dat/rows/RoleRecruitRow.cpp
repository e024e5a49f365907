/*
 * Reads a recruit row's value twice: as a number into souls, then through the base's fromObject.
 */
#include "client/common/dat/rows/RoleRecruitRow.h"

#include "client/net/data/EcmaConvert.h"

namespace client::common::dat {

bool RoleRecruitRow::fromObject(const Json& value) {
    souls = net::data::EcmaConvert::toNumber(value);
    return TableRow::fromObject(value);
}

}  // namespace client::common::dat
