#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/LayoutEffect.h"

namespace client::skills::effects::uieffects {

// The line between the cultivation pane's two skill cells: squeezed across.
class EffectHengXian : public LayoutEffect {
public:
    EffectHengXian(EffectData data, battle::BattleRes* battleRes)
        : LayoutEffect(std::move(data), battleRes, {ui::kit::at(50, 50), 0.6f, 1}) {}
    int effectKey() const override { return EffectFactory::KEY_HENGXIAN; }
};

}  // namespace client::skills::effects::uieffects
