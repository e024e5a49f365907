/*
 * Joins the common intro to the row's own clip, taken from createBare because createSkill would
 * build another group without end.
 */
#include "client/skills/SkillFullScreenGroup.h"

#include "client/skills/BattleSkillFactory.h"
#include "client/skills/SkillFullScreenFront.h"

namespace client::skills {

SkillFullScreenGroup::SkillFullScreenGroup(const SkillSpec& spec)
    : SkillPair(std::make_unique<SkillFullScreenFront>(), BattleSkillFactory::createBare(spec)) {}

SkillFullScreenGroup::~SkillFullScreenGroup() = default;

}  // namespace client::skills
