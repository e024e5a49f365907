/*
 * Merges fragment updates into the owned list and reports when a held count drops.
 */
#include "client/net/data/equip/FragmentBagData.h"

#include <algorithm>

namespace client::net::data::equip {

bool FragmentBagData::applyFragment(const role::SoulData& update) {
    auto& list = fragments.value();
    const auto held =
        std::find_if(list.begin(), list.end(), [&](const role::SoulData& f) { return f.id == update.id; });
    if (held == list.end()) {
        if (update.count > 0) list.push_back(update);
        return false;
    }
    // Compared before the erase or overwrite below, which destroy the old count. Held 30 and
    // updated to 10 gives true, to 30 or 40 false, to 0 true with the entry removed.
    const bool lowered = held->count > update.count;
    if (update.count <= 0) {
        list.erase(held);
    } else {
        *held = update;
    }
    return lowered;
}

}  // namespace client::net::data::equip
