#pragma once

#include <memory>

#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObjectContainer;
class Juggler;
}  // namespace engine::display

namespace client::frelk {
class ConvertedClip;
}

namespace client::skills::base {

// One clip a skill builds ahead and shows later: owned here until it is shown, then the
// container's. release() takes it off its frame clock and disposes it, so it is destroyed at
// the end of the frame; that makes a release from inside the clip's own frame step safe.
class ShownClip {
public:
    ShownClip();
    ~ShownClip();
    ShownClip(ShownClip&&) noexcept;
    ShownClip& operator=(ShownClip&&) noexcept;

    void set(std::unique_ptr<frelk::ConvertedClip> clip);
    frelk::ConvertedClip* get() const;
    explicit operator bool() const { return get() != nullptr; }
    bool shown() const { return _onClock; }
    // Puts the clip on the frame clock (when given) and on top of the container, once.
    void show(engine::display::DisplayObjectContainer* container, engine::display::Juggler* clock);
    void release();

private:
    std::unique_ptr<frelk::ConvertedClip> _owned;
    engine::core::NodeRef<frelk::ConvertedClip> _shown;
    engine::core::NodeRef<engine::display::Juggler> _clock;
    bool _onClock = false;
};

}  // namespace client::skills::base
