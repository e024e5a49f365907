/*
 * Requests a skill's icon atlas along with the effect's own files, then puts the icon from it into
 * the clip. Both steps build the address from the same skill id, so the atlas looked up is the one
 * requested.
 */
#include "client/skills/effects/uieffects/EffectCanWu.h"

#include "client/common/KLUtil.h"
#include "client/skills/battle/BattleRes.h"
#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::skills::effects::uieffects {

using client::utils::Constants;

EffectCanWu::EffectCanWu(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {
    useBackgroundWidthColor();
}

double EffectCanWu::scale() const { return Constants::RationScreenMax; }

std::vector<battle::BattleResNeed> EffectCanWu::resNeedVec() const {
    auto needs = EffectBase::resNeedVec();
    needs.emplace_back(battle::BattleResNeed::TYPE_ATLAS, getSkillSmallIconResUrl(skillid()));
    return needs;
}

EffectBase::ReplaceMap EffectCanWu::replaceObj() {
    ReplaceMap map;
    const auto* res = battleRes();
    const auto atlas = res ? res->getAtlas(getSkillSmallIconResUrl(skillid())) : nullptr;
    // For skill 12 the picture is named Skill_12_smallIcon. Without a resource set or an atlas it
    // stays null.
    auto picture =
        atlas ? common::KLUtil::getImage("Skill_" + std::to_string(skillid()) + "_smallIcon", atlas) : nullptr;
    if (picture) {
        // Centred, and shifted 10 design pixels to the left.
        picture->setX(-picture->width() / 2 - ui::kit::StagePixels::px(10));
        picture->setY(-picture->height() / 2);
    }
    // The picture is given away here, so its position has to be set before.
    map["jineng"] = holder(std::move(picture), true);
    return map;
}

}  // namespace client::skills::effects::uieffects
