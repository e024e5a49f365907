#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// The line between the cultivation pane's two skill cells: squeezed across.
class EffectHengXian : public EffectBase {
public:
    EffectHengXian(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_HENGXIAN; }
    double positionX() const override { return 50 * utils::Constants::uiScale(); }
    double positionY() const override { return 50 * utils::Constants::uiScale(); }
    double mcScaleX() const override { return 0.6 * utils::Constants::uiScale(); }
    double mcScaleY() const override { return utils::Constants::uiScale(); }
};

}  // namespace client::skills::effects::uieffects
