#pragma once

#include <string>

#include "client/skills/effects/EffectBase.h"

namespace client::skills::effects::uieffects {

// The design the three rock-paper-scissors outcomes share: the player's hand on the left,
// the opponent's on the right (pictures of the caiquan_replace sheet), and a rock hand
// mirrored in every frame, over a black backdrop. The data is {result, left}: left is the
// player's hand, 0 scissors, 1 rock, 2 paper; the outcome is chosen by the class.
class EffectCaiQuan : public EffectBase {
public:
    static constexpr const char* REPLACE = "resources/effects/uieffects/caiquan_replace";

    EffectCaiQuan(EffectData data, battle::BattleRes* battleRes);
    double scale() const override;
    int frameRate() const override { return 6; }
    std::vector<battle::BattleResNeed> resNeedVec() const override;
    ReplaceMap replaceObj() override;
    Json scaleObj() override;

    // 0 "scissors", 1 "rock", 2 "paper", counted round.
    static std::string getTexNameById(int n);
    // As given; the class the caller chose is the outcome.
    int result() const { return _result; }
    const std::string& leftTextName() const { return _leftTextName; }
    const std::string& rightTextName() const { return _rightTextName; }

protected:
    // The opponent's hand from the player's: -1 the hand the player's beats, 0 the same, +1
    // the hand that beats it.
    virtual int rightHandStep() const = 0;

private:
    int _result;
    int _left;
    std::string _leftTextName;
    std::string _rightTextName;
};

}  // namespace client::skills::effects::uieffects
