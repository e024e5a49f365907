/*
 * Sets up the battle driver for a guild-war replay: make hands it the rounds, the container, the
 * faces and a policy filled in by policy().
 */
#include "client/ui/displays/family/familyFight/FFBattle.h"

#include "client/skills/Battle.h"
#include "client/ui/displays/family/familyFight/FFFightReportRound.h"

namespace client::ui::displays::family::familyFight {

skills::BattlePolicy FFBattle::policy() {
    skills::BattlePolicy policy;
    policy.buffGapMs = TIME_GAP_BUFF_SKILL;
    policy.buffsByRoundFlag = true;
    policy.specialRoundsPlay = true;
    policy.smartRuns = true;
    policy.smartAfterBuffMs = TIME_GAP_SMART_SKILL;
    return policy;
}

std::unique_ptr<skills::Battle> FFBattle::make(const std::vector<FFFightReportRound>& rounds,
                                               engine::display::DisplayObjectContainer* container,
                                               skills::BattleCells faces) {
    // faces comes in by value and is moved on, so a caller that moves its lists in has them copied
    // nowhere in make.
    return std::make_unique<skills::Battle>(rounds, container, std::move(faces), policy());
}

}  // namespace client::ui::displays::family::familyFight
