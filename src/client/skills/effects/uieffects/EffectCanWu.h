#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"

namespace client::skills::effects::uieffects {

// A comprehended or fused skill: its small icon in place of the symbol "jineng", over a
// black backdrop. The data is the skill id.
class EffectCanWu : public EffectBase {
public:
    EffectCanWu(EffectData data, battle::BattleRes* battleRes);
    int effectKey() const override { return EffectFactory::KEY_CANWU; }
    double scale() const override;
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    ReplaceMap replaceObj() override;
    int skillid() const { return data().asInt(); }
};

}  // namespace client::skills::effects::uieffects
