#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"

namespace client::common {

// A callback for the shared ticker together with its identity: the same member function
// bound to the same object gives the same identity, so add, remove and isExist find one
// entry for it. A callback bound to a Trackable object is skipped once that object is gone.
class TimerCallback {
public:
    TimerCallback(const void* owner, const void* tag, std::function<void()> fn)
        : _owner(owner), _tag(tag), _fn(std::move(fn)) {}

    template <auto Method, class T>
    static TimerCallback bind(T* object) {
        if constexpr (std::is_base_of_v<engine::core::Trackable, T>) {
            engine::core::NodeRef<T> ref(object);
            return TimerCallback(object, &tagOf<Method>, [ref] {
                if (T* alive = ref.get()) (alive->*Method)();
            });
        } else {
            return TimerCallback(object, &tagOf<Method>, [object] { (object->*Method)(); });
        }
    }

    bool sameAs(const TimerCallback& other) const { return _owner == other._owner && _tag == other._tag; }
    void operator()() const { _fn(); }

private:
    template <auto Method>
    static inline const char tagOf = 0;

    const void* _owner;
    const void* _tag;
    std::function<void()> _fn;
};

}  // namespace client::common
