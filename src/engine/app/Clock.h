#pragma once

namespace engine::app {

// Where the loop and the timers read the time. The app runs on the system clock; tests use a
// ManualClock that they step forward, so nothing in a test waits for real time.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary, fixed origin; never goes backwards.
    virtual double nowMs() const = 0;
    double nowSeconds() const { return nowMs() / 1000.0; }
};

}  // namespace engine::app
