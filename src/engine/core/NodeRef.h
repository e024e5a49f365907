#pragma once

#include <cassert>
#include <cstdint>

#include "engine/core/HandleRegistry.h"
#include "engine/core/Trackable.h"

namespace engine::core {

// A stored reference to a Trackable someone else owns. get() gives the object while it
// lives and null afterwards; operator-> asserts (in debug builds) that it was checked.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T* object) {  // NOLINT: implicit from a pointer, like a raw pointer would be
        if (object) {
            const Trackable* t = object;
            slot_ = t->handleSlot();
            generation_ = t->handleGeneration();
        }
    }
    NodeRef(T& object) : NodeRef(&object) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(HandleRegistry::instance().resolve(slot_, generation_));
    }
    T* operator->() const {
        T* p = get();
        assert(p && "stale NodeRef used without a check");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { slot_ = generation_ = 0; }

    friend bool operator==(const NodeRef& a, const NodeRef& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine::core
