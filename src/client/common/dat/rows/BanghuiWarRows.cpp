#include "client/common/dat/rows/BanghuiWarRows.h"

#include <charconv>

#include "client/net/data/EcmaConvert.h"
#include "engine/codec/Json.h"

namespace client::common::dat {

int BanghuiWarRankPrizeRow::chests(int rank) const {
    const auto it = _chests.find(rank);
    return it == _chests.end() ? 0 : it->second;
}

bool BanghuiWarRankPrizeRow::fromObject(const Json& value) {
    _chests.clear();
    if (!value.is_object()) return true;
    for (const auto& [key, count] : value.items()) {
        int rank = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), rank);
        // Only members named by a whole number are ranks; a count reads by the tables' number rule.
        if (error != std::errc() || end != key.data() + key.size()) continue;
        _chests[rank] = net::data::EcmaConvert::toInt32(count);
    }
    return true;
}

const BanghuiWarInfoRow* banghuiWarInfo() { return row(BANGHUI_WAR_SHEET, BANGHUI_WAR_INFO_KEY); }

}  // namespace client::common::dat
