#pragma once

#include <functional>
#include <string>

#include "client/ui/kit/Geometry.h"
#include "client/ui/kit/TextStyle.h"
#include "engine/core/NodeRef.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/TextField.h"

namespace client::ui::kit {

enum class TimeFormat {
    HMS,      // "01:02:03"
    MS,       // "62:03"
    SECONDS,  // "3723"
};

struct CountdownSpec {
    TimeFormat format = TimeFormat::HMS;
    Size size{200, 40};
    TextStyle style{};
    // Runs once when the count reaches zero (not when it is set to zero).
    std::function<void()> onZero{};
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
    bool running() const { return _tick.get() != nullptr; }
    void setPrefix(std::string prefix);

    static std::string format(long long seconds, TimeFormat format);

    void dispose() override;

private:
    void tick();
    void show();
    void stop();

    std::string _prefix;
    long long _seconds = 0;
    TimeFormat _format;
    std::function<void()> _onZero;
    engine::core::NodeRef<engine::display::DelayedCall> _tick;
};

}  // namespace client::ui::kit
