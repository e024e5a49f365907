/*
 * Puts the picture for the current round into the banner clip. The number sheet is requested on
 * top of the base class's needs and read back under the same ROUND_NUM address, so both steps must
 * go on naming one sheet.
 */
#include "client/skills/effects/uieffects/EffectRoundStart.h"

#include "client/common/KLUtil.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::skills::effects::uieffects {

EffectRoundStart::EffectRoundStart(EffectData data, battle::BattleRes* battleRes)
    : EffectBase(std::move(data), battleRes) {}

double EffectRoundStart::scale() const { return utils::Constants::RationScreenWidth; }

std::vector<battle::BattleResNeed> EffectRoundStart::resNeedVec() const {
    auto needs = EffectBase::resNeedVec();
    addPair(needs, ROUND_NUM);
    return needs;
}

EffectBase::ReplaceMap EffectRoundStart::replaceObj() {
    ReplaceMap map;
    // The index counts from zero: 0 picks "yi" and 2 picks "san", while 3 or -1 fails the range
    // test before the array is read.
    const int round = dataAsRound();
    // A round the art has no number for shows an empty holder.
    auto picture = round >= 0 && round < int(ROUND_NAMES.size()) && pairAtlas(ROUND_NUM)
                       ? common::KLUtil::getImage(ROUND_NAMES[std::size_t(round)], pairAtlas(ROUND_NUM))
                       : nullptr;
    map["yi"] = centred(std::move(picture), true);
    return map;
}

}  // namespace client::skills::effects::uieffects
