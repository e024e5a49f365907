#pragma once

#include <array>

#include "client/skills/effects/EffectBase.h"
#include "client/skills/effects/EffectFactory.h"

namespace client::skills::effects::uieffects {

// The round banner: the round's number picture ("yi", "er", "san" of the roundnum sheet) in
// place of the symbol "yi". The data is the round index, 0 to 2.
class EffectRoundStart : public EffectBase {
public:
    static constexpr std::array<const char*, 3> ROUND_NAMES{"yi", "er", "san"};
    static constexpr const char* ROUND_NUM = "resources/effects/uieffects/roundnum";

    EffectRoundStart(EffectData data, battle::BattleRes* battleRes);
    int effectKey() const override { return EffectFactory::KEY_RoundStart; }
    double scale() const override;
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    ReplaceMap replaceObj() override;
    // The data as an int; anything else counts as 0.
    int dataAsRound() const { return data().asInt(); }
};

}  // namespace client::skills::effects::uieffects
