#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/ui/kit/Place.h"

namespace client::skills::effects {

// A UI effect laid out like the screen it plays over: drawn at the layout scale (`scaleX` and
// `scaleY` times it) with its origin where a place puts it on the stage (the stage's anchors,
// offsets in design pixels). Worked out at every build, so a new layout is followed.
class LayoutEffect : public EffectBase {
public:
    struct Layout {
        ui::kit::Place at = ui::kit::centre();
        float scaleX = 1;
        float scaleY = 1;
    };

    LayoutEffect(EffectData data, battle::BattleRes* battleRes, Layout layout);

    double mcScaleX() const override;
    double mcScaleY() const override;
    double scale() const override;
    double positionX() const override;
    double positionY() const override;

private:
    Layout _layout;
};

}  // namespace client::skills::effects
