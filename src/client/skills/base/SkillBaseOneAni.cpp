#include "client/skills/base/SkillBaseOneAni.h"

#include "client/frelk/ConvertedClip.h"
#include "client/skills/battle/BattleRes.h"
#include "engine/core/Graveyard.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Juggler.h"

namespace client::skills::base {

using client::frelk::ConvertedClip;

SkillBaseOneAni::SkillBaseOneAni() = default;

SkillBaseOneAni::~SkillBaseOneAni() {
    _complete.disconnect();
    if (auto* clip = _mcShown.get()) clip->dispose();
}

ConvertedClip* SkillBaseOneAni::mc() const { return _mcOwned ? _mcOwned.get() : _mcShown.get(); }

void SkillBaseOneAni::setMC(std::unique_ptr<ConvertedClip> clip) {
    if (_mcOwned) {
        _mcOwned->dispose();
        engine::core::Graveyard::instance().bury(std::move(_mcOwned));
    }
    _mcOwned = std::move(clip);
}

void SkillBaseOneAni::startProcess() {
    ++_run;
    if (!mc()) createMC();
    ConvertedClip* clip = mc();
    auto* clock = frameClock();
    if (!clip) {
        // Nothing to show: the skill ends as if its clip had played, on a later frame so that
        // an owner restarting it from the stop callback does not recurse.
        if (clock)
            clock->delayCall(
                *this,
                [this, run = _run] {
                    if (run == _run) endEmpty();
                },
                1 / emptyFrameRate());
        return;
    }
    clip->setTouchable(false);
    _complete = clip->addEventListener(ConvertedClip::COMPLETE, [this](engine::core::Event&) { handlerMCComplete(); });
    if (clock) {
        clock->add(*clip);
        _clock = clock;
    }
    if (auto* into = container(); into && _mcOwned) _mcShown = &into->addChild(std::move(_mcOwned));
}

void SkillBaseOneAni::endEmpty() {
    if (running() && !mc()) stop();
}

void SkillBaseOneAni::handlerMCComplete() {
    _complete.disconnect();
    stop();
}

void SkillBaseOneAni::stopProcess() {
    ++_run;
    _complete.disconnect();
    ConvertedClip* clip = mc();
    if (!clip) return;
    clip->stop();
    if (auto* clock = _clock.get()) clock->remove(*clip);
    _clock.reset();
    // Disposed clips are destroyed at the end of the frame: this may run inside the clip's
    // own frame step.
    clip->dispose();
    _mcShown.reset();
    if (_mcOwned) engine::core::Graveyard::instance().bury(std::move(_mcOwned));
}

}  // namespace client::skills::base
