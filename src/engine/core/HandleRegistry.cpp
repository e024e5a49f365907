#include "engine/core/HandleRegistry.h"

#include "engine/core/Trackable.h"

namespace engine::core {

HandleRegistry& HandleRegistry::instance() {
    // Never destroyed: trackable statics of any translation unit may still be torn down
    // after this one at exit, and each of them releases its slot here.
    static auto* registry = new HandleRegistry;
    return *registry;
}

HandleRegistry::Handle HandleRegistry::acquire(Trackable* object) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    entries_[slot].object = object;
    ++live_;
    return {slot, entries_[slot].generation};
}

void HandleRegistry::release(std::uint32_t slot) {
    if (slot >= entries_.size()) return;
    Entry& e = entries_[slot];
    e.object = nullptr;
    if (++e.generation == 0) e.generation = 1;  // 0 means "no handle"
    free_.push_back(slot);
    --live_;
}

Trackable* HandleRegistry::resolve(std::uint32_t slot, std::uint32_t generation) const {
    if (slot >= entries_.size()) return nullptr;
    const Entry& e = entries_[slot];
    return e.generation == generation ? e.object : nullptr;
}

}  // namespace engine::core
