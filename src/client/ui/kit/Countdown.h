#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TextStyle.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/TextField.h"

namespace client::ui::kit {

enum class TimeFormat {
    HMS,      // "01:02:03"
    MS,       // "62:03"
    SECONDS,  // "3723"
};

// What makes the seconds go.
enum class TimeSource {
    // One second a second on the stage's frame clock.
    FRAMES,
    // The shared ticker's one-second period, by the whole seconds that really passed on the
    // spec's clock since the tick before, so a late tick (the app asleep) catches up. Each
    // tick shows the seconds it found and then takes the passed ones off: the text shows
    // zero until the first tick and lags the count by one tick after.
    TICKER,
};

struct CountdownSpec {
    TimeFormat format = TimeFormat::HMS;
    Size size{200, 40};
    TextStyle style{};
    // Runs once when the count reaches zero (not when it is set to zero).
    std::function<void()> onZero{};
    TimeSource source = TimeSource::FRAMES;
    // TICKER: the millisecond clock the passed seconds are read on; empty: a steady clock.
    std::function<std::int64_t()> clock{};
    // A count that runs out starts again from this many seconds while `repeatWhile()` holds
    // (a point that comes back every half hour until the whole is full); 0: it stops.
    long long repeatSeconds = 0;
    std::function<bool()> repeatWhile{};
};

// A text that shows a prefix and the seconds left, counting down once a second on the
// stage's frame clock and stopping at zero. Its ticks belong to the text: they end when it
// is disposed, so onZero never runs after its screen is gone.
class Countdown : public engine::display::TextField {
public:
    Countdown(std::string prefix, long long seconds, CountdownSpec spec);
    ~Countdown() override;

    // Starts counting again from the given seconds (zero or less: shows zero and stops).
    void setSeconds(long long seconds);
    long long seconds() const { return _seconds; }
    bool running() const { return _tick.get() != nullptr || _ticker.connected(); }
    void setPrefix(std::string prefix);

    static std::string format(long long seconds, TimeFormat format);

    void dispose() override;

private:
    void tick();
    void tickMeasured();
    bool again();
    void show(long long seconds);
    void stop();

    std::string _prefix;
    long long _seconds = 0;
    // What the text shows: the seconds left, or those of the tick before on the ticker.
    long long _shown = 0;
    TimeFormat _format;
    std::function<void()> _onZero;
    TimeSource _source;
    std::function<std::int64_t()> _clock;
    std::int64_t _lastMs = 0;
    long long _repeatSeconds;
    std::function<bool()> _repeatWhile;
    engine::core::NodeRef<engine::display::DelayedCall> _tick;
    engine::core::Connection _ticker;
};

}  // namespace client::ui::kit
