#pragma once

#include <vector>

#include "client/skills/base/SkillBaseBuff.h"

namespace client::skills {
struct SkillSpec;
}

namespace client::skills::buffSkills {

// A passive-buff clip of the skill table. Most only name their clip; two put the member's
// face icon into the clip (one of them hides the member's cell while it plays).
class BuffSkill : public base::SkillBaseBuff {
public:
    explicit BuffSkill(const SkillSpec& spec);
    const SkillSpec& spec() const { return _spec; }

    std::vector<battle::BattleResNeed> resNeedVec() const override;
    void start() override;
    void stop() override;

protected:
    frelk::TimelineClipImporter::ReplaceMap replaceObj() override;

private:
    const SkillSpec& _spec;
};

}  // namespace client::skills::buffSkills
