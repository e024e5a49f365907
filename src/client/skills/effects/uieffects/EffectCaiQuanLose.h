/*
 * Fixes the step at 1, the next hand in the order scissors, rock, paper.
 */
#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/uieffects/EffectCaiQuan.h"

namespace client::skills::effects::uieffects {

// Rock-paper-scissors: the opponent's hand beating the player's.
class EffectCaiQuanLose : public EffectCaiQuan {
public:
    using EffectCaiQuan::EffectCaiQuan;
    int effectKey() const override { return EffectFactory::KEY_CAIQUAN_LOSE; }

protected:
    // With left 2 the sum is 3, which wraps to 0, scissors.
    int rightHandStep() const override { return 1; }
};

}  // namespace client::skills::effects::uieffects
