#pragma once

#include "client/skills/SkillPair.h"
#include "client/skills/base/SkillBaseSmart.h"

namespace client::skills {

struct SkillSpec;

// A small skill after the intro that shows its name. While it plays the two cells stay hidden,
// as they are for any small clip.
class SkillSmartGroup : public SkillPair<base::SkillBaseSmart> {
public:
    explicit SkillSmartGroup(const SkillSpec& spec);
    ~SkillSmartGroup() override;

    base::SkillBaseSmart& inner() const;
    void setLocation(engine::display::Point location) override;
    void createMC() override {}
};

}  // namespace client::skills
