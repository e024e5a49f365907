#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/fight/BattleRound.h"

namespace engine::display {
class DisplayObjectContainer;
}
namespace client::net::data::fight {
class FightReport;
}

namespace client::fight {

// The rounds of one fight report as playable rounds (the fight page's; the scripted battle of
// the clip engine is another class). Every round starts loading its skills when the battle is
// made; once all have reported, the battle is ready and tells onReady, once. That can happen
// before the constructor returns, when every skill is there already.
class Battle {
public:
    using Cards = BattleRound::Cards;

    Battle(std::shared_ptr<const net::data::fight::FightReport> report,
           engine::display::DisplayObjectContainer& container, std::function<void()> onReady);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    bool ready() const { return _ready; }
    int roundCount() const { return int(_rounds.size()); }
    // Handed to every round: called with the index of the next round.
    void setOnRoundOver(std::function<void(int)> onRoundOver);
    // Starts the round of that index (a round the report does not hold: nothing).
    void start(int round, const Cards& selfTeam, const Cards& enemyTeam);
    void clear();

private:
    void onRoundLoaded(int round);

    std::shared_ptr<const net::data::fight::FightReport> _report;
    std::function<void()> _onReady;
    std::vector<std::unique_ptr<BattleRound>> _rounds;
    int _reportedRounds = 0;
    std::vector<bool> _reported;
    bool _constructed = false;
    bool _ready = false;
};

}  // namespace client::fight
