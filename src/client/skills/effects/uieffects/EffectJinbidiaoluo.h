/*
 * Binds an effect key to EffectBase's clip handling, scaled by RationScreenMax, and sets a frame
 * rate of 8 of its own; it replaces no symbols and reads nothing from its data.
 */
#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// Coins dropping.
class EffectJinbidiaoluo : public EffectBase {
public:
    EffectJinbidiaoluo(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_JINBIDIAOLUO; }
    double scale() const override { return utils::Constants::RationScreenMax; }
    int frameRate() const override { return 8; }
};

}  // namespace client::skills::effects::uieffects
