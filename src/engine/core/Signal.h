#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"

namespace engine::core {

// A list of callbacks owned by the emitter. Subscribers keep the returned Connection
// (normally in their Subscriptions member), so destroying a subscriber disconnects it.
// Emitting walks a snapshot: a disconnect during an emit takes effect at once, a
// connect takes effect from the next emit.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        *alive_ = false;
        for (auto& s : slots_) s->connected = false;
    }

    [[nodiscard]] Connection connect(Callback cb) {
        // A signal that is rarely emitted would otherwise keep every dropped callback (and
        // what it captured) alive; pruning once the list has doubled keeps connect cheap.
        if (emitting_ == 0 && slots_.size() >= pruneAt_) {
            prune();
            pruneAt_ = std::max<std::size_t>(MIN_PRUNE_AT, 2 * slots_.size());
        }
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(cb);
        slots_.push_back(slot);
        return Connection(slot);
    }

    void emit(Args... args) {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        EmitScope scope(*this);
        for (auto& s : snapshot) {
            if (s->connected) s->fn(args...);
        }
    }

    void operator()(Args... args) { emit(args...); }

    std::size_t connectionCount() const {
        return static_cast<std::size_t>(
            std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->connected; }));
    }
    bool empty() const { return connectionCount() == 0; }

    void disconnectAll() {
        for (auto& s : slots_) s->connected = false;
        if (emitting_ == 0) slots_.clear();
    }

private:
    struct Slot : SlotState {
        Callback fn;
    };

    // Counts a running emit, also one that a throwing callback leaves early, so that the
    // disconnected slots are dropped when the outermost emit ends.
    class EmitScope {
    public:
        explicit EmitScope(Signal& signal) : signal_(signal), alive_(signal.alive_) { ++signal_.emitting_; }
        ~EmitScope() {
            if (!*alive_) return;  // a callback destroyed the emitter itself
            if (--signal_.emitting_ == 0) signal_.prune();
        }
        EmitScope(const EmitScope&) = delete;
        EmitScope& operator=(const EmitScope&) = delete;

    private:
        Signal& signal_;
        std::shared_ptr<bool> alive_;
    };

    void prune() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->connected; }),
                     slots_.end());
    }

    static constexpr std::size_t MIN_PRUNE_AT = 16;

    std::vector<std::shared_ptr<Slot>> slots_;
    std::size_t pruneAt_ = MIN_PRUNE_AT;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int emitting_ = 0;
};

}  // namespace engine::core
