/*
 * The constructor refills the members and fixes the drain rate; each step then lowers the pools,
 * turns them into bar percentages and charges the members. Pools and members keep two accounts of
 * the same sum, so step hands pay exactly what it took off a pool. The bars follow the pools, not
 * the members.
 */
#include "client/skills/biping/BiPingDrain.h"

#include <algorithm>
#include <cmath>

#include "client/net/data/fight/FightReportRound.h"
#include "engine/core/Saturating.h"

namespace client::skills::biping {

using net::data::fight::FightTeam;

BiPingDrain::BiPingDrain(net::data::fight::FightReportRound& round) : _round(round) {
    auto sum = [](FightTeam& team, Totals& totals) {
        for (auto& member : team.members) {
            member.curhp = member.hp;
            member.curmp = member.mp;
            totals.hp += member.hp;
            totals.mp += member.mp;
            totals.hpMp += std::int64_t{member.hp} + member.mp;
        }
    };
    sum(round.team1, _t1);
    sum(round.team2, _t2);
    _left1 = _t1.hpMp;
    _left2 = _t2.hpMp;
    const std::size_t members = round.team1.members.size() + round.team2.members.size();
    if (members > 0 && double(_t1.hpMp + _t2.hpMp) / double(members) > 500) _n = 3;
    _loseDirection = _t1.hpMp >= _t2.hpMp ? 1 : 2;
    // One step fewer than 40 n is taken, so the weaker side keeps one step's worth: four members
    // totalling 800 and 400 give n = 2 and 5 a step, and 5 is left after 79 steps.
    _losePerStep = double(std::min(_t1.hpMp, _t2.hpMp)) / (40.0 * _n);
}

void BiPingDrain::bar(double pool, const Totals& totals, int& mp, int& hp) {
    // A side without hp or mp shows that part empty rather than dividing by its zero total.
    auto share = [](double part, std::int64_t total) {
        return total > 0 ? engine::core::clampToInt(std::floor(part * 100 / double(total))) : 0;
    };
    auto set = [](int& value, int next) {
        if (next >= 0 && next <= 100) value = next;
    };
    // With hp 300 and mp 100, a pool of 350 shows mp 50 and hp 100; a pool of 150 shows mp 0 and
    // hp 50.
    if (pool > totals.hp) {
        set(mp, share(pool - totals.hp, totals.mp));
        set(hp, 100);
    } else {
        set(mp, 0);
        set(hp, share(pool, totals.hp));
    }
}

void BiPingDrain::step(Bars& bars, const SpentFunc& spent) {
    ++_steps;
    const double before1 = _left1, before2 = _left2;
    _left2 -= _losePerStep;
    bar(_left2, _t2, bars.mp2, bars.hp2);
    if (_left2 > 0) {
        _left1 -= _losePerStep;
        bar(_left1, _t1, bars.mp1, bars.hp1);
    }
    pay(2, before2 - _left2, spent);
    if (_left2 > 0) pay(1, before1 - _left1, spent);
}

void BiPingDrain::pay(int team, double amount, const SpentFunc& spent) {
    auto& members = (team == 1 ? _round.team1 : _round.team2).members;
    double paid = 0;
    auto pass = [&](bool hp) {
        int pos = 0;
        for (auto& member : members) {
            double& left = hp ? member.curhp : member.curmp;
            const int at = pos++;
            if (left == 0) continue;
            const double owed = amount - paid;
            // A member holding exactly what is owed fails this test, so it is emptied and reported
            // now. With mp 30 and 50 and 40 owed, the first runs out and the second keeps 40.
            if (left > owed) {
                left -= owed;
                paid = amount;
                return;
            }
            paid += left;
            left = 0;
            if (spent) spent(team, at, hp);
        }
    };
    pass(false);
    // If mp covered the amount, nothing is owed any more and this pass takes nothing.
    pass(true);
}

}  // namespace client::skills::biping
