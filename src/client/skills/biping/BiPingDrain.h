#pragma once

#include <cstdint>
#include <functional>

namespace client::net::data::fight {
class FightReportRound;
}

namespace client::skills::biping {

// The arithmetic of a contest round: both sides' hp + mp pools drain at one rate (the weaker
// side's total over 40 n steps) for 40 n - 1 steps; the members pay each step's amount from
// their mp, member by member, before any hp. Sets the members' curhp and curmp at
// construction and counts them down.
class BiPingDrain {
public:
    // A member whose mp (hp = false) or hp (hp = true) ran out in this step.
    using SpentFunc = std::function<void(int team, int pos, bool hp)>;
    struct Bars {
        int mp1 = 100, hp1 = 100, mp2 = 100, hp2 = 100;
    };

    explicit BiPingDrain(net::data::fight::FightReportRound& round);

    int n() const { return _n; }
    // Steps of the first and second phase.
    int phase1Steps() const { return 20 * _n - 1; }
    int phase2Steps() const { return 20 * _n; }
    int totalSteps() const { return phase1Steps() + phase2Steps(); }
    // 1: team 1's total is at least team 2's, the defeat mark stands on team 2's side.
    int loseDirection() const { return _loseDirection; }
    double losePerStep() const { return _losePerStep; }
    double pool(int team) const { return team == 1 ? _left1 : _left2; }
    int stepsDone() const { return _steps; }
    bool done() const { return _steps >= totalSteps(); }

    // One step: the pools, the bar values (a value outside 0..100 leaves the bar as it is)
    // and the members' payments, team 2 first.
    void step(Bars& bars, const SpentFunc& spent);

private:
    // Wide enough for the sums of any members' numbers.
    struct Totals {
        std::int64_t hp = 0, mp = 0, hpMp = 0;
    };
    static void bar(double pool, const Totals& totals, int& mp, int& hp);
    void pay(int team, double amount, const SpentFunc& spent);

    net::data::fight::FightReportRound& _round;
    Totals _t1, _t2;
    double _left1 = 0, _left2 = 0;
    double _losePerStep = 0;
    int _n = 2;
    int _loseDirection = 1;
    int _steps = 0;
};

}  // namespace client::skills::biping
