#pragma once

#include <functional>
#include <memory>

namespace engine::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine::display
namespace client::net::data::fight {
class FightReportRound;
}
namespace client::skills::base {
class SkillBase;
}
namespace client::skills::battle {
class BattleRes;
}

namespace client::skills {

// What may differ between the owners of the scripted battle driver (the story fight and a
// replay of other report records): the gap between overlapping passive buffs, when buffs
// show, how a special round plays, how smart skills follow each other, and which cell a
// single-target skill faces.
struct BattlePolicy {
    // Consecutive passive buffs on different cells start this far apart.
    int buffGapMs = 500;
    // Read once, when the rounds are built; unset: the player's buff display setting.
    std::function<bool()> showBuffs;
    // Every round whose record sets `showBuff` plays the buffs of its members first, on that
    // round's cells; showBuffs is then not read. Clear: round 0 only, when showBuffs says so.
    bool buffsByRoundFlag = false;
    // A special round plays its actions as any other round does (what its damage does is the
    // owner's business); clear: specialRound makes its one skill.
    bool specialRoundsPlay = false;
    // A run of consecutive smart skills starts together. Clear: every action waits until the
    // skills before it have stopped.
    bool smartRuns = false;
    // With smartRuns: the first smart skill that follows a buff starts at most this long after
    // that buff started, even while buffs still play (once per round); 0: it waits for them.
    int smartAfterBuffMs = 0;
    // The one skill of a special (contest) round; unset or null: the round only reports.
    std::function<std::unique_ptr<base::SkillBase>(const net::data::fight::FightReportRound&, battle::BattleRes&,
                                                   engine::display::DisplayObjectContainer*)>
        specialRound;
    // The other team's cell a single-target skill faces, given the acting position and the
    // hit's position; unset: the acting position's cell (the acting row's other half).
    std::function<int(int fromPos, int hitPos)> singleTargetCell;

    bool buffsShown() const;
};

}  // namespace client::skills
