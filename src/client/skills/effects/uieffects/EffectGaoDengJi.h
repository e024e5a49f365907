#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/LayoutEffect.h"

namespace client::skills::effects::uieffects {

// A looping glow on a board square, placed at the square's {x, y} given as data.
class EffectGaoDengJi : public LayoutEffect {
public:
    EffectGaoDengJi(EffectData data, battle::BattleRes* battleRes) : LayoutEffect(std::move(data), battleRes, {}) {}
    int effectKey() const override { return EffectFactory::KEY_GAODENGJI; }
    double positionX() const override { return data().numberAt("x"); }
    double positionY() const override { return data().numberAt("y"); }
    bool loop() const override { return true; }
};

}  // namespace client::skills::effects::uieffects
