/*
 * Fixes the step at 0, so the base class picks the same hand for both sides.
 */
#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/uieffects/EffectCaiQuan.h"

namespace client::skills::effects::uieffects {

// Rock-paper-scissors: the two hands equal.
class EffectCaiQuanEven : public EffectCaiQuan {
public:
    using EffectCaiQuan::EffectCaiQuan;
    int effectKey() const override { return EffectFactory::KEY_CAIQUAN_EVEN; }

protected:
    // With left 1 both names are rock.
    int rightHandStep() const override { return 0; }
};

}  // namespace client::skills::effects::uieffects
