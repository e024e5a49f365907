/*
 * Configures a full-screen group clip from a row of the skill table. The key travels through the
 * base class's parameters and the frame counts are written to its fields; the overrides then
 * adjust what the base class returns for the opening clip and the cycle clip. The row is held by
 * reference and must outlive the skill.
 */
#include "client/skills/fullScreenSkills/qun/QunSkill.h"

#include "client/frelk/ConvertedClip.h"
#include "client/skills/SkillAdjustList.h"
#include "client/skills/SkillSpec.h"
#include "client/skills/base/SkillDirection.h"
#include "client/utils/Constants.h"
#include "engine/codec/Json.h"
#include "engine/display/Sprite.h"

namespace client::skills::fullScreenSkills::qun {

using utils::Constants;

namespace {

base::SkillBaseFullScreenQun::Params paramsOf(const SkillSpec& spec) {
    base::SkillBaseFullScreenQun::Params params;
    params.resKey = spec.key;
    return params;
}

}  // namespace

QunSkill::QunSkill(const SkillSpec& spec) : SkillBaseFullScreenQun(paramsOf(spec)), _spec(spec) {
    useBackgroundWidthColor();
    // These fields belong to the base class, so they cannot stand in the initializer list and are
    // set once the base is constructed.
    _cycleFrameTotalNum = spec.cycleFrameTotalNum;
    _cycleStartFrame = spec.cycleStartFrame;
}

frelk::TimelineClipImporter::ReplaceMap QunSkill::effectReplaceObj() {
    auto map = SkillBaseFullScreenQun::effectReplaceObj();
    if (_spec.secondOpeningBody) map["rw012"] = getFaceBodyReplaceObj(faceRole(), false);
    return map;
}

engine::codec::Json QunSkill::effectScaleObjAry() const {
    if (_spec.effectScaleObjAry.empty()) return SkillBaseFullScreenQun::effectScaleObjAry();
    return adjustList(_spec.effectScaleObjAry, _hasBody, _bodyWidth, _bodyHeight);
}

std::unique_ptr<frelk::ConvertedClip> QunSkill::createMCCycle() {
    auto clip = SkillBaseFullScreenQun::createMCCycle();
    // Negating the scale mirrors the clip and keeps its size, so 1.5 becomes -1.5. The unmirrored
    // clip serves LEFT.
    if (clip && _spec.mirroredCycle && direction() != base::SkillDirection::LEFT) clip->setScaleX(-clip->scaleX());
    return clip;
}

}  // namespace client::skills::fullScreenSkills::qun
