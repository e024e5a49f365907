/*
 * Loads a chapter's missions from either of two JSON shapes into one index map, which mission()
 * then searches.
 */
#include "client/common/dat/rows/QuestRow.h"

#include <charconv>
#include <string>

#include "engine/codec/Json.h"

namespace client::common::dat {

const FBMissionRow* QuestRow::mission(int index) const {
    const auto it = _missions.find(index);
    return it == _missions.end() ? nullptr : &it->second;
}

bool QuestRow::fromObject(const Json& value) {
    _missions.clear();
    const auto missions = value.is_object() ? value.find("missions") : value.end();
    if (value.is_object() && missions != value.end()) {
        if (missions->is_array()) {
            // A skipped element keeps its place: in a list of a mission, a null and a mission, the
            // last is still index 2.
            for (std::size_t at = 0; at < missions->size(); ++at)
                if ((*missions)[at].is_object()) _missions[static_cast<int>(at)].fromObject((*missions)[at]);
        } else if (missions->is_object()) {
            for (const auto& [key, mission] : missions->items()) {
                int index = 0;
                const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
                // The key must be a number to its last character, so "2x" is dropped; "1" and "01"
                // reach the same entry.
                if (error == std::errc() && end == key.data() + key.size() && mission.is_object())
                    _missions[index].fromObject(mission);
            }
        }
    }
    return TableRow::fromObject(value);
}

}  // namespace client::common::dat
