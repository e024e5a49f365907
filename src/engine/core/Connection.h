#pragma once

#include <memory>

namespace engine::core {

// The state a signal and its connections share for one slot. The emitter keeps the slot;
// the connection only flips `connected` off, so a slot disconnected during an emit is
// skipped at once while its callable stays alive until the emit returns.
struct SlotState {
    bool connected = true;
    virtual ~SlotState() = default;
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
        if (auto s = slot_.lock()) s->connected = false;
        slot_.reset();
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
