#pragma once

#include "client/skills/SkillPair.h"
#include "client/skills/base/SkillBase.h"

namespace client::skills {

struct SkillSpec;

// A full-screen skill (single-target or group) after the full-screen intro. The pair draws
// nothing of its own; its kind is the skill's.
class SkillFullScreenGroup : public SkillPair<base::SkillBase> {
public:
    explicit SkillFullScreenGroup(const SkillSpec& spec);
    ~SkillFullScreenGroup() override;

    int skillType() const override { return _inner->skillType(); }
};

}  // namespace client::skills
