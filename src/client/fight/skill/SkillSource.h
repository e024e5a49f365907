#pragma once

#include <functional>

#include "engine/core/Connection.h"

namespace client::fight::skill {

class FightSkill;

// The skill table as a round sees it: the animation of a skill id (-1: the contest round),
// and the report that it is ready. One instance serves every id of its kind; the source keeps
// it (in the fight cache's stash) for the whole run.
class SkillSource {
public:
    static constexpr int CONTEST_SKILL = -1;

    struct Load {
        FightSkill* skill = nullptr;
        // onLoaded runs once, while this is held; before loadSkill returns (and this is empty)
        // when the instance is ready already.
        engine::core::Connection ready;
    };

    virtual ~SkillSource() = default;
    // onLoaded is called once, also when the animation's atlas failed: the animation then
    // still plays its hits and its hand-over.
    [[nodiscard]] virtual Load loadSkill(int skillId, std::function<void()> onLoaded) = 0;
};

}  // namespace client::fight::skill
