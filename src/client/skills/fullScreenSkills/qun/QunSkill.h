#pragma once

#include "client/skills/base/SkillBaseFullScreenQun.h"

namespace client::skills {
struct SkillSpec;
}

namespace client::skills::fullScreenSkills::qun {

// A full-screen group clip of the skill table: the row's key and frame counts, a second
// acting body where the row has one, the row's opening adjustments, and a mirrored cycle clip
// where the row asks for it. It turns the black backdrop on.
class QunSkill : public base::SkillBaseFullScreenQun {
public:
    explicit QunSkill(const SkillSpec& spec);
    const SkillSpec& spec() const { return _spec; }

protected:
    frelk::TimelineClipImporter::ReplaceMap effectReplaceObj() override;
    engine::codec::Json effectScaleObjAry() const override;
    std::unique_ptr<frelk::ConvertedClip> createMCCycle() override;

private:
    const SkillSpec& _spec;
};

}  // namespace client::skills::fullScreenSkills::qun
