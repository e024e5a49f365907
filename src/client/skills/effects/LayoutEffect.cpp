#include "client/skills/effects/LayoutEffect.h"

#include "client/ui/kit/Units.h"
#include "client/ui/kit/StagePixels.h"
#include "client/utils/Constants.h"

namespace client::skills::effects {

using client::utils::Constants;
namespace units = ui::kit::units;
using ui::kit::StagePixels;

LayoutEffect::LayoutEffect(EffectData data, battle::BattleRes* battleRes, Layout layout)
    : EffectBase(std::move(data), battleRes), _layout(layout) {}

double LayoutEffect::mcScaleX() const { return units::pictureScale(_layout.scaleX); }

double LayoutEffect::mcScaleY() const { return units::pictureScale(_layout.scaleY); }

double LayoutEffect::scale() const { return mcScaleX(); }

// The origin is a point, so the place's anchors fall on the stage's own edges and middle.
double LayoutEffect::positionX() const {
    return _layout.at.anchorX * Constants::StageWidth + StagePixels::px(_layout.at.dx);
}

double LayoutEffect::positionY() const {
    return _layout.at.anchorY * Constants::StageHeight + StagePixels::px(_layout.at.dy);
}

}  // namespace client::skills::effects
