/*
 * Holds posted calls as shared records and makes them in posting order, one batch per run.
 */
#include "engine/app/DeferredCalls.h"

namespace engine::app {

engine::core::Connection DeferredCalls::post(std::function<void()> call) {
    auto c = std::make_shared<Call>();
    c->fn = std::move(call);
    queue_.push_back(c);
    return engine::core::Connection(c);
}

void DeferredCalls::postDetached(std::function<void()> call) {
    auto c = std::make_shared<Call>();
    c->fn = std::move(call);
    queue_.push_back(std::move(c));
}

void DeferredCalls::run() {
    auto batch = std::move(queue_);
    queue_.clear();
    for (auto& c : batch) {
        // Read just before each call, so one that an earlier call in the batch disconnected is
        // skipped too.
        if (!c->connected) continue;
        c->connected = false;
        c->fn();
    }
}

}  // namespace engine::app
