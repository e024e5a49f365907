/*
 * Binds an effect key to EffectBase's clip handling and scales it by RationScreenMax; unlike
 * EffectJinbidiaoluo, it leaves the frame rate to the base class.
 */
#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"
#include "client/utils/Constants.h"

namespace client::skills::effects::uieffects {

// Gold ingots dropping.
class EffectZhaoCai : public EffectBase {
public:
    EffectZhaoCai(EffectData data, battle::BattleRes* battleRes) : EffectBase(std::move(data), battleRes) {}
    int effectKey() const override { return EffectFactory::KEY_ZhaoCai; }
    double scale() const override { return utils::Constants::RationScreenMax; }
};

}  // namespace client::skills::effects::uieffects
