/*
 * Builds the costs by level from either shape of the row, and answers lookups from them.
 */
#include "client/common/dat/rows/BiguanRow.h"

#include <charconv>
#include <string>

#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

// A level priced at 0 gives 0, which differs from the empty result of a level the row lacks.
std::optional<int> BiguanCostRow::of(int level) const {
    const auto it = _byLevel.find(level);
    return it == _byLevel.end() ? std::nullopt : std::optional<int>(it->second);
}

bool BiguanCostRow::fromObject(const Json& value) {
    _byLevel.clear();
    if (value.is_array()) {
        // The position is the level: [10, 20] gives level 0 a cost of 10 and level 1 a cost of 20.
        for (std::size_t at = 0; at < value.size(); ++at)
            _byLevel[static_cast<int>(at)] = net::data::EcmaConvert::toInt32(value[at]);
    } else if (value.is_object()) {
        for (const auto& [key, cost] : value.items()) {
            int level = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
            // Keys that aren't whole numbers are passed over.
            if (error == std::errc() && end == key.data() + key.size())
                _byLevel[level] = net::data::EcmaConvert::toInt32(cost);
        }
    }
    return TableRow::fromObject(value);
}

}  // namespace client::common::dat
