/*
 * Looks refining values up by key and then by grade, reporting a missing one as absent rather than
 * as zero.
 */
#include "client/common/dat/rows/JingLianRows.h"

#include <cmath>

#include "engine/codec/Json.h"

namespace client::common::dat {

std::optional<double> JingLianGradeRow::of(int grade) const {
    // An unset column and an unsupported grade both end as NaN, so one test covers them.
    const double value = grade == 1 ? A : grade == 2 ? B : net::data::UNSET_NUMBER;
    return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

const JingLianGradeRow* JingLianPartRow::find(std::string_view key) const {
    const auto it = _byKey.find(key);
    return it == _byKey.end() ? nullptr : &it->second;
}

bool JingLianPartRow::fromObject(const Json& value) {
    // Keys of an earlier read must not survive into this one.
    _byKey.clear();
    if (value.is_object())
        for (const auto& [key, grades] : value.items())
            if (grades.is_object()) _byKey[key].fromObject(grades);
    return TableRow::fromObject(value);
}

}  // namespace client::common::dat
