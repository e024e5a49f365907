#pragma once

#include <array>
#include <string_view>

namespace client::fight::skill {

struct ClipSkillRow;

// The skill table: which animation plays a skill id. Ids 0 to 3 are a report's basic actions,
// -1 the contest of a special round, and ids from 21010001 on the skills of the static data
// (item kind 21). An id without a row plays the normal attack.
class SkillMap {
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
};

}  // namespace client::fight::skill
