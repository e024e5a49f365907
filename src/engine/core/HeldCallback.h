#pragma once

#include <memory>

#include "engine/core/ActionSlot.h"
#include "engine/core/Connection.h"

namespace engine::core {

// One replaceable callback that its setter holds through a Connection. set() replaces the
// callback, and the earlier connection no longer holds it; dropping the latest connection
// clears it. Call a copy of get(): the callback may be cleared while it runs.
template <class F>
class HeldCallback {
public:
    HeldCallback() = default;
    HeldCallback(const HeldCallback&) = delete;
    HeldCallback& operator=(const HeldCallback&) = delete;

    // An empty callback clears it and gives an empty connection.
    [[nodiscard]] Connection set(F fn) {
        if (slot_) slot_->settle();
        slot_.reset();
        fn_ = std::move(fn);
        if (!fn_) return {};
        slot_ = std::make_shared<ActionSlot>([this] {
            fn_ = nullptr;
            slot_.reset();
        });
        return Connection(slot_);
    }
    const F& get() const { return fn_; }
    explicit operator bool() const { return static_cast<bool>(fn_); }

private:
    F fn_;
    std::shared_ptr<ActionSlot> slot_;
};

}  // namespace engine::core
