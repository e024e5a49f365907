/*
 * Keeps one clip reachable across its handover from builder to container. get() reads the owning
 * pointer first and the checked reference after it, so callers need not know which side holds the
 * clip. set() empties the holder before filling it, and show() then takes effect once until the
 * next release().
 */
#include "client/skills/base/ShownClip.h"

#include "client/frelk/ConvertedClip.h"
#include "engine/core/Graveyard.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Juggler.h"

namespace client::skills::base {

ShownClip::ShownClip() = default;
ShownClip::ShownClip(ShownClip&&) noexcept = default;
ShownClip& ShownClip::operator=(ShownClip&&) noexcept = default;

ShownClip::~ShownClip() { release(); }

void ShownClip::set(std::unique_ptr<frelk::ConvertedClip> clip) {
    release();
    _owned = std::move(clip);
}

frelk::ConvertedClip* ShownClip::get() const { return _owned ? _owned.get() : _shown.get(); }

void ShownClip::show(engine::display::DisplayObjectContainer* container, engine::display::Juggler* clock) {
    if (_onClock) return;
    frelk::ConvertedClip* clip = get();
    if (!clip) return;
    _onClock = true;
    if (clock) {
        clock->add(*clip);
        _clock = clock;
    }
    // Without a container the clip still runs on the clock but stays owned here, and release()
    // buries it.
    if (_owned && container) _shown = &container->addChild(std::move(_owned));
}

void ShownClip::release() {
    frelk::ConvertedClip* clip = get();
    if (clip) {
        clip->stop();
        if (auto* clock = _clock.get()) clock->remove(*clip);
        clip->dispose();
    }
    _clock.reset();
    _shown.reset();
    _onClock = false;
    if (_owned) engine::core::Graveyard::instance().bury(std::move(_owned));
}

}  // namespace client::skills::base
