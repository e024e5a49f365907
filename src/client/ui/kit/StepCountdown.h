#pragma once

#include <functional>

#include "engine/core/Connection.h"

namespace client::ui::kit {

// A countdown of a record's time left on the shared 100 ms ticker: one step at once and then
// every ten ticks, each taking off the whole seconds gone since the step before on the app's
// millisecond clock (the fraction is dropped at every step) and handing the seconds left to
// the screen, which writes them back into its record and redraws. It stops itself at zero,
// after the step that reaches it, and ends with its owner.
class StepCountdown {
public:
    static constexpr int TICKS_PER_STEP = 10;
    // Called with the seconds left after each step.
    using Step = std::function<void(double seconds)>;

    StepCountdown() = default;
    StepCountdown(const StepCountdown&) = delete;
    StepCountdown& operator=(const StepCountdown&) = delete;

    // Starts (or starts again) from the given seconds; nothing runs for zero or less.
    void start(double seconds, Step step);
    void stop();
    bool running() const { return _tick.connected(); }
    double seconds() const { return _seconds; }

private:
    void tick();

    double _seconds = 0;
    int _lastMs = 0;
    Step _step;
    engine::core::Connection _tick;
};

}  // namespace client::ui::kit
