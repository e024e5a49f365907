#include "engine/display/DelayedCall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NodeRef.h"

namespace engine::display {

DelayedCall::DelayedCall(std::function<void()> call, double delay, int repeatCount)
    : call_(std::move(call)), totalTime_(std::max(0.0, delay)), repeatCount_(repeatCount) {}

void DelayedCall::advanceTime(double seconds) {
    core::NodeRef<DelayedCall> self(this);
    // A long step fires a repeating call once per period it covers, up to a limit: an
    // endless call after hours of pause catches up a little, not by the million.
    constexpr double MAX_CATCH_UP = 100;
    if (repeatCount_ == 0 && totalTime_ > 0 && seconds > MAX_CATCH_UP * totalTime_)
        seconds = (MAX_CATCH_UP - 1) * totalTime_ + std::fmod(seconds, totalTime_);
    while (seconds >= 0 && !isComplete()) {
        double rest = totalTime_ - currentTime_;
        if (seconds < rest) {
            currentTime_ += seconds;
            return;
        }
        seconds -= rest;
        currentTime_ = totalTime_;
        if (repeatCount_ == 0 || repeatCount_ > 1) {
            if (repeatCount_ > 1) --repeatCount_;
            currentTime_ = 0;
        } else {
            done_ = true;
        }
        if (call_) call_();
        if (!self || totalTime_ <= 0) return;
    }
}

}  // namespace engine::display
