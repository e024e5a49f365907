/*
 * Fixes the step at -1, the hand before the player's in the order.
 */
#pragma once

#include "client/skills/effects/EffectFactory.h"
#include "client/skills/effects/uieffects/EffectCaiQuan.h"

namespace client::skills::effects::uieffects {

// Rock-paper-scissors: the player's hand beating the opponent's.
class EffectCaiQuanWin : public EffectCaiQuan {
public:
    using EffectCaiQuan::EffectCaiQuan;
    int effectKey() const override { return EffectFactory::KEY_CAIQUAN_WIN; }

protected:
    // With left 0 the sum is -1, which wraps to 2, paper.
    int rightHandStep() const override { return -1; }
};

}  // namespace client::skills::effects::uieffects
