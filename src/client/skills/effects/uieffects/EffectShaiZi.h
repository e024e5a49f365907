/*
 * Gives LayoutEffect an effect key and the fixed kit position at(57, 51), and leaves the clip's
 * factors, repetition and timing to that base class.
 */
#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/LayoutEffect.h"

namespace client::skills::effects::uieffects {

// The dice throw at the dice button.
class EffectShaiZi : public LayoutEffect {
public:
    EffectShaiZi(EffectData data, battle::BattleRes* battleRes)
        : LayoutEffect(std::move(data), battleRes, {ui::kit::at(57, 51)}) {}
    int effectKey() const override { return EffectFactory::KEY_SHAIZI; }
};

}  // namespace client::skills::effects::uieffects
