/*
 * Rebuilds a day's prize list from an array.
 */
#include "client/common/dat/rows/LoginPrizeRow.h"

#include "engine/codec/Json.h"

namespace client::common::dat {

bool LoginPrizeRow::fromObject(const Json& value) {
    prizes.clear();
    // The list is already cleared, so a row of another shape leaves it empty and still succeeds.
    if (!value.is_array()) return true;
    for (const Json& element : value) {
        if (!element.is_object()) continue;
        prizes.emplace_back().fromObject(element);
    }
    return true;
}

}  // namespace client::common::dat
