#include "engine/core/Graveyard.h"

namespace engine::core {

Graveyard& Graveyard::instance() {
    static Graveyard graveyard;
    return graveyard;
}

void Graveyard::flush() {
    while (!buried_.empty()) {
        auto batch = std::move(buried_);
        buried_.clear();
        batch.clear();
    }
}

}  // namespace engine::core
