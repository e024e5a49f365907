/*
 * Splits one claim packet into a record per activity. The packet-wide success flag is checked
 * first and then stamped on each record.
 */
#include "client/net/data/huodong/ContinuousLoginPrizeResult.h"

#include "client/net/data/EcmaConvert.h"
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"

namespace client::net::data::huodong {

std::optional<std::vector<ContinuousLoginPrizeResult>> ContinuousLoginPrizeResult::listFrom(const Json& data) {
    if (!data.is_object() || !data.contains(SUCCESS_KEY)) return std::nullopt;
    // Only a value equal to 1 (1, "1", true) is a success; 1.5 or "1x" is not.
    if (EcmaConvert::toNumber(data[SUCCESS_KEY]) != 1) return std::nullopt;
    const int success = 1;
    std::vector<ContinuousLoginPrizeResult> list;
    auto append = [&](const Json& value) {
        ContinuousLoginPrizeResult& entry = list.emplace_back();
        entry.fromObject(value);
        // Set after fromObject, so the packet's value stands whatever the entry itself carried.
        entry.success = success;
    };
    const char* newPlayer = ContinuousLoginQueryResult::NEW_PLAYER;
    if (data.contains(newPlayer) && !data[newPlayer].is_null()) append(data[newPlayer]);
    for (const auto& [key, value] : data.items()) {
        // "new" is skipped even when it was null above, so it is neither repeated nor added as an
        // empty claim.
        if (key != SUCCESS_KEY && key != newPlayer) append(value);
    }
    return list;
}

}  // namespace client::net::data::huodong
