#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// The reforge flash over the equipment cell.
class EffectChouzhu : public EffectBase {
public:
    EffectChouzhu(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_CHOUZHU; }
    double scale() const override { return utils::Constants::uiScale(); }
    double positionX() const override { return 70 * utils::Constants::uiScale(); }
    double positionY() const override { return 80 * utils::Constants::uiScale(); }
};

}  // namespace client::skills::effects::uieffects
