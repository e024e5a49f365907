/*
 * Dresses the strengthening clip with pictures from two sources: the number and the caption come
 * from the PARAMS sheet, the icon from the item's own atlas. Both are requested on top of the base
 * class's needs, and the replacement step reads the sheet back under the same PARAMS address.
 */
#include "client/skills/effects/uieffects/EffectQiangHua.h"

#include "client/common/KLUtil.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::skills::effects::uieffects {

using client::utils::Constants;

EffectQiangHua::EffectQiangHua(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {
    useBackgroundWidthColor();
}

double EffectQiangHua::scale() const { return Constants::RationScreenMax; }

std::vector<battle::BattleResNeed> EffectQiangHua::resNeedVec() const {
    auto needs = EffectBase::resNeedVec();
    addPair(needs, PARAMS);
    needs.emplace_back(battle::BattleResNeed::TYPE_ATLAS, getEquipIconResUrl(equipId()));
    return needs;
}

EffectBase::ReplaceMap EffectQiangHua::replaceObj() {
    ReplaceMap map;
    const auto params = pairAtlas(PARAMS);
    // Without the sheet each lookup yields null, so the number and caption entries are still made,
    // only without a picture.
    auto picture = [&](const std::string& name) { return params ? common::KLUtil::getImage(name, params) : nullptr; };
    map["shuzi"] = centred(picture(std::to_string(level())), false);
    map["zb"] = getEquipIconReplaceObj(equipId(), true, true);
    // Level 3 shows the picture "3" with "baoji"; level 1 shows "1" with "chenggong", which alone
    // gets the sideways shift below.
    auto caption = picture(level() > 1 ? "baoji" : "chenggong");
    if (caption && level() == 1) caption->setX(float(15 * Constants::RationScreenWidth));
    map["q002"] = holder(std::move(caption), true);
    return map;
}

}  // namespace client::skills::effects::uieffects
