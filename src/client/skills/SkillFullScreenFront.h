#pragma once

#include <string>
#include <vector>

#include "client/skills/base/SkillBaseFullScreenDan.h"

namespace client::skills {

// The intro of a full-screen skill: the attacker's body and two black bars over the black
// backdrop, covering the screen, mirrored as a whole for the left team. It shows no damage
// and keeps its description's frame rate.
class SkillFullScreenFront : public base::SkillBaseFullScreenDan {
public:
    static constexpr const char* RES_URL_XML = "resources/skills/fullscreen_common/fullscreencommon-clipData.xml";
    static std::string RES_URL_PNG();

    SkillFullScreenFront();

    std::string PNGResUrl() const override { return RES_URL_PNG(); }
    std::string XMLresUrl() const override { return RES_URL_XML; }
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    void createMC() override;

protected:
    frelk::TimelineClipImporter::ReplaceMap replaceObj() override;
    bool showsDamage() const override { return false; }
};

}  // namespace client::skills
