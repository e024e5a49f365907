#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"

namespace engine::app {

// Calls posted now and made on a later loop turn (asynchronous file completions, the web view
// stand-in's events). A call posted while the queue runs waits for the next run. Each call is
// held by its Connection: drop it and the call is never made.
class DeferredCalls {
public:
    DeferredCalls() = default;
    DeferredCalls(const DeferredCalls&) = delete;
    DeferredCalls& operator=(const DeferredCalls&) = delete;

    [[nodiscard]] engine::core::Connection post(std::function<void()> call);
    // Posts a call that is made even if nobody holds on to it (work that must not be lost).
    void postDetached(std::function<void()> call);

    void run();
    bool empty() const { return queue_.empty(); }

private:
    struct Call : engine::core::SlotState {
        std::function<void()> fn;
    };
    std::vector<std::shared_ptr<Call>> queue_;
};

}  // namespace engine::app
