#include "client/ui/kit/StepCountdown.h"

#include "client/common/TimerManager.h"
#include "client/net/data/ArrivalClock.h"

namespace client::ui::kit {

void StepCountdown::start(double seconds, Step step) {
    stop();
    _seconds = seconds;
    if (seconds <= 0) return;
    _step = std::move(step);
    _lastMs = net::data::ArrivalClock::nowMs();
    // The callback is this countdown's own; the connection ends it with the countdown.
    _tick = common::TimerManager::getInstance().add(common::TimerCallback(this, &_lastMs, [this] { tick(); }), false,
                                                    TICKS_PER_STEP);
}

void StepCountdown::stop() { _tick.disconnect(); }

void StepCountdown::tick() {
    const int now = net::data::ArrivalClock::nowMs();
    // Only the whole seconds gone count; the fraction is dropped with this step.
    _seconds -= (now - _lastMs) / 1000;
    _lastMs = now;
    const bool over = _seconds <= 0;
    if (over) stop();
    if (_step) _step(_seconds);
}

}  // namespace client::ui::kit
