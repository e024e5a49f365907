/*
 * Adds up the hp and mp of a round's two line-ups and derives the contest's timing, end values and
 * bar geometry from them. The sums are taken once, in of; the other methods compute from those
 * fields or from their arguments and change nothing.
 */
#include "client/fight/skill/ContestTotals.h"

#include <cmath>

#include "client/net/data/fight/FightReportRound.h"

namespace client::fight::skill {

namespace {

ContestTotals::Side sum(const net::data::fight::FightTeam& team) {
    ContestTotals::Side side;
    for (const auto& member : team.members) {
        side.hp += member.hp;
        side.mp += member.mp;
        ++side.members;
    }
    return side;
}

}  // namespace

ContestTotals ContestTotals::of(const net::data::fight::FightReportRound& round) {
    return {sum(round.team1), sum(round.team2)};
}

int ContestTotals::phaseFactor() const {
    const int members = team1.members + team2.members;
    if (members == 0) return 2;
    const double average = double(team1.hpMp() + team2.hpMp()) / members;
    return average > AVERAGE_FOR_LONG_PHASES ? 3 : 2;
}

// 8 s of phases at 0.2 s a shake gives 40, 12 s gives 60; the 1e-9 keeps a rounding error in the
// quotient from adding one more.
int ContestTotals::shakeRepeats() const { return int(std::ceil(2.0 * phaseSeconds() / SHAKE_SECONDS - 1e-9)); }

ContestTotals::Final ContestTotals::finalOf(const Side& own, const Side& other) {
    const std::int64_t against = other.hpMp();
    Final f;
    f.mp = own.mp <= against ? 0 : own.mp - against;
    // With hp 100, mp 50 and 120 against, the mp takes 50, the other 70 comes off the hp and 30 is
    // left.
    if (own.mp >= against)
        f.hp = own.hp;
    else if (own.hp < against - own.mp)
        f.hp = 0;
    else
        f.hp = own.hpMp() - against;
    return f;
}

int ContestTotals::loser() const {
    if (team1.hpMp() > team2.hpMp()) return 2;
    if (team1.hpMp() < team2.hpMp()) return 1;
    return 0;
}

std::vector<std::int64_t> ContestTotals::boundaries(const std::vector<std::int64_t>& values) {
    std::vector<std::int64_t> out;
    // Values 10, 20, 30 give 0, 10, 30; the full sum is not in the list.
    std::int64_t below = 0;
    for (std::int64_t v : values) {
        out.push_back(below);
        below += v;
    }
    return out;
}

double ContestTotals::stripWidth(std::int64_t value, std::int64_t total) {
    if (total <= 0) return 0;
    return 255.0 * double(value) / double(total);
}

}  // namespace client::fight::skill
