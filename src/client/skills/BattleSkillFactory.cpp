/*
 * Finds a skill id's row in the skill table and builds the clip object that the row's type calls
 * for. createSkill chooses between an intro pair and a bare clip, then hands over the resource
 * set. SkillFullScreenGroup calls back into createBare for its inner clip, so createBare has to
 * stay free of pairs or the construction would recurse.
 */
#include "client/skills/BattleSkillFactory.h"

#include "client/skills/SkillFullScreenGroup.h"
#include "client/skills/SkillSmartGroup.h"
#include "client/skills/SkillSpec.h"
#include "client/skills/base/SkillType.h"
#include "client/skills/buffSkills/BuffSkill.h"
#include "client/skills/fullScreenSkills/dan/DanSkill.h"
#include "client/skills/fullScreenSkills/qun/QunSkill.h"
#include "client/skills/smartSkills/SmartSkill.h"

namespace client::skills {

using base::SkillType;

std::unique_ptr<base::SkillBase> BattleSkillFactory::createBare(const SkillSpec& spec) {
    switch (spec.type) {
        case SkillType::TYPE_SMART:
            return std::make_unique<smartSkills::SmartSkill>(spec);
        case SkillType::TYPE_FULLSCREEN_DAN:
            return std::make_unique<fullScreenSkills::dan::DanSkill>(spec);
        case SkillType::TYPE_FULLSCREEN_QUN:
            return std::make_unique<fullScreenSkills::qun::QunSkill>(spec);
        case SkillType::TYPE_BUFF:
            return std::make_unique<buffSkills::BuffSkill>(spec);
        default:
            return nullptr;
    }
}

// The result can be null in two ways: no row has the id, or createBare does not know the row's
// type.
std::unique_ptr<base::SkillBase> BattleSkillFactory::createSkill(int id, battle::BattleRes* res) {
    const SkillSpec* spec = SkillSpec::find(id);
    if (!spec) return nullptr;
    std::unique_ptr<base::SkillBase> skill;
    // The common attack's row is TYPE_SMART as well, so only the test for id 0 keeps it bare;
    // 21010015 has the same type and gets its intro.
    if (spec->type == SkillType::TYPE_FULLSCREEN_DAN || spec->type == SkillType::TYPE_FULLSCREEN_QUN)
        skill = std::make_unique<SkillFullScreenGroup>(*spec);
    else if (spec->type == SkillType::TYPE_SMART && id != 0)
        skill = std::make_unique<SkillSmartGroup>(*spec);
    else
        skill = createBare(*spec);
    // On a pair this one call reaches the intro and the inner skill too, because SkillPair passes
    // it on.
    if (skill) skill->setBattleRes(res);
    return skill;
}

const char* BattleSkillFactory::getSkillClass(int id) {
    const SkillSpec* spec = SkillSpec::find(id);
    return spec ? spec->cls : nullptr;
}

int BattleSkillFactory::getSkillType(int id) {
    const SkillSpec* spec = SkillSpec::find(id);
    return spec ? spec->type : 0;
}

}  // namespace client::skills
