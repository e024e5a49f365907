#include "engine/core/Trackable.h"

#include "engine/core/HandleRegistry.h"

namespace engine::core {

Trackable::Trackable() {
    auto h = HandleRegistry::instance().acquire(this);
    slot_ = h.slot;
    generation_ = h.generation;
}

// A copy is a new object with a handle of its own.
Trackable::Trackable(const Trackable&) : Trackable() {}

Trackable::~Trackable() { HandleRegistry::instance().release(slot_); }

}  // namespace engine::core
