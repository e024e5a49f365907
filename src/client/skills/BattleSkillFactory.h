#pragma once

#include <memory>

namespace client::skills::base {
class SkillBase;
}
namespace client::skills::battle {
class BattleRes;
}

namespace client::skills {

struct SkillSpec;

// Turns a fight's skill id into a playable skill clip from the skill table: small skills
// (except the common attack) and every full-screen skill come with their intro; the common
// attack and passive buffs play bare. The kind always comes from the id's row.
class BattleSkillFactory {
public:
    BattleSkillFactory() = delete;

    // Null for an id no row names. The resource set is given to the skill.
    static std::unique_ptr<base::SkillBase> createSkill(int id, battle::BattleRes* res);
    // The row's class name, or null.
    static const char* getSkillClass(int id);
    // The row's kind, or 0.
    static int getSkillType(int id);
    // The row's own clip, without an intro.
    static std::unique_ptr<base::SkillBase> createBare(const SkillSpec& spec);
};

}  // namespace client::skills
