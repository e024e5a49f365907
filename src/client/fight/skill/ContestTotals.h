#pragma once

#include <cstdint>
#include <vector>

namespace client::net::data::fight {
class FightReportRound;
}

namespace client::fight::skill {

// The numbers of a contest round: each side's summed hp and mp, how long the two phases last
// and where each side's bar ends. Each side's mp absorbs the other side's whole hp+mp total
// first; the rest comes off its hp, and nothing goes below 0.
struct ContestTotals {
    struct Side {
        std::int64_t hp = 0;
        std::int64_t mp = 0;
        int members = 0;
        std::int64_t hpMp() const { return hp + mp; }
    };
    struct Final {
        std::int64_t hp = 0;
        std::int64_t mp = 0;
    };

    static constexpr double AVERAGE_FOR_LONG_PHASES = 500;
    static constexpr double SHAKE_SECONDS = 0.2;

    Side team1;
    Side team2;

    static ContestTotals of(const net::data::fight::FightReportRound& round);

    // 2, or 3 when the average hp+mp of all members is above 500.
    int phaseFactor() const;
    // The mp phase and the hp phase each last this long: 4 s or 6 s.
    double phaseSeconds() const { return 2.0 * phaseFactor(); }
    // Repetitions of the 0.2 s shake that cover both phases.
    int shakeRepeats() const;

    static Final finalOf(const Side& own, const Side& other);
    Final final1() const { return finalOf(team1, team2); }
    Final final2() const { return finalOf(team2, team1); }

    // The side with the smaller hp+mp total; 0 when both are equal.
    int loser() const;
    // The side whose death ends the contest: the loser, and with equal totals (both bars run
    // empty) team 2, so that exactly one death hands over.
    int ender() const { return loser() == 0 ? 2 : loser(); }

    // The member boundaries of a side's bar: for member i, the sum of the values of members
    // 0 to i - 1.
    static std::vector<std::int64_t> boundaries(const std::vector<std::int64_t>& values);
    // The width of a strip 255 wide at full value; 0 for a total of 0.
    static double stripWidth(std::int64_t value, std::int64_t total);
};

}  // namespace client::fight::skill
