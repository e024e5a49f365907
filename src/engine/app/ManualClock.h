#pragma once

#include "engine/app/Clock.h"

namespace engine::app {

// A clock that only moves when told to. Negative steps are ignored: time never goes back.
class ManualClock : public Clock {
public:
    explicit ManualClock(double startMs = 0) : nowMs_(startMs) {}
    double nowMs() const override { return nowMs_; }
    void advance(double ms) {
        if (ms > 0) nowMs_ += ms;
    }
    void advanceSeconds(double seconds) { advance(seconds * 1000.0); }

private:
    double nowMs_;
};

}  // namespace engine::app
