#pragma once

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"

namespace client::skills::effects::uieffects {

// An item of equipment merged from fragments: its icon standing on its bottom edge in place
// of the symbol "zb" (one item is centred instead), over a black backdrop. Data {equipId}.
class EffectEquipHeCheng : public EffectBase {
public:
    static constexpr int CENTRED_ITEM = 22010030;

    EffectEquipHeCheng(EffectData data, battle::BattleRes* battleRes);
    int effectKey() const override { return EffectFactory::KEY_EquipHeCheng; }
    double scale() const override;
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    ReplaceMap replaceObj() override;
    int equipId() const { return data().intAt("equipId"); }
};

}  // namespace client::skills::effects::uieffects
