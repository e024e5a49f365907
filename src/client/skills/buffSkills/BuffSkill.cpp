/*
 * Adapts the common buff clip to a table entry: the entry's buffFace decides whether a face atlas
 * is requested, which placeholders it fills and whether the target's cell is hidden.
 */
#include "client/skills/buffSkills/BuffSkill.h"

#include "client/skills/SkillSpec.h"
#include "engine/display/Sprite.h"

namespace client::skills::buffSkills {

using Face = SkillSpec::BuffFace;

// Only a reference to the spec is kept, so the entry must outlive the skill.
BuffSkill::BuffSkill(const SkillSpec& spec) : SkillBaseBuff(spec.key), _spec(spec) {}

std::vector<battle::BattleResNeed> BuffSkill::resNeedVec() const {
    auto needs = SkillBaseBuff::resNeedVec();
    if (_spec.buffFace != Face::None)
        needs.emplace_back(battle::BattleResNeed::TYPE_ATLAS, getFaceIconResUrl(faceRole()));
    return needs;
}

frelk::TimelineClipImporter::ReplaceMap BuffSkill::replaceObj() {
    auto map = SkillBaseBuff::replaceObj();
    if (_spec.buffFace == Face::FaceInRw001) {
        map["rw001"] = getFaceIconReplaceObj(faceRole(), true, true);
    } else if (_spec.buffFace == Face::FaceInRw0011Pair) {
        // Each placeholder gets an object of its own, since a display object can have only one
        // parent.
        map["rw0011"] = getFaceIconReplaceObj(faceRole(), true, true);
        map["rw00111"] = getFaceIconReplaceObj(faceRole(), true, true);
    }
    return map;
}

void BuffSkill::start() {
    SkillBaseBuff::start();
    if (_spec.buffFace == Face::FaceInRw001)
        if (auto* cell = targetRole()) cell->setVisible(false);
}

void BuffSkill::stop() {
    // Uses the same condition as start, so the cell hidden there becomes visible again.
    if (_spec.buffFace == Face::FaceInRw001)
        if (auto* cell = targetRole()) cell->setVisible(true);
    SkillBaseBuff::stop();
}

}  // namespace client::skills::buffSkills
