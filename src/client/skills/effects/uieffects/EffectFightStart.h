/*
 * Ties one effect key to EffectBase's clip handling and changes only the scale, which follows the
 * screen-width ratio; symbols, resources and timing are left to the base class.
 */
#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// The banner that opens every animated fight.
class EffectFightStart : public EffectBase {
public:
    EffectFightStart(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_FightStart; }
    double scale() const override { return utils::Constants::RationScreenWidth; }
};

}  // namespace client::skills::effects::uieffects
