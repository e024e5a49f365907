/*
 * Gives LayoutEffect an effect key and a position from the kit's topCentre helper, with 15 and 125
 * as arguments; factors and looping stay as the base class has them.
 */
#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/LayoutEffect.h"

namespace client::skills::effects::uieffects {

// Essence gained at the shell traders.
class EffectRenDao2 : public LayoutEffect {
public:
    EffectRenDao2(EffectData data, battle::BattleRes* battleRes)
        : LayoutEffect(std::move(data), battleRes, {ui::kit::topCentre(15, 125)}) {}
    int effectKey() const override { return EffectFactory::KEY_RENDAO2; }
};

}  // namespace client::skills::effects::uieffects
