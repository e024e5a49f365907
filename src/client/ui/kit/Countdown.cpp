/*
 * Counts a text field down by one of two timers and rewrites its text through show(). setSeconds()
 * ends the running timer, then starts either a juggler call that runs tick() or a ticker
 * subscription that runs tickMeasured(). When the count runs out, both ask again() for a restart;
 * failing that they stop and then run onZero.
 */
#include "client/ui/kit/Countdown.h"

#include <chrono>
#include <cstdio>

#include "client/common/TimerManager.h"
#include "client/ui/UiStage.h"
#include "client/ui/kit/Builder.h"
#include "client/ui/kit/StagePixels.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"

namespace client::ui::kit {

namespace {

// The shared ticker's ticks in a second.
constexpr int TICKS_PER_SECOND = 1000 / ::client::common::TimerManager::TICK_MS;

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Countdown::Countdown(std::string prefix, long long seconds, CountdownSpec spec)
    : engine::display::TextField(StagePixels::px(spec.size.width), StagePixels::px(spec.size.height), {},
                                 spec.style.font, spec.style.size, spec.style.color, spec.style.bold),
      _prefix(std::move(prefix)),
      _format(spec.format),
      _onZero(std::move(spec.onZero)),
      _source(spec.source),
      _clock(spec.clock ? std::move(spec.clock) : steadyMs),
      _repeatSeconds(spec.repeatSeconds),
      _repeatWhile(std::move(spec.repeatWhile)) {
    setHAlign(spec.style.hAlign);
    setVAlign(spec.style.vAlign);
    setWordWrap(false);
    setMarkup(spec.style.markup);
    setSeconds(seconds);
}

Countdown::~Countdown() { stop(); }

// Hours do not wrap at a day: 90000 seconds in HMS give "25:00:00". A negative count, which a late
// ticker tick can leave behind, reads as zero.
std::string Countdown::format(long long seconds, TimeFormat format) {
    if (seconds < 0) seconds = 0;
    char text[32];
    switch (format) {
        case TimeFormat::HMS:
            std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
            break;
        case TimeFormat::MS:
            std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
            break;
        case TimeFormat::SECONDS:
            std::snprintf(text, sizeof text, "%lld", seconds);
            break;
    }
    return text;
}

void Countdown::setSeconds(long long seconds) {
    stop();
    _seconds = seconds > 0 ? seconds : 0;
    if (_source == TimeSource::TICKER) {
        show(0);
        if (_seconds == 0) return;
        // The first tick measures from here; an older value would take off time from before this
        // count.
        _lastMs = _clock();
        // The callback finds the node through a NodeRef, so a tick that comes when it is gone does
        // nothing.
        engine::core::NodeRef<Countdown> self(this);
        _ticker = ::client::common::TimerManager::getInstance().add(
            ::client::common::TimerCallback(this, &_ticker,
                                            [self] {
                                                if (Countdown* alive = self.get()) alive->tickMeasured();
                                            }),
            true, TICKS_PER_SECOND);
        return;
    }
    show(_seconds);
    if (_seconds == 0) return;
    engine::display::Stage* stage = UiStage::get();
    if (!stage) return;
    auto& call = stage->juggler().delayCall(
        *this, [this] { tick(); }, 1.0);
    call.setRepeatCount(0);
    _tick = &call;
}

// Redraws from _shown, not _seconds: on the ticker the count runs ahead of the text, which would
// otherwise jump.
void Countdown::setPrefix(std::string prefix) {
    _prefix = std::move(prefix);
    show(_shown);
}

void Countdown::tick() {
    if (_seconds > 0) --_seconds;
    // A restart replaces zero before it is shown: with 1800 to repeat, the text goes from 1 to
    // 1800 and onZero does not run.
    if (_seconds == 0 && again()) _seconds = _repeatSeconds;
    show(_seconds);
    if (_seconds > 0) return;
    // Stopped before onZero runs, so a handler that calls setSeconds() keeps the timer it starts.
    stop();
    if (_onZero) _onZero();
}

// Set to 3, with ticks a full second apart, four ticks show 3, 2, 1 and 0; the fourth finds the
// count at 0 and ends it.
void Countdown::tickMeasured() {
    // A count found run out either starts again or ends with this tick.
    bool last = false;
    if (_seconds <= 0) {
        if (again())
            _seconds = _repeatSeconds;
        else
            last = true;
    }
    const std::int64_t now = _clock();
    // A clock that stepped back counts as no time passed.
    const long long passed = now > _lastMs ? (now - _lastMs) / 1000 : 0;
    _lastMs = now;
    show(_seconds);
    _seconds -= passed;
    if (!last) return;
    _seconds = 0;
    stop();
    if (_onZero) _onZero();
}

bool Countdown::again() { return _repeatSeconds > 0 && _repeatWhile && _repeatWhile(); }

void Countdown::show(long long seconds) {
    _shown = seconds;
    setText(_prefix + format(seconds, _format));
}

void Countdown::stop() {
    _ticker.disconnect();
    engine::display::DelayedCall* call = _tick.get();
    _tick.reset();
    if (!call) return;
    if (engine::display::Stage* stage = UiStage::get()) stage->juggler().remove(*call);
}

void Countdown::dispose() {
    stop();
    engine::display::TextField::dispose();
}

}  // namespace client::ui::kit
