#pragma once

#include <memory>
#include <vector>

#include "client/skills/BattleCells.h"
#include "client/skills/BattlePolicy.h"

namespace client::skills {
class Battle;
}
namespace engine::display {
class DisplayObjectContainer;
}

namespace client::ui::displays::family::familyFight {

class FFFightReportRound;

// The guild-war replay on the scripted battle driver: every round whose record asks for it
// opens with the passive buffs of both teams (250 ms apart on different faces), the first
// smart action waits at most 2000 ms for them, a run of smart actions plays at once, and a
// special round plays its actions like any other (the page keeps its damage off the rows).
struct FFBattle {
    static constexpr int TIME_GAP_BUFF_SKILL = 250;
    static constexpr int TIME_GAP_SMART_SKILL = 2000;

    static skills::BattlePolicy policy();
    // The driver over the rounds; faces holds, per side, one row per round by position.
    static std::unique_ptr<skills::Battle> make(const std::vector<FFFightReportRound>& rounds,
                                                engine::display::DisplayObjectContainer* container,
                                                skills::BattleCells faces);
};

}  // namespace client::ui::displays::family::familyFight
