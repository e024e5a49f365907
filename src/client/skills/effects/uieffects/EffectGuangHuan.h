/*
 * Hands LayoutEffect a fixed kit position with a pair of 0.5 factors and makes the clip repeat;
 * the caller's data is passed on without being read here.
 */
#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/LayoutEffect.h"

namespace client::skills::effects::uieffects {

// The treasure board's halo, looping.
class EffectGuangHuan : public LayoutEffect {
public:
    EffectGuangHuan(EffectData data, battle::BattleRes* battleRes)
        : LayoutEffect(std::move(data), battleRes, {ui::kit::at(50, 50), 0.5f, 0.5f}) {}
    int effectKey() const override { return EffectFactory::KEY_GUANGHUAN; }
    bool loop() const override { return true; }
};

}  // namespace client::skills::effects::uieffects
