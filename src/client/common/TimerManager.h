#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "client/common/TimerCallback.h"
#include "engine/core/ActionSlot.h"
#include "engine/core/Connection.h"

namespace client::common {

// One registered callback of the shared ticker.
struct TimerData {
    TimerCallback fun;
    int delay;
    int delayCount;
    // The hold of whoever added it last; dropping that hold removes the entry.
    std::shared_ptr<engine::core::ActionSlot> handle;
};

// The one periodic timer of the game: callbacks registered with a period in 100 ms ticks.
// A single repeating 100 ms timer exists only while some callback is registered. add and
// remove may be called from inside a callback; a tick walks the positions that existed when
// it began and passes over those that no longer exist. Each entry lives while the connection
// its latest add returned is held (or until a remove of the same callback).
class TimerManager {
public:
    static constexpr int TICK_MS = 100;

    // Starts a repeating timer that calls the function every `ms` milliseconds on the UI
    // thread; the timer runs while the returned connection is held.
    using TickSource = std::function<engine::core::Connection(int ms, std::function<void()> tick)>;

    static TimerManager& getInstance();
    // Where the 100 ms timer comes from; the launcher sets the app's timers, tests a manual clock.
    static void setTickSource(TickSource source);
    // A fresh manager with no entries and no timer (tests).
    static void resetInstance();

    // Adding a callback that is already registered resets its period and counter; the earlier
    // connection then no longer holds it.
    [[nodiscard]] engine::core::Connection add(TimerCallback fn, bool skipImmediate, int ticks);
    void remove(const TimerCallback& fn);
    const TimerData* isExist(const TimerCallback& fn) const;

    bool hasTimer() const { return _timer.has_value(); }
    std::size_t size() const { return _entries.size(); }

    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

private:
    TimerManager() = default;
    void tick();
    std::vector<std::shared_ptr<TimerData>>::iterator find(const TimerCallback& fn);
    void erase(std::vector<std::shared_ptr<TimerData>>::iterator at);

    // Shared, so an entry removed while its callback runs stays alive until the call returns.
    std::vector<std::shared_ptr<TimerData>> _entries;
    std::optional<engine::core::Connection> _timer;
};

}  // namespace client::common
