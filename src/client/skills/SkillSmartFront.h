#pragma once

#include <string>
#include <vector>

#include "client/skills/base/SkillBaseSmart.h"

namespace client::skills {

// The intro of a small skill: the common clip "smartcommon" with the skill's name picture in
// its "wenzi" and "wenzi1" symbols, mirrored as a whole for the left team while the name
// pictures read the right way round. It shows no damage.
class SkillSmartFront : public base::SkillBaseSmart {
public:
    static constexpr const char* NAMES_XML = "resources/skills/smartskillnames/smartskillnames.xml";
    static std::string namesPng();

    // `skillNameKey`: the region of the skill's name in the name sheet (the inner skill's key).
    explicit SkillSmartFront(std::string skillNameKey);

    const std::string& skillNameKey() const { return _skillNameKey; }
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    void createMC() override;

protected:
    frelk::TimelineClipImporter::ReplaceMap replaceObj() override;

private:
    std::string _skillNameKey;
};

}  // namespace client::skills
