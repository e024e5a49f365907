/*
 * Hands out one shared attack for any skill id, creating it in the fight cache whenever the node
 * reference comes back empty, and passes the caller's callback to its ready wait.
 */
#include "client/fight/skill/StandInSkills.h"

#include "client/fight/FightCache.h"
#include "client/fight/skill/StandInAttack.h"

namespace client::fight::skill {

SkillSource::Load StandInSkills::loadSkill(int skillId, std::function<void()> onLoaded) {
    (void)skillId;
    StandInAttack* attack = _attack.get();
    if (!attack) {
        attack = &FightCache::instance().adopt(std::make_unique<StandInAttack>(nullptr));
        _attack = attack;
    }
    Load load;
    load.skill = attack;
    load.ready = attack->whenReady(std::move(onLoaded));
    return load;
}

}  // namespace client::fight::skill
