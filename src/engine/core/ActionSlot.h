#pragma once

#include <functional>
#include <memory>

#include "engine/core/Connection.h"

namespace engine::core {

// A slot whose end from the subscriber's side runs an action: the registry keeps the slot,
// hands out Connection(slot), and the action releases what the registry holds for it. The action
// may capture the registry, since it cannot run once the registry (and so the slot) is gone.
class ActionSlot : public SlotState {
public:
    explicit ActionSlot(std::function<void()> action) : action_(std::move(action)) {}

    // The registry is done with the slot (its callback was delivered): the connection then
    // reads as disconnected and dropping it does nothing.
    void settle() {
        connected = false;
        action_ = nullptr;
    }

    void onDisconnect() override {
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }

private:
    std::function<void()> action_;
};

}  // namespace engine::core
