#pragma once

#include "client/fight/skill/SkillSource.h"
#include "engine/core/NodeRef.h"

namespace client::fight::skill {

class StandInAttack;

// The skill source of fight playback while there is no skill table: one stand-in attack,
// kept in the fight cache's stash, for every skill id and the contest round.
class StandInSkills : public SkillSource {
public:
    Load loadSkill(int skillId, std::function<void()> onLoaded) override;

private:
    engine::core::NodeRef<StandInAttack> _attack;
};

}  // namespace client::fight::skill
