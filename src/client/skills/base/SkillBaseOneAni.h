#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/skills/base/SkillBase.h"
#include "engine/core/Connection.h"

namespace client::frelk {
class ConvertedClip;
}

namespace client::skills::base {

// A skill that is one converted clip: built at start (createMC), put in the container and on
// the frame clock, untouchable, and ended one frame interval after its last frame, when the
// clip completes. A stop removes the clip and releases it at the end of the frame, so a stop
// from inside the clip's own frame callback or completion is safe. A skill whose clip cannot
// be built (a resource that did not load) shows nothing and ends one frame interval after
// its start, as if it had played.
class SkillBaseOneAni : public SkillBase {
public:
    SkillBaseOneAni();
    ~SkillBaseOneAni() override;

    // The clip while the skill has one.
    frelk::ConvertedClip* mc() const;
    // Builds the clip (setMC); nothing here, every clip kind builds its own.
    virtual void createMC() {}

    // The frames per second the skill ends at when it has no clip to play.
    virtual double emptyFrameRate() const { return 12; }

protected:
    void stopProcess() override;
    void startProcess() override;
    // The clip's completion: the skill stops.
    virtual void handlerMCComplete();

    void setMC(std::unique_ptr<frelk::ConvertedClip> clip);

private:
    void endEmpty();

    // Owned here until the start puts it in the container (or when there is none).
    std::unique_ptr<frelk::ConvertedClip> _mcOwned;
    engine::core::NodeRef<frelk::ConvertedClip> _mcShown;
    engine::core::NodeRef<engine::display::Juggler> _clock;
    // Counts starts, so that the end of an empty run does not stop a later one.
    unsigned _run = 0;
    engine::core::Connection _complete;
};

}  // namespace client::skills::base
