/*
 * Hands a row that is an array whole to bonds; any other shape changes nothing and still succeeds.
 */
#include "client/common/dat/rows/CombineRow.h"

#include "engine/codec/Json.h"

namespace client::common::dat {

bool CombineRow::fromObject(const Json& value) {
    if (value.is_array()) bonds.fromObject(value);
    return true;
}

}  // namespace client::common::dat
