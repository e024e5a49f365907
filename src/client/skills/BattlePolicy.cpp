/*
 * Answers whether passive buffs show; a callback set by the owner decides alone, and the player's
 * setting is then not read.
 */
#include "client/skills/BattlePolicy.h"

#include "client/common/GameSetting.h"

namespace client::skills {

bool BattlePolicy::buffsShown() const {
    return showBuffs ? showBuffs() : common::GameSetting::getInstance().clickBuffOpen();
}

}  // namespace client::skills
