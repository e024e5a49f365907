#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/skills/BattleCells.h"
#include "client/skills/BattlePolicy.h"
#include "client/skills/battle/BattleResNeed.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Trackable.h"

namespace client::skills {

// One round of the scripted battle: its skills queued in playing order (passive buffs first
// in round 0 when they show, then one skill per action), played one after another, each
// starting within the stop of the last; consecutive buffs on different cells overlap by the
// policy's gap. The owner hears after each action's skill and once after the round.
//
// An action the round cannot play (an actor outside the line-up or the cells, a skill id no
// row names, no targets) keeps its place in the queue and ends at once with its report.
class BattleOneRound : public engine::core::Trackable {
public:
    using OverFunc = std::function<void(int round)>;
    using OneFightOverFunc = std::function<void(int round, int action)>;

    // Made from a story round (net::data::fight::FightReportRound) or a guild-war replay round
    // (FFFightReportRound): the fields it reads have the same names in both.
    template <class Round>
    BattleOneRound(int round, const Round& record, OverFunc overFunc,
                   engine::display::DisplayObjectContainer* container, const BattleCells& cells, battle::BattleRes& res,
                   const BattlePolicy& policy);
    ~BattleOneRound() override;
    BattleOneRound(const BattleOneRound&) = delete;
    BattleOneRound& operator=(const BattleOneRound&) = delete;

    void setFuncOneFightOver(OneFightOverFunc func) { _oneFightOver = std::move(func); }
    // Starts the next queued skill.
    void start();
    // Stops the running skills without any callback; the queue stays and never starts.
    void stop();
    // Releases every skill and drops all references.
    void dispose();
    std::vector<battle::BattleResNeed> resNeedVec() const;

    // The queued entries, in playing order (tests read them): the action index (-1 for a
    // passive buff) and the skill, null for an action that ends at once.
    struct Entry {
        int action;
        base::SkillBase* skill;
    };
    const std::vector<Entry>& queue() const { return _queue; }
    // Skills started and not yet stopped.
    const std::vector<base::SkillBase*>& started() const { return _started; }
    int round() const { return _round; }

private:
    template <class Round>
    void queueBuffs(const Round& record);
    template <class Round>
    void queueAction(const Round& record, int index, const BattlePolicy& policy);
    void queue(int action, std::unique_ptr<base::SkillBase> skill);
    void onSkillStop(base::SkillBase& skill);
    // After a skill started: arms the timer for the next skill when it may share the stage
    // (a buff on another cell, the first smart skill after the buffs), or starts it at once
    // (a smart skill after a smart skill, when smart skills run together).
    void followUp(base::SkillBase& started);
    void arm(int delayMs);
    void cancelTimer();
    void reportOver();

    int _round;
    OverFunc _overFunc;
    OneFightOverFunc _oneFightOver;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _container;
    const BattleCells& _cells;
    int _buffGapMs;
    bool _smartRuns;
    int _smartAfterBuffMs;
    // The smart skill's wait after the buffs is taken at most once a round.
    bool _smartWaitUsed = false;
    std::vector<std::unique_ptr<base::SkillBase>> _skills;
    std::vector<Entry> _queue;
    std::size_t _next = 0;
    std::vector<base::SkillBase*> _started;
    // Counts arming and cancelling of the overlap timer: a timer of an older count does nothing.
    unsigned _timer = 0;
    bool _timerPending = false;
    bool _stopped = false;
    bool _disposed = false;
    bool _overSent = false;
};

}  // namespace client::skills
