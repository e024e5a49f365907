/*
 * Gives LayoutEffect an effect key and the fixed kit position at(80, 60); no factors or looping
 * are set here, so those stay as the base class has them.
 */
#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/LayoutEffect.h"

namespace client::skills::effects::uieffects {

// The ring on a cultivation skill cell.
class EffectQuanQuan : public LayoutEffect {
public:
    EffectQuanQuan(EffectData data, battle::BattleRes* battleRes)
        : LayoutEffect(std::move(data), battleRes, {ui::kit::at(80, 60)}) {}
    int effectKey() const override { return EffectFactory::KEY_QUANQUAN; }
};

}  // namespace client::skills::effects::uieffects
