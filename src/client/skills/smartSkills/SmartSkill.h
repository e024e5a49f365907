#pragma once

#include "client/skills/base/SkillBaseSmart.h"

namespace client::skills {
struct SkillSpec;
}

namespace client::skills::smartSkills {

// A small skill clip of the skill table: the kind's clip with the row's key, damage frame and
// offsets (and, for the common attack, red damage text in the label font).
class SmartSkill : public base::SkillBaseSmart {
public:
    explicit SmartSkill(const SkillSpec& spec);
    const SkillSpec& spec() const { return _spec; }

private:
    const SkillSpec& _spec;
};

}  // namespace client::skills::smartSkills
