#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// The treasure board's halo, looping.
class EffectGuangHuan : public EffectBase {
public:
    EffectGuangHuan(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_GUANGHUAN; }
    double scale() const override { return 0.5 * utils::Constants::uiScale(); }
    double positionX() const override { return 50 * utils::Constants::uiScale(); }
    double positionY() const override { return 50 * utils::Constants::uiScale(); }
    bool loop() const override { return true; }
};

}  // namespace client::skills::effects::uieffects
