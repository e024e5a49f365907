#include "engine/core/Graveyard.h"

namespace engine::core {

Graveyard& Graveyard::instance() {
    // Never destroyed, for the same reason as the handle registry: objects buried while
    // statics are torn down at exit must still find it.
    static auto* graveyard = new Graveyard;
    return *graveyard;
}

void Graveyard::flush() {
    while (!buried_.empty()) {
        auto batch = std::move(buried_);
        buried_.clear();
        batch.clear();
    }
}

}  // namespace engine::core
