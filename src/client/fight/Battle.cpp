/*
 * Builds a playable round for each record of a fight report and counts their load answers until
 * the battle is ready. The rounds report through onRoundLoaded, and the owner then starts them one
 * at a time by index. The shared report is held here because the rounds keep references into it.
 */
#include "client/fight/Battle.h"

#include "client/net/data/fight/FightReport.h"

namespace client::fight {

Battle::Battle(std::shared_ptr<const net::data::fight::FightReport> report,
               engine::display::DisplayObjectContainer& container, std::function<void()> onReady)
    : _report(std::move(report)), _onReady(std::move(onReady)) {
    const int count = int(_report->rounds.size());
    // Sized before the first round is made, since a round may report from inside its own
    // constructor and onRoundLoaded compares the count with this size: with 3 rounds, a first
    // report gives 1 < 3 and waits.
    _reported.assign(std::size_t(count), false);
    for (int i = 0; i < count; ++i)
        _rounds.push_back(std::make_unique<BattleRound>(
            *_report->rounds.at(i), i, [this](int round) { onRoundLoaded(round); }, container));
    _constructed = true;
    // Nothing to load at all (a report without rounds) is ready at once.
    if (count == 0) onRoundLoaded(-1);
}

Battle::~Battle() = default;

void Battle::onRoundLoaded(int round) {
    if (round >= 0 && round < int(_reported.size()) && !_reported[std::size_t(round)]) {
        _reported[std::size_t(round)] = true;
        ++_reportedRounds;
    }
    if (_ready || _reportedRounds < int(_reported.size())) return;
    // Rounds built later in the constructor have not reported yet: wait for them.
    if (!_constructed && _reportedRounds < int(_reported.size())) return;
    _ready = true;
    if (_onReady) _onReady();
}

void Battle::setOnRoundOver(std::function<void(int)> onRoundOver) {
    for (auto& round : _rounds) round->setOnRoundOver(onRoundOver);
}

void Battle::start(int round, const Cards& selfTeam, const Cards& enemyTeam) {
    if (round < 0 || round >= int(_rounds.size())) return;
    _rounds[std::size_t(round)]->start(selfTeam, enemyTeam);
}

void Battle::clear() {
    for (auto& round : _rounds) round->clear();
}

}  // namespace client::fight
