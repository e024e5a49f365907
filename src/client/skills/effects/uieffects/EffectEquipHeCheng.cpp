/*
 * Adds an item's icon to the merge clip. The icon's atlas is requested together with the base
 * class's resources and later looked up again to build the replacement picture. Both steps derive
 * the address from equipId, so they must keep using the same call or the lookup asks for an atlas
 * that was not requested.
 */
#include "client/skills/effects/uieffects/EffectEquipHeCheng.h"

#include "client/common/KLUtil.h"
#include "client/skills/battle/BattleRes.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::skills::effects::uieffects {

EffectEquipHeCheng::EffectEquipHeCheng(EffectData data, battle::BattleRes* battleRes)
    : EffectBase(std::move(data), battleRes) {
    useBackgroundWidthColor();
}

double EffectEquipHeCheng::scale() const { return utils::Constants::RationScreenMax; }

std::vector<battle::BattleResNeed> EffectEquipHeCheng::resNeedVec() const {
    auto needs = EffectBase::resNeedVec();
    needs.emplace_back(battle::BattleResNeed::TYPE_ATLAS, getEquipIconResUrl(equipId()));
    return needs;
}

EffectBase::ReplaceMap EffectEquipHeCheng::replaceObj() {
    ReplaceMap map;
    const auto* res = battleRes();
    const auto atlas = res ? res->getAtlas(getEquipIconResUrl(equipId())) : nullptr;
    auto icon = atlas ? common::KLUtil::getImage("ZhuangBei_" + std::to_string(equipId()) + "_icon", atlas) : nullptr;
    if (icon) {
        const int w = int(icon->width()), h = int(icon->height());
        icon->setX(float(-(w >> 1)));
        // For an icon 100 wide and 80 high, x becomes -50 and y becomes -80; CENTRED_ITEM gets y
        // -40 instead.
        icon->setY(equipId() == CENTRED_ITEM ? -0.5f * float(h) : float(-h));
    }
    // The entry is written even when the atlas or the picture was not found and icon is null.
    map["zb"] = holder(std::move(icon), true);
    return map;
}

}  // namespace client::skills::effects::uieffects
