#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace client::net::data::fight {
class FightReportRound;
}
namespace client::fight::cards {
class Frame;
}
namespace client::fight::skill {
class FightSkill;
}

namespace client::fight {

// One round of a fight report, playable on the cards the fight page hands it. It asks the
// skill source for the animation of every distinct skill id of its actions at once and
// reports ready when all have answered; started, it plays the actions one after another, each
// handing over to the next, and at the end takes everything off the effect container and
// calls the round-over callback with the next round's index.
//
// An action whose actor the line-up does not hold is skipped; targets the line-up does not
// hold are left out, and an action left without targets hands over at once. After clear() it
// plays nothing more and reports nothing.
class BattleRound {
public:
    using Cards = std::vector<cards::Frame*>;

    BattleRound(const net::data::fight::FightReportRound& record, int round, std::function<void(int)> onReady,
                engine::display::DisplayObjectContainer& container, std::function<void(int)> onRoundOver = {});
    ~BattleRound();
    BattleRound(const BattleRound&) = delete;
    BattleRound& operator=(const BattleRound&) = delete;

    int round() const { return _round; }
    bool ready() const { return _reported; }
    void setOnRoundOver(std::function<void(int)> onRoundOver) { _onRoundOver = std::move(onRoundOver); }
    void start(const Cards& selfTeam, const Cards& enemyTeam);
    void clear();

private:
    void onSkillLoaded();
    void playAction(int index);
    // Plays action index; false when it ended at once and the next one is due.
    bool playOne(int index);
    void playContest();
    void roundEnd();
    skill::FightSkill* skillOf(int skillId) const;
    cards::Frame* card(bool self, int pos) const;

    const net::data::fight::FightReportRound& _record;
    int _round;
    std::function<void(int)> _onReady;
    engine::core::NodeRef<engine::display::DisplayObjectContainer> _container;
    std::function<void(int)> _onRoundOver;
    // Skill id -> animation, in the order of first appearance.
    std::vector<std::pair<int, engine::core::NodeRef<skill::FightSkill>>> _skills;
    std::vector<engine::core::Connection> _loads;
    int _needed = 0;
    int _loaded = 0;
    bool _reported = false;
    bool _isSpecial;
    std::vector<engine::core::NodeRef<cards::Frame>> _self;
    std::vector<engine::core::NodeRef<cards::Frame>> _enemy;
    bool _cleared = false;
    bool _playing = false;
    int _pendingAction = -1;
    // Held while the round lives: callbacks that outlive it see it gone.
    std::shared_ptr<int> _token = std::make_shared<int>(0);
};

}  // namespace client::fight
