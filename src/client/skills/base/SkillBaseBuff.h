#pragma once

#include <string>
#include <vector>

#include "client/skills/base/SkillBaseOneAni.h"

namespace client::skills::base {

// The passive-buff clip: played once at the cell of the member who carries the buff, before
// the first round's actions. Its "rw001" is drawn empty unless the skill class puts the
// member's face there.
class SkillBaseBuff : public SkillBaseOneAni {
public:
    static constexpr const char* FOLDER = "resources/skills/buffskills/";

    explicit SkillBaseBuff(std::string buffResKey = {});

    const std::string& buffResKey() const { return _buffResKey; }
    std::string PNGResUrl() const;
    std::string XMLresUrl() const;
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    int skillType() const override;
    void createMC() override;

protected:
    virtual frelk::TimelineClipImporter::ReplaceMap replaceObj();

private:
    std::string _buffResKey;
};

}  // namespace client::skills::base
