/*
 * Turns an object's members into keyed prizes, skipping members whose key does not qualify.
 */
#include "client/common/dat/rows/DiePrizeRow.h"

#include <charconv>

#include "engine/codec/Json.h"

namespace client::common::dat {

bool DiePrizesRow::fromObject(const Json& value) {
    if (!value.is_object()) return true;
    for (const auto& item : value.items()) {
        const std::string& key = item.key();
        int index = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
        // The whole key must parse: "12" passes, while "3a" stops before its end and "-1" is
        // negative, so both are skipped.
        if (error != std::errc() || end != key.data() + key.size() || index < 0) continue;
        DiePrize prize;
        prize.fromObject(item.value());
        prizes.emplace_back(index, std::move(prize));
    }
    return true;
}

}  // namespace client::common::dat
