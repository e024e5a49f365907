/*
 * Works out both hands from one number: the player's comes from the data, the opponent's from that
 * number plus the step of the concrete class. replaceObj stores the two names and scaleObj reads
 * them, so replaceObj has to run first in every build.
 */
#include "client/skills/effects/uieffects/EffectCaiQuan.h"

#include "client/common/KLUtil.h"
#include "client/utils/Constants.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace client::skills::effects::uieffects {

namespace {

constexpr const char* ROCK = "rock";

}  // namespace

EffectCaiQuan::EffectCaiQuan(EffectData data, battle::BattleRes* battleRes)
    : EffectBase(std::move(data), battleRes), _result(this->data().intAt("result")), _left(this->data().intAt("left")) {
    useBackgroundWidthColor();
}

double EffectCaiQuan::scale() const { return utils::Constants::RationScreenWidth; }

std::string EffectCaiQuan::getTexNameById(int n) {
    if (n < 0) n += 3;
    n %= 3;
    // The remainder keeps the sign in C++: -1 is already 2 (paper) after the first addition, but
    // -5 becomes -2, stays -2 through the remainder and reaches 1 (rock) here.
    if (n < 0) n += 3;  // a hand far below 0 still names one of the three
    static const char* const names[] = {"scissors", ROCK, "paper"};
    return names[n];
}

std::vector<battle::BattleResNeed> EffectCaiQuan::resNeedVec() const {
    auto needs = EffectBase::resNeedVec();
    addPair(needs, REPLACE);
    return needs;
}

EffectBase::ReplaceMap EffectCaiQuan::replaceObj() {
    _leftTextName = getTexNameById(_left);
    _rightTextName = getTexNameById(_left + rightHandStep());
    const auto atlas = pairAtlas(REPLACE);
    auto hand = [&](const std::string& name) {
        return centred(atlas ? common::KLUtil::getImage(name, atlas) : nullptr, false);
    };
    ReplaceMap map;
    map["left"] = hand(_leftTextName);
    map["right"] = hand(_rightTextName);
    return map;
}

EffectBase::Json EffectCaiQuan::scaleObj() {
    Json list = Json::array();
    // When both hands are rock, both entries are added; without a rock the list stays an empty
    // array.
    if (_leftTextName == ROCK) list.push_back({{"name", "left"}, {"value", {{"scaleX", -1}}}});
    if (_rightTextName == ROCK) list.push_back({{"name", "right"}, {"value", {{"scaleX", -1}}}});
    return list;
}

}  // namespace client::skills::effects::uieffects
