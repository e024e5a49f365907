#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// Essence gained at the shell traders.
class EffectRenDao2 : public EffectBase {
public:
    EffectRenDao2(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_RENDAO2; }
    double scale() const override { return utils::Constants::uiScale(); }
    double positionX() const override { return utils::Constants::StageWidth * 0.5 + 15 * utils::Constants::uiScale(); }
    double positionY() const override { return 125 * utils::Constants::uiScale(); }
};

}  // namespace client::skills::effects::uieffects
