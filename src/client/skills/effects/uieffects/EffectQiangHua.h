#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"

namespace client::skills::effects::uieffects {

// Equipment strengthening: the item's icon ("zb"), the levels gained ("shuzi") and a success
// or critical caption ("q002"), over a black backdrop. The data is {equipId, level}.
class EffectQiangHua : public EffectBase {
public:
    static constexpr const char* PARAMS = "resources/effects/uieffects/qianghua_params";

    EffectQiangHua(EffectData data, battle::BattleRes* battleRes);
    int effectKey() const override { return EffectFactory::KEY_QiangHua; }
    double scale() const override;
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    ReplaceMap replaceObj() override;
    int level() const { return data().intAt("level"); }
    int equipId() const { return data().intAt("equipId"); }
};

}  // namespace client::skills::effects::uieffects
