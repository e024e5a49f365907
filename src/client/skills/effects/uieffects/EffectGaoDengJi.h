#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// A looping glow on a board square, placed at the square's {x, y} given as data.
class EffectGaoDengJi : public EffectBase {
public:
    EffectGaoDengJi(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_GAODENGJI; }
    double scale() const override { return utils::Constants::uiScale(); }
    double positionX() const override { return data().numberAt("x"); }
    double positionY() const override { return data().numberAt("y"); }
    bool loop() const override { return true; }
};

}  // namespace client::skills::effects::uieffects
