#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/app/Clock.h"
#include "engine/core/Connection.h"

namespace engine::app {

// One-shot and repeating millisecond timers on a Clock. Each timer lives while its Connection
// does: dropping or disconnecting it cancels the timer, even from inside another timer's
// callback during the same pass. Due timers fire in order of due time, then of creation.
class Timers {
public:
    using Callback = std::function<void()>;

    explicit Timers(const Clock& clock) : clock_(clock) {}
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    // Fires once, delayMs from now.
    [[nodiscard]] engine::core::Connection after(double delayMs, Callback callback);
    // Fires every intervalMs (at least 1 ms) until cancelled.
    [[nodiscard]] engine::core::Connection every(double intervalMs, Callback callback);

    // Fires every timer that is due. Timers added by a callback wait for the next pass, so a
    // callback that re-arms itself cannot hold the loop. A repeating timer that fell behind
    // catches up within the pass, up to MAX_CATCH_UP firings, then resumes from now.
    void fireDue();

    std::size_t pendingCount() const;
    // When the next live timer is due, for a loop that wants to sleep until then.
    std::optional<double> nextDueMs() const;

    static constexpr int MAX_CATCH_UP = 60;

private:
    struct Entry;
    using Key = std::pair<double, std::uint64_t>;

    engine::core::Connection schedule(double delayMs, double intervalMs, Callback callback);
    void sweepCancelled();

    const Clock& clock_;
    std::map<Key, std::shared_ptr<Entry>> queue_;
    std::uint64_t nextSeq_ = 0;
    int passes_ = 0;
};

}  // namespace engine::app
