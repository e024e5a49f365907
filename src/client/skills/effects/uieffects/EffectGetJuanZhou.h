#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// A scroll obtained: the arena prize claim. Shown over a black backdrop.
class EffectGetJuanZhou : public EffectBase {
public:
    EffectGetJuanZhou(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {
        useBackgroundWidthColor();
    }
    int effectKey() const override { return EffectFactory::KEY_GetJuanZhou; }
    double scale() const override { return utils::Constants::RationScreenMax; }
};

}  // namespace client::skills::effects::uieffects
