#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/HandleRegistry.h"
#include "engine/core/Trackable.h"

namespace engine::core {

// A stored reference to an interface I that a Trackable object someone else owns implements.
// The interface itself stays plain; the object's own handle slot tells whether it still lives,
// so get() gives the interface while it does and null afterwards.
template <class I>
class InterfaceRef {
public:
    using Interface = I;

    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}  // NOLINT: implicit, like a null pointer
    template <class T>
    requires std::derived_from<T, Trackable> && std::derived_from<T, I> InterfaceRef(
        T* object) {  // NOLINT: implicit from a pointer, like a raw pointer would be
        if (object) {
            const Trackable* t = object;
            slot_ = t->handleSlot();
            generation_ = t->handleGeneration();
            interface_ = object;
        }
    }
    template <class T>
    requires std::derived_from<T, Trackable> && std::derived_from<T, I> InterfaceRef(T& object)
        : InterfaceRef(&object) {}
    // The interface of an object given apart from its Trackable side, both seen through one
    // table that knows the object's class (a window made for an open key).
    InterfaceRef(const Trackable& object, I* view) {
        if (view) {
            slot_ = object.handleSlot();
            generation_ = object.handleGeneration();
            interface_ = view;
        }
    }
    // The same object seen through a base interface.
    template <class J>
    requires(std::derived_from<J, I> && !std::same_as<J, I>)
        InterfaceRef(const InterfaceRef<J>& other)  // NOLINT: implicit, like a pointer upcast
        : slot_(other.slot_), generation_(other.generation_), interface_(other.interface_) {}

    I* get() const {
        if (generation_ == 0 || !HandleRegistry::instance().resolve(slot_, generation_)) return nullptr;
        return interface_;
    }
    I* operator->() const {
        I* p = get();
        assert(p && "stale InterfaceRef used without a check");
        return p;
    }
    I& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = InterfaceRef(); }

private:
    template <class>
    friend class InterfaceRef;

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    I* interface_ = nullptr;  // read only while the slot's generation matches
};

}  // namespace engine::core
