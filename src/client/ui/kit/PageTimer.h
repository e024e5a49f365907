#pragma once

#include <functional>

#include "engine/core/NodeRef.h"
#include "engine/display/DelayedCall.h"

namespace client::ui::kit {

// One pending one-shot call of a screen on the stage's frame clock: starting it again replaces
// the pending call, and it never runs once cancelled, once this timer is gone, or once its
// owner is.
class PageTimer {
public:
    PageTimer() = default;
    ~PageTimer();
    PageTimer(const PageTimer&) = delete;
    PageTimer& operator=(const PageTimer&) = delete;

    void start(const engine::core::Trackable& owner, int ms, std::function<void()> fn);
    void cancel();
    bool pending() const { return _call.get() != nullptr; }

private:
    engine::core::NodeRef<engine::display::DelayedCall> _call;
};

}  // namespace client::ui::kit
