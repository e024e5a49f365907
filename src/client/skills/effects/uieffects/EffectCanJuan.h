#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// A skill merged from its fragments. Shown over a black backdrop.
class EffectCanJuan : public EffectBase {
public:
    EffectCanJuan(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {
        useBackgroundWidthColor();
    }
    int effectKey() const override { return EffectFactory::KEY_CanJuan; }
    double scale() const override { return utils::Constants::RationScreenMax; }
};

}  // namespace client::skills::effects::uieffects
