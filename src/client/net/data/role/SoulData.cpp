/*
 * Merges one count into a list by a linear search on id, touching only the first match.
 */
#include "client/net/data/role/SoulData.h"

namespace client::net::data::role {

void SoulData::applyTo(std::vector<SoulData>& list, const SoulData& update) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->id != update.id) continue;
        if (update.count == 0) {
            // The erase invalidates the iterator, so the return below must follow before the loop
            // advances it.
            list.erase(it);
        } else {
            *it = update;
        }
        return;
    }
    if (update.count != 0) list.push_back(update);
}

}  // namespace client::net::data::role
