/*
 * Splits the login-streak packet into one record per activity and reads the day-keyed JSON inside
 * each. Because those keys are text, listings are sorted by numeric value, while single days are
 * looked up by their decimal text. Absent or wrongly shaped data gives 0 or an empty list.
 */
#include "client/net/data/huodong/ContinuousLoginQueryResult.h"

#include "client/net/data/EcmaConvert.h"
#include <algorithm>
#include <cmath>
#include <string>

namespace client::net::data::huodong {

namespace {
// Keys of an object in numeric order; keys that are no number sort last, in their order.
std::vector<std::string> numericKeys(const Json& object) {
    std::vector<std::string> keys;
    if (!object.is_object()) return keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    // Sorting as numbers turns "10", "2", "x" into "2", "10", "x"; as text, "10" would come before
    // "2".
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        const double x = EcmaConvert::textToNumber(a);
        const double y = EcmaConvert::textToNumber(b);
        // NaN compares false with everything, which would break the ordering std::stable_sort
        // requires; this ranks numbers before non-numbers and treats two non-numbers as equal.
        if (std::isnan(x) || std::isnan(y)) return !std::isnan(x) && std::isnan(y);
        return x < y;
    });
    return keys;
}
}  // namespace

std::vector<ContinuousLoginQueryResult> ContinuousLoginQueryResult::listFrom(const Json& data) {
    std::vector<ContinuousLoginQueryResult> list;
    if (!data.is_object()) return list;
    auto append = [&](const std::string& key, const Json& value) {
        ContinuousLoginQueryResult& entry = list.emplace_back();
        entry.fromObject(value);
        // The id comes from the packet key, so it is written after fromObject to have the last
        // word.
        entry.huoDongId = key;
    };
    // A null new-player streak means the player has none: it takes no place in the list.
    if (data.contains(NEW_PLAYER) && !data[NEW_PLAYER].is_null()) append(NEW_PLAYER, data[NEW_PLAYER]);
    for (const auto& [key, value] : data.items()) {
        if (key != NEW_PLAYER) append(key, value);
    }
    return list;
}

int ContinuousLoginQueryResult::gainState(int day) const {
    if (!gainInfo.is_object()) return 0;
    // Day 3 is looked up as "3".
    const auto found = gainInfo.find(std::to_string(day));
    return found == gainInfo.end() ? 0 : EcmaConvert::toInt32(*found);
}

std::vector<int> ContinuousLoginQueryResult::rewardDays() const {
    std::vector<int> days;
    for (const std::string& key : numericKeys(actions)) days.push_back(EcmaConvert::toInt32(Json(key)));
    return days;
}

std::vector<Json> ContinuousLoginQueryResult::rewardsOf(int day) const {
    std::vector<Json> rewards;
    if (!actions.is_object()) return rewards;
    const auto found = actions.find(std::to_string(day));
    if (found == actions.end() || !found->is_object()) return rewards;
    // The rewards are copied, so the result does not depend on this record's lifetime.
    for (const std::string& key : numericKeys(*found)) rewards.push_back((*found)[key]);
    return rewards;
}

}  // namespace client::net::data::huodong
