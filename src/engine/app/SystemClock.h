#pragma once

#include <chrono>

#include "engine/app/Clock.h"

namespace engine::app {

// Monotonic wall time, counted from the clock's construction.
class SystemClock : public Clock {
public:
    SystemClock() : origin_(std::chrono::steady_clock::now()) {}
    double nowMs() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - origin_).count();
    }

private:
    std::chrono::steady_clock::time_point origin_;
};

}  // namespace engine::app
