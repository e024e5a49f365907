#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/LayoutEffect.h"

namespace client::skills::effects::uieffects {

// Shown in place of the treasure board's piece, looping.
class EffectVeylXiao : public LayoutEffect {
public:
    EffectVeylXiao(EffectData data, battle::BattleRes* battleRes)
        : LayoutEffect(std::move(data), battleRes, {ui::kit::at(53, 53)}) {}
    int effectKey() const override { return EffectFactory::KEY_VEYLXIAO; }
    bool loop() const override { return true; }
};

}  // namespace client::skills::effects::uieffects
