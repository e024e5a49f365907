#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// The busy overlay's spinner; the overlay starts it again at every stop.
class EffectLoading : public EffectBase {
public:
    EffectLoading(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_Loading; }
    double scale() const override { return utils::Constants::RationScreenMax; }
};

}  // namespace client::skills::effects::uieffects
