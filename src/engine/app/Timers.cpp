/*
 * Keeps timers in a map sorted by due time, then by sequence number, so the front is the next to
 * fire. after and every both go through schedule, which ties the returned Connection to the queued
 * entry. Entries no longer connected are passed over, and fireDue or sweepCancelled removes them
 * later.
 */
#include "engine/app/Timers.h"

#include <algorithm>

namespace engine::app {

struct Timers::Entry : engine::core::SlotState {
    Callback fn;
    double intervalMs = 0;  // 0 for a one-shot timer
    std::uint64_t seq = 0;
    int passId = -1;
    int firedInPass = 0;
};

engine::core::Connection Timers::after(double delayMs, Callback callback) {
    return schedule(delayMs, 0, std::move(callback));
}

// The floor also keeps a zero interval from being stored as 0, which marks a one-shot timer.
engine::core::Connection Timers::every(double intervalMs, Callback callback) {
    return schedule(intervalMs, std::max(intervalMs, 1.0), std::move(callback));
}

engine::core::Connection Timers::schedule(double delayMs, double intervalMs, Callback callback) {
    auto entry = std::make_shared<Entry>();
    entry->fn = std::move(callback);
    entry->intervalMs = intervalMs;
    entry->seq = nextSeq_++;
    const double delay = intervalMs > 0 ? intervalMs : std::max(delayMs, 0.0);
    queue_.emplace(Key{clock_.nowMs() + delay, entry->seq}, entry);
    return engine::core::Connection(entry);
}

void Timers::fireDue() {
    const double now = clock_.nowMs();
    const std::uint64_t firstNew = nextSeq_;
    const int pass = ++passes_;
    for (;;) {
        // The search restarts at the front after each firing, because a callback may have added or
        // cancelled timers.
        auto it = queue_.begin();
        while (it != queue_.end() && it->first.first <= now) {
            if (!it->second->connected) {
                it = queue_.erase(it);
            } else if (it->first.second >= firstNew) {
                ++it;  // added during this pass: waits for the next one
            } else {
                break;
            }
        }
        if (it == queue_.end() || it->first.first > now) break;

        // This copy keeps the entry and its function alive after the erase, while the callback
        // runs.
        auto entry = it->second;
        const double due = it->first.first;
        queue_.erase(it);
        if (entry->intervalMs > 0) {
            if (entry->passId != pass) {
                entry->passId = pass;
                entry->firedInPass = 0;
            }
            // Counting from the due time avoids drift: due at 100 with interval 10 and now 135, it
            // fires for 100, 110, 120 and 130, then waits for 140.
            double next = due + entry->intervalMs;
            if (++entry->firedInPass >= MAX_CATCH_UP && next <= now) next = now + entry->intervalMs;
            // Queued again before the callback runs, so the callback can cancel it; the old
            // sequence number keeps its place among equals.
            queue_.emplace(Key{next, entry->seq}, entry);
        } else {
            entry->connected = false;  // fired: the connection now reads as ended
        }
        entry->fn();
    }
    // A cancelled timer due far ahead would otherwise stay queued until its time came.
    if (pass % 64 == 0) sweepCancelled();
}

void Timers::sweepCancelled() {
    std::erase_if(queue_, [](const auto& kv) { return !kv.second->connected; });
}

std::size_t Timers::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(queue_.begin(), queue_.end(), [](const auto& kv) { return kv.second->connected; }));
}

std::optional<double> Timers::nextDueMs() const {
    for (const auto& [key, entry] : queue_)
        if (entry->connected) return key.first;
    return std::nullopt;
}

}  // namespace engine::app
