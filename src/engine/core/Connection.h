#pragma once

#include <memory>

namespace engine::core {

// The state a registry and its connections share for one slot. The registry (a signal, a
// queue, a timer list) keeps the slot; the connection only flips `connected` off, so a slot
// disconnected during an emit is skipped at once while its callable stays alive until the
// emit returns. A registry that holds something for the slot (a post in flight, a waiting
// entry) releases it in onDisconnect.
struct SlotState {
    bool connected = true;
    virtual ~SlotState() = default;
    // Runs once, when the subscriber's side ends a connected slot while the registry still
    // keeps it. A registry that ends the slot itself just clears `connected`.
    virtual void onDisconnect() {}
};

// A move-only subscription handle: destroying it (or calling disconnect) ends the
// subscription. It never keeps the emitter alive and is safe to destroy after the emitter.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<SlotState> slot) : slot_(std::move(slot)) {}
    ~Connection() { disconnect(); }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : slot_(std::move(other.slot_)) { other.slot_.reset(); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            disconnect();
            slot_ = std::move(other.slot_);
            other.slot_.reset();
        }
        return *this;
    }

    void disconnect() {
        auto s = slot_.lock();
        slot_.reset();
        if (s && s->connected) {
            s->connected = false;
            s->onDisconnect();
        }
    }

    // True while both the emitter and this subscription are alive.
    bool connected() const {
        auto s = slot_.lock();
        return s && s->connected;
    }

private:
    std::weak_ptr<SlotState> slot_;
};

}  // namespace engine::core
