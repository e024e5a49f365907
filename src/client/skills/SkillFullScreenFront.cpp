/*
 * Builds the intro clip that full-screen skills share. resNeedVec names the sheet and description
 * to load, createMC imports the clip from them with the symbols replaceObj supplies, and the
 * finished clip is scaled, centred on the stage and handed to setMC.
 */
#include "client/skills/SkillFullScreenFront.h"

#include "client/common/Assets.h"
#include "client/frelk/ConvertedClip.h"
#include "client/skills/base/SkillDirection.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::skills {

using battle::BattleResNeed;
using utils::Constants;

std::string SkillFullScreenFront::RES_URL_PNG() {
    return "resources/skills/fullscreen_common/fullscreencommon-atlas0." + Constants::imageExtension();
}

SkillFullScreenFront::SkillFullScreenFront() = default;

std::vector<BattleResNeed> SkillFullScreenFront::resNeedVec() const {
    return {BattleResNeed(BattleResNeed::TYPE_BITMAP, RES_URL_PNG()),
            BattleResNeed(BattleResNeed::TYPE_XML, RES_URL_XML)};
}

frelk::TimelineClipImporter::ReplaceMap SkillFullScreenFront::replaceObj() {
    frelk::TimelineClipImporter::ReplaceMap map;
    // The map key is the symbol name inside the clip, so it must match the description.
    map["rw01"] = getFaceBodyReplaceObj(faceRole(), true);
    // Each bar gets an image of its own, since the map owns its entries through unique pointers.
    for (const char* bar : {"hei", "hei2"}) {
        auto block = std::make_unique<engine::display::Image>(common::Assets::BlackTexture());
        block->setScaleX(6);
        block->setScaleY(4);
        map[bar] = std::move(block);
    }
    return map;
}

void SkillFullScreenFront::createMC() {
    auto replace = replaceObj();
    auto clip = importClip(XMLresUrl(), {PNGResUrl()}, &replace);
    // Without a clip nothing is passed to setMC.
    if (!clip) return;
    // The larger of the two screen ratios lets the clip cover both screen directions, at the price
    // of running over the edge in one.
    const double R = Constants::RationScreenMax;
    clip->setScale(float(R));
    clip->setX(float(Constants::StageWidth / 2.0));
    clip->setY(float(Constants::StageHeight / 2.0));
    // This has to follow setScale, which would otherwise overwrite the negative sign; a scale of
    // 1.5 becomes -1.5 across and stays 1.5 down.
    if (direction() == base::SkillDirection::LEFT) clip->setScaleX(-clip->scaleX());
    setMC(std::move(clip));
}

}  // namespace client::skills
