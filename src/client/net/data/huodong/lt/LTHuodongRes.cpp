/*
 * Orders, searches and updates the activity list. openingIndex() sorts through byPriority() again,
 * so its result is a position in that sorted copy, not in huodongs.
 */
#include "client/net/data/huodong/lt/LTHuodongRes.h"

#include <algorithm>

namespace client::net::data::huodong::lt {

std::vector<LTHuodongData> LTHuodongRes::byPriority() const {
    std::vector<LTHuodongData> sorted = huodongs.value();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const LTHuodongData& a, const LTHuodongData& b) { return a.priority < b.priority; });
    return sorted;
}

std::size_t LTHuodongRes::openingIndex() const {
    const std::vector<LTHuodongData> sorted = byPriority();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (sorted[i].prizeNum > 0) return i;
    }
    // An empty list gives 0 too, so 0 does not prove that an entry exists.
    return 0;
}

void LTHuodongRes::applyUpdate(const LTHuodongRes& update) {
    for (const LTHuodongData& changed : update.huodongs) {
        // The loop runs on after a match, so each held entry with the id is replaced; an unknown
        // id is not appended.
        for (LTHuodongData& held : huodongs) {
            if (held.id == changed.id) held = changed;
        }
    }
}

}  // namespace client::net::data::huodong::lt
