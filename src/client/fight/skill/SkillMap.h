#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "client/fight/skill/SkillSource.h"
#include "engine/core/NodeRef.h"

namespace client::fight::skill {

struct ClipSkillRow;
class SkillBase;

// The skill table: which animation plays a skill id. Ids 0 to 3 are a report's basic actions,
// -1 the contest of a special round, and ids from 21010001 on the skills of the static data
// (item kind 21). An id without a row plays the normal attack.
//
// It keeps one animation per class for the whole run (cacheSkills, in order of making, in the
// fight cache's stash while no fight shows it), so each atlas loads once and every later
// action and fight reuses the instance.
class SkillMap : public SkillSource {
public:
    enum class Kind { CONTEST, NORMAL_ATTACK, NORMAL_SKILL, GROUP, CLIP };

    // One animation class; the clip skills all play through one class, told apart by their row.
    struct SkillClass {
        std::string_view name;
        Kind kind;
        const ClipSkillRow* clip = nullptr;
    };

    struct Row {
        int skillId;
        const SkillClass* skillClass;
    };

    static constexpr int CONTEST = -1;
    static constexpr std::size_t ROWS = 37;

    // SKILL_MAP: every row, in table order.
    static const std::array<Row, ROWS>& rows();
    // The class of a skill id; the normal attack when the table has no row for it.
    static const SkillClass& getSkillClass(int skillId);

    // The instance of the id's class; onLoaded runs once it is ready: at once when it is,
    // else when its atlas has answered, after those who asked before.
    Load loadSkill(int skillId, std::function<void()> onLoaded) override;
    // The instances made so far, in order of making.
    std::vector<SkillBase*> cacheSkills() const;

private:
    static std::unique_ptr<SkillBase> make(const SkillClass& skillClass);

    struct Cached {
        const SkillClass* skillClass;
        engine::core::NodeRef<SkillBase> skill;
    };
    std::vector<Cached> _cacheSkills;
};

}  // namespace client::fight::skill
