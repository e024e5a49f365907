#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// Shown in place of the treasure board's piece, looping.
class EffectVeylXiao : public EffectBase {
public:
    EffectVeylXiao(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_VEYLXIAO; }
    double scale() const override { return utils::Constants::uiScale(); }
    double positionX() const override { return 53 * utils::Constants::uiScale(); }
    double positionY() const override { return 53 * utils::Constants::uiScale(); }
    bool loop() const override { return true; }
};

}  // namespace client::skills::effects::uieffects
