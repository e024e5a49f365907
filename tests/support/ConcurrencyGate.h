#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace testsupport {

// Held by server-side handlers to show how many requests run at once: each request waits in
// pass() until `expected` are inside together, or gives up after `patience`; most() is the
// largest number that were inside at one time.
class ConcurrencyGate {
public:
    ConcurrencyGate(int expected, std::chrono::milliseconds patience) : expected_(expected), patience_(patience) {}

    void pass() {
        std::unique_lock lock(mutex_);
        most_ = std::max(most_, ++inside_);
        arrived_.notify_all();
        arrived_.wait_for(lock, patience_, [&] { return most_ >= expected_; });
        --inside_;
    }

    int most() const {
        std::lock_guard lock(mutex_);
        return most_;
    }

private:
    const int expected_;
    const std::chrono::milliseconds patience_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    int inside_ = 0;
    int most_ = 0;
};

}  // namespace testsupport
