/*
 * Turns a row of the skill table into a full-screen single-target clip. The values the base class
 * needs at construction are copied into its parameters, while the overrides go back to the row
 * later to alter the base class's symbol map or replace its adjustments. The row is held by
 * reference, so it must outlive the skill.
 */
#include "client/skills/fullScreenSkills/dan/DanSkill.h"

#include "client/skills/SkillAdjustList.h"
#include "client/skills/SkillSpec.h"
#include "engine/codec/Json.h"
#include "engine/display/Sprite.h"

namespace client::skills::fullScreenSkills::dan {

namespace {

base::SkillBaseFullScreenDan::Params paramsOf(const SkillSpec& spec) {
    base::SkillBaseFullScreenDan::Params params;
    params.resKey = spec.key;
    params.textDamageShowFrame = spec.textDamageShowFrame;
    params.textDamageStartFrame = spec.textDamageStartFrame;
    params.textDamageFrames = spec.textDamageFrames;
    params.skillNameImages.assign(spec.skillNameImages.begin(), spec.skillNameImages.end());
    return params;
}

}  // namespace

DanSkill::DanSkill(const SkillSpec& spec) : SkillBaseFullScreenDan(paramsOf(spec)), _spec(spec) {}

frelk::TimelineClipImporter::ReplaceMap DanSkill::replaceObj() {
    auto map = SkillBaseFullScreenDan::replaceObj();
    // Leaving the target's symbol out lets the clip draw it from its own parts.
    if (_spec.noTargetBody) map.erase(_params.enemyMcReplaceName);
    if (_spec.extraBodySymbol) {
        // Only Target picks the enemy's face; other values use faceRole(). The assignment
        // overwrites an entry the map already has under that symbol.
        const int face = _spec.extraBody == SkillSpec::ExtraBody::Target ? uniqueEnemyFaceId() : faceRole();
        map[_spec.extraBodySymbol] = getFaceBodyReplaceObj(face, true);
    }
    return map;
}

engine::codec::Json DanSkill::scaleObject() const {
    // An empty list in the row means the base class's adjustments, not the absence of adjustments.
    if (_spec.scaleObject.empty()) return SkillBaseFullScreenDan::scaleObject();
    return adjustList(_spec.scaleObject);
}

}  // namespace client::skills::fullScreenSkills::dan
