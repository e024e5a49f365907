/*
 * Collects the prizes of a row under their numeric types, from which they are then looked up.
 */
#include "client/common/dat/rows/BanghuiCaiquanRows.h"

#include <charconv>

#include "engine/codec/Json.h"

namespace client::common::dat {

// The pointer leads into the map and holds until the row is decoded again.
const BanghuiCaiquanPrize* BanghuiCaiquanPrizesRow::prize(int type) const {
    const auto it = _prizes.find(type);
    return it == _prizes.end() ? nullptr : &it->second;
}

bool BanghuiCaiquanPrizesRow::fromObject(const Json& value) {
    _prizes.clear();
    if (!value.is_object()) return true;
    for (const auto& [key, prize] : value.items()) {
        int type = 0;
        // The key must be used up whole: "3" gives 3, while "3x" stops early and is skipped.
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
        // Only members named by a whole number that hold a prize are prizes.
        if (error != std::errc() || end != key.data() + key.size() || !prize.is_object()) continue;
        // Keys of equal number, such as "1" and "01", fill the same record.
        _prizes[type].fromObject(prize);
    }
    return true;
}

}  // namespace client::common::dat
