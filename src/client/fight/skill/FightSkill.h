#pragma once

#include <functional>
#include <vector>

#include "engine/display/Sprite.h"

namespace client::net::data::fight {
class FightReportDamage;
class FightReportRound;
}  // namespace client::net::data::fight
namespace client::fight::cards {
class Frame;
}

namespace client::fight::skill {

// What a round plays an action with: one animation instance per kind, shared by every action
// and fight of the run and never disposed. While it plays, the round puts it on top of the
// fight's effect container, so it draws in the cards' coordinates.
//
// The round sets the hand-over (and its arguments) before every play; the animation makes
// every target show its hit (Frame::beAttack) and then calls the hand-over exactly once, with
// the first argument (the index of the next action). clear() stops what it shows and drops a
// pending hit and hand-over; the instance stays ready for the next fight.
class FightSkill : public engine::display::Sprite {
public:
    using Cards = std::vector<cards::Frame*>;
    using Damages = std::vector<const net::data::fight::FightReportDamage*>;
    using SkillOver = std::function<void(int next)>;

    virtual bool ready() const = 0;
    // attacker acts on the targets, one damage record each in the same order; rotation is true
    // when the attacker stands in team 2, at the top of the screen.
    virtual void play(cards::Frame& attacker, const Cards& targets, const Damages& damages, bool rotation) = 0;
    virtual void clear() = 0;

    // The contest round's animation also takes the round and both line-ups before it plays.
    virtual void setData(const net::data::fight::FightReportRound& round) { (void)round; }
    virtual void setMembersFrame(const Cards& self, const Cards& enemy) {
        (void)self;
        (void)enemy;
    }

    void setOnSkillOver(SkillOver over) { _onSkillOver = std::move(over); }
    void setOnSkillOverArgs(std::vector<int> args) { _onSkillOverArgs = std::move(args); }
    // Never disposed: every later fight plays it again.
    void dispose() override {}

protected:
    // Calls the hand-over once, with the first argument (0 when none was set).
    void handOver() {
        auto over = std::move(_onSkillOver);
        _onSkillOver = nullptr;
        if (over) over(_onSkillOverArgs.empty() ? 0 : _onSkillOverArgs.front());
    }

    SkillOver _onSkillOver;
    std::vector<int> _onSkillOverArgs;
};

}  // namespace client::fight::skill
