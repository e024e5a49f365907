/*
 * Supplies just a place and a key; LayoutEffect works out scale and position from them.
 */
#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/LayoutEffect.h"

namespace client::skills::effects::uieffects {

// The reforge flash over the equipment cell.
class EffectChouzhu : public LayoutEffect {
public:
    // Only the place is given, so scaleX and scaleY keep their default of 1.
    EffectChouzhu(EffectData data, battle::BattleRes* battleRes)
        : LayoutEffect(std::move(data), battleRes, {ui::kit::at(70, 80)}) {}
    int effectKey() const override { return EffectFactory::KEY_CHOUZHU; }
};

}  // namespace client::skills::effects::uieffects
