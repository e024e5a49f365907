#pragma once

#include "client/skills/base/SkillBaseFullScreenDan.h"

namespace client::skills {
struct SkillSpec;
}

namespace client::skills::fullScreenSkills::dan {

// A full-screen single-target clip of the skill table: the row's key, lettering, damage
// frames, extra body pictures and adjustment list.
class DanSkill : public base::SkillBaseFullScreenDan {
public:
    explicit DanSkill(const SkillSpec& spec);
    const SkillSpec& spec() const { return _spec; }

protected:
    frelk::TimelineClipImporter::ReplaceMap replaceObj() override;
    engine::codec::Json scaleObject() const override;

private:
    const SkillSpec& _spec;
};

}  // namespace client::skills::fullScreenSkills::dan
