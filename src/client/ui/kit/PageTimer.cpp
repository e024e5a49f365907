/*
 * Keeps at most one delayed call on the stage's juggler; without a stage, start() still drops the
 * old call but schedules nothing.
 */
#include "client/ui/kit/PageTimer.h"

#include "client/ui/UiStage.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"

namespace client::ui::kit {

// The scheduled call captures this timer, so it must not outlive it.
PageTimer::~PageTimer() { cancel(); }

void PageTimer::start(const engine::core::Trackable& owner, int ms, std::function<void()> fn) {
    cancel();
    engine::display::Stage* stage = UiStage::get();
    if (!stage) return;
    _call = &stage->juggler().delayCall(
        owner,
        [this, fn = std::move(fn)] {
            // Cleared first, so that fn can start the timer again and pending() is already false
            // inside it.
            _call.reset();
            fn();
        },
        ms / 1000.0);
}

void PageTimer::cancel() {
    engine::display::DelayedCall* call = _call.get();
    _call.reset();
    if (!call) return;
    if (engine::display::Stage* stage = UiStage::get()) stage->juggler().remove(*call);
}

}  // namespace client::ui::kit
