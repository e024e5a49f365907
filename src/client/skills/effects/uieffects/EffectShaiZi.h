#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// The dice throw at the dice button.
class EffectShaiZi : public EffectBase {
public:
    EffectShaiZi(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_SHAIZI; }
    double scale() const override { return utils::Constants::uiScale(); }
    double positionX() const override { return 57 * utils::Constants::uiScale(); }
    double positionY() const override { return 51 * utils::Constants::uiScale(); }
};

}  // namespace client::skills::effects::uieffects
