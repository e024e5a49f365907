#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// The experience passed from one crew member to another. Shown over a black backdrop.
class EffectChuanGong : public EffectBase {
public:
    EffectChuanGong(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {
        useBackgroundWidthColor();
    }
    int effectKey() const override { return EffectFactory::KEY_ChuanGong; }
    double scale() const override { return utils::Constants::RationScreenMax; }
};

}  // namespace client::skills::effects::uieffects
