#pragma once

#include <functional>

#include "engine/core/Trackable.h"
#include "engine/display/Animatable.h"

namespace engine::display {

// Calls a function after a delay in seconds, once or repeatedly (repeat count 0: for ever).
class DelayedCall : public core::Trackable, public Animatable {
public:
    DelayedCall(std::function<void()> call, double delay, int repeatCount = 1);

    void advanceTime(double seconds) override;
    bool isComplete() const override { return done_; }
    void setRepeatCount(int count) { repeatCount_ = count; }
    double totalTime() const { return totalTime_; }
    double currentTime() const { return currentTime_; }

private:
    std::function<void()> call_;
    double totalTime_;
    double currentTime_ = 0;
    int repeatCount_;
    bool done_ = false;
};

}  // namespace engine::display
