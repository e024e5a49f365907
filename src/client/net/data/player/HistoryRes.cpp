/*
 * Applies handbook changes to two id lists, others for seen and self for owned. Entries are JSON
 * values, so they are converted to integers before comparing, and an id already in the target list
 * is not added again.
 */
#include "client/net/data/player/HistoryRes.h"

#include "client/net/data/EcmaConvert.h"

namespace client::net::data::player {

namespace {
bool holds(const ArrayObj<Json>& list, int id) {
    for (const Json& entry : list) {
        if (EcmaConvert::toInt32(entry) == id) return true;
    }
    return false;
}
}  // namespace

void HistoryRes::apply(const HistoryItem& change) {
    if (change.from == 0) {
        if (!holds(others, change.itemid)) others.value().push_back(change.itemid);
        return;
    }
    auto& seen = others.value();
    for (auto it = seen.begin(); it != seen.end();) {
        // erase() invalidates the iterator and returns the next one, so only a kept entry steps
        // forward; repeated copies of the id all go.
        it = EcmaConvert::toInt32(*it) == change.itemid ? seen.erase(it) : it + 1;
    }
    if (!holds(self, change.itemid)) self.value().push_back(change.itemid);
}

}  // namespace client::net::data::player
