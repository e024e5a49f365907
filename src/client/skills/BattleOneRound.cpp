/*
 * Turns one report round into a queue of skill clips and plays it through. The constructor queues
 * buffs, then one entry per action; start plays the next entry, and onSkillStop calls start again
 * once nothing is running, until reportOver. followUp can bring the next clip forward so that some
 * overlap. _skills owns the clips, while _queue and _started only point at them. Reports to the
 * owner may stop or destroy the round, so the code after them checks before touching a member.
 */
#include "client/skills/BattleOneRound.h"

#include <algorithm>
#include <type_traits>

#include "client/net/data/fight/FightReportRound.h"
#include "client/skills/BattleSkillFactory.h"
#include "client/skills/base/SkillBase.h"
#include "client/skills/base/SkillType.h"
#include "client/ui/displays/family/familyFight/FFFightReportRound.h"
#include "engine/codec/Json.h"
#include "engine/display/Juggler.h"

namespace client::skills {

using base::SkillBase;
using base::SkillType;
using net::data::fight::FightReportRound;
using ui::displays::family::familyFight::FFFightReportRound;

namespace {

// Gives 0 for a position the line-up does not have.
template <class Team>
int faceAt(const Team& team, int pos) {
    const auto* member = team.member(pos);
    return member ? member->face : 0;
}

// A passive id as the report gives it: a number, taken as an int; anything else is none.
std::optional<int> passiveId(const engine::codec::Json& value) {
    if (value.is_number_integer()) return int(value.get<long long>());
    if (value.is_number()) return int(value.get<double>());
    return std::nullopt;
}

// Whether a round's record asks for its buffs (only replay rounds carry the flag).
template <class Round>
bool asksForBuffs(const Round& record) {
    // Decided at compile time by whether the record type has a showBuff member, so a record
    // without one still compiles.
    if constexpr (requires { record.showBuff; })
        return bool(record.showBuff);
    else
        return false;
}

}  // namespace

template <class Round>
BattleOneRound::BattleOneRound(int round, const Round& record, OverFunc overFunc,
                               engine::display::DisplayObjectContainer* container, const BattleCells& cells,
                               battle::BattleRes& res, const BattlePolicy& policy)
    : _round(round),
      _overFunc(std::move(overFunc)),
      _container(container),
      _cells(cells),
      _buffGapMs(policy.buffGapMs),
      _smartRuns(policy.smartRuns),
      _smartAfterBuffMs(policy.smartAfterBuffMs) {
    // A special round becomes a single entry with action 0. Without a contest clip, as for a
    // record type other than FightReportRound, the entry is null, and start still reports action 0
    // and then the end of the round.
    if (record.isSpecial && !policy.specialRoundsPlay) {
        std::unique_ptr<SkillBase> contest;
        if constexpr (std::is_same_v<Round, FightReportRound>)
            contest = policy.specialRound ? policy.specialRound(record, res, container) : nullptr;
        if (contest) {
            contest->setBattleRes(&res);
            contest->setContainer(container);
        }
        queue(0, std::move(contest));
        return;
    }
    // Without the per-round flag only round 0 can show buffs, and buffsShown() is not even asked
    // for later rounds.
    const bool buffs = policy.buffsByRoundFlag ? asksForBuffs(record) : round == 0 && policy.buffsShown();
    if (buffs) queueBuffs(record);
    for (std::size_t j = 0; j < record.fight.size(); ++j) queueAction(record, int(j), policy);
    // Every skill gets the shared set, including those the factory made without one.
    for (auto& skill : _skills) skill->setBattleRes(&res);
}

// The constructor template is defined in this source file, so each record type that other files
// construct from needs its instantiation here, or linking fails.
template BattleOneRound::BattleOneRound(int, const FightReportRound&, OverFunc,
                                        engine::display::DisplayObjectContainer*, const BattleCells&,
                                        battle::BattleRes&, const BattlePolicy&);
template BattleOneRound::BattleOneRound(int, const FFFightReportRound&, OverFunc,
                                        engine::display::DisplayObjectContainer*, const BattleCells&,
                                        battle::BattleRes&, const BattlePolicy&);

BattleOneRound::~BattleOneRound() { dispose(); }

void BattleOneRound::queue(int action, std::unique_ptr<SkillBase> skill) {
    // The raw pointer is taken before the move and stays good, as moving a unique_ptr leaves the
    // clip where it is. A null skill gets a queue entry but nothing in _skills.
    _queue.push_back({action, skill.get()});
    if (skill) _skills.push_back(std::move(skill));
}

template <class Round>
void BattleOneRound::queueBuffs(const Round& record) {
    for (int team = 1; team <= 2; ++team) {
        const auto& side = record.side(team);
        std::size_t ranks = 0;
        for (const auto& member : side.members) ranks = std::max(ranks, member.passiveSkills.size());
        // Goes rank by rank across the side: if member A has two passives and B one, the order is
        // A's first, B's first, A's second. Neighbouring buffs so tend to sit on different cells,
        // which followUp needs to overlap them.
        for (std::size_t rank = 0; rank < ranks; ++rank) {
            for (std::size_t pos = 0; pos < side.members.size(); ++pos) {
                const auto& member = *side.members.at(std::int64_t(pos));
                const auto* value = member.passiveSkills.at(std::int64_t(rank));
                if (!value) continue;
                const auto id = passiveId(*value);
                auto* cell = _cells.at(team, _round, int(pos));
                // A buff the table does not name as one, or a member without a cell, shows nothing.
                if (!id || !cell || BattleSkillFactory::getSkillType(*id) != SkillType::TYPE_BUFF) continue;
                auto skill = BattleSkillFactory::createSkill(*id, nullptr);
                if (!skill) continue;
                skill->setTargetRole(cell);
                skill->setFaceRole(member.face);
                skill->setContainer(_container.get());
                queue(-1, std::move(skill));
            }
        }
    }
}

template <class Round>
void BattleOneRound::queueAction(const Round& record, int j, const BattlePolicy& policy) {
    const auto& action = *record.fight.at(j);
    auto skill = BattleSkillFactory::createSkill(action.skill, nullptr);
    const auto& from = record.side(action.fromTeam);
    const auto& to = record.side(action.toTeam);
    auto* actorCell = _cells.at(action.fromTeam, _round, action.fromPos);
    // What cannot be played keeps its place and ends at once: an unknown skill, an actor
    // the line-up or the cells lack, or an action that hits nobody of the target team.
    const bool hitsSomeone = std::any_of(action.toList.begin(), action.toList.end(),
                                         [&](const auto& hit) { return to.member(hit.pos) != nullptr; });
    if (!skill || !from.member(action.fromPos) || !actorCell || !hitsSomeone) {
        queue(j, nullptr);
        return;
    }
    // The index is what onSkillStop later reports as the action number.
    skill->setIndex(j);
    skill->setDirection(action.fromTeam == 1 ? 1 : 2);
    skill->setContainer(_container.get());
    skill->setTargetRole(actorCell);
    skill->setFaceRole(faceAt(from, action.fromPos));
    if (skill->skillType() == SkillType::TYPE_FULLSCREEN_QUN) {
        // Sized for the whole target side, because each hit is stored at its own position and
        // positions that are not hit stay in between.
        skill->initVecEnemy(int(to.members.size()));
        for (const auto& hit : action.toList)
            skill->addEnemyFaceDamageAt(faceAt(to, hit.pos), hit.damage, hit.pos, hit.effect);
    } else {
        // Only the first hit is shown. The list is not empty, since hitsSomeone was true.
        const auto& hit = *action.toList.at(0);
        // By default the clip aims at the cell opposite the actor: from position 3 against a hit
        // on position 1 it uses cell 3, while face and damage come from position 1. If the other
        // row has only two cells, the fallback below uses cell 1.
        const int cellPos = policy.singleTargetCell ? policy.singleTargetCell(action.fromPos, hit.pos) : action.fromPos;
        auto* enemyCell = _cells.at(action.toTeam, _round, cellPos);
        // A line-up shorter than the actor's has no cell facing it: the clip faces its target.
        if (!enemyCell) enemyCell = _cells.at(action.toTeam, _round, hit.pos);
        // hitsSomeone may be true because of a later hit, so the first one's member is checked on
        // its own.
        if (!to.member(hit.pos) || !enemyCell) {
            queue(j, nullptr);
            return;
        }
        skill->initVecEnemy(1);
        skill->setTargetEnemy(enemyCell);
        skill->addEnemyFaceDamageAt(faceAt(to, hit.pos), hit.damage, 0, hit.effect);
    }
    queue(j, std::move(skill));
}

std::vector<battle::BattleResNeed> BattleOneRound::resNeedVec() const {
    std::vector<battle::BattleResNeed> needs;
    for (const auto& entry : _queue) {
        // Placeholders need nothing. A resource that two skills use is listed twice.
        if (!entry.skill) continue;
        auto list = entry.skill->resNeedVec();
        needs.insert(needs.end(), list.begin(), list.end());
    }
    return needs;
}

void BattleOneRound::cancelTimer() {
    // The delayed call itself is not withdrawn; raising the count makes it stale. A call armed
    // with token 4 finds _timer at 5 and returns.
    ++_timer;
    _timerPending = false;
}

void BattleOneRound::start() {
    if (_disposed || _stopped) return;
    // Whoever calls start, a pending wait is dropped, so it cannot advance the queue a second
    // time.
    cancelTimer();
    const engine::core::NodeRef<BattleOneRound> alive(this);
    while (true) {
        if (_next >= _queue.size()) {
            // While clips are still running, the last one to stop reports the end instead.
            if (_started.empty()) reportOver();
            return;
        }
        // Copied, and _next moved on, before any outside code runs: a callback may call start
        // again or dispose the round, which clears _queue.
        const Entry entry = _queue[_next++];
        if (!entry.skill) {
            // An action that cannot play reports as if its skill had ended.
            if (entry.action >= 0 && _oneFightOver) {
                auto report = _oneFightOver;
                report(_round, entry.action);
                if (!alive || _stopped || _disposed) return;
            }
            // A placeholder passed while clips are running does not pull the next entry forward;
            // the queue resumes when the last of them stops.
            if (!_started.empty()) return;
            continue;
        }
        SkillBase& skill = *entry.skill;
        // Listed before it starts, because onSkillStop ignores a clip it does not find here, and a
        // clip that ends within its own start would then stall the queue.
        _started.push_back(&skill);
        skill.setStopFunc([this](SkillBase& stopped) { onSkillStop(stopped); });
        skill.start();
        // The skill may have ended (and the round gone on) within its start.
        if (!alive || _stopped || _disposed) return;
        // If the clip has already ended, onSkillStop has moved the queue on, and a follow-up would
        // advance it twice.
        if (std::find(_started.begin(), _started.end(), &skill) != _started.end()) followUp(skill);
        return;
    }
}

// Decides whether the next entry may overlap the clip just started. Only a buff, or a TYPE_SMART
// clip when _smartRuns is set, can bring one forward; otherwise the queue waits until nothing is
// running.
void BattleOneRound::followUp(SkillBase& started) {
    const int kind = started.skillType();
    if (_next >= _queue.size()) return;
    if (kind != SkillType::TYPE_BUFF && !(_smartRuns && kind == SkillType::TYPE_SMART)) return;
    SkillBase* next = _queue[_next].skill;
    if (!next) return;
    if (next->skillType() == SkillType::TYPE_BUFF) {
        // A buff is not brought forward onto a cell that a running clip plays on or aims at. With
        // buffs for cells A, B, A, the second starts _buffGapMs after the first, but the third
        // waits if the first is still running.
        for (auto* running : _started) {
            if (running->targetRole() == next->targetRole()) return;
            if (running->targetEnemy() && running->targetEnemy() == next->targetRole()) return;
        }
        arm(_buffGapMs);
        return;
    }
    if (!_smartRuns || next->skillType() != SkillType::TYPE_SMART) return;
    if (kind == SkillType::TYPE_SMART) {
        // The nested start calls followUp in turn, so a row of TYPE_SMART clips begins within one
        // call.
        start();
        return;
    }
    // After a buff: the one wait of the round, or until every buff has stopped.
    if (_smartWaitUsed || _smartAfterBuffMs <= 0) return;
    _smartWaitUsed = true;
    arm(_smartAfterBuffMs);
}

void BattleOneRound::arm(int delayMs) {
    auto* clock = SkillBase::frameClockOf(_container.get());
    // Without a frame clock the overlap is lost, but the queue still advances when the running
    // clips stop.
    if (!clock) return;
    _timerPending = true;
    // The token keeps the count as it was when armed, and the delay is passed in seconds, so 500
    // ms becomes 0.5.
    clock->delayCall(
        *this,
        [this, token = _timer] {
            if (token != _timer || !_timerPending) return;
            _timerPending = false;
            start();
        },
        delayMs / 1000.0);
}

void BattleOneRound::onSkillStop(SkillBase& skill) {
    const auto found = std::find(_started.begin(), _started.end(), &skill);
    // A stop from a clip that is not listed as running, such as a second stop of the same clip,
    // changes nothing.
    if (found == _started.end()) return;
    _started.erase(found);
    const engine::core::NodeRef<BattleOneRound> alive(this);
    // Buffs end without a report, as they belong to no action. For other clips the report goes out
    // before the queue moves on, so the owner can still stop the round from it.
    if (skill.skillType() != SkillType::TYPE_BUFF && _oneFightOver) {
        auto report = _oneFightOver;
        report(_round, skill.index());
        if (!alive || _stopped || _disposed) return;
    }
    if (!_started.empty()) return;
    if (_next < _queue.size())
        start();
    else
        reportOver();
}

void BattleOneRound::reportOver() {
    if (_overSent) return;
    // Set before the call, so a start() made from the callback on the drained queue does not
    // report the end again.
    _overSent = true;
    if (auto over = _overFunc) over(_round);
}

void BattleOneRound::stop() {
    _stopped = true;
    cancelTimer();
    // The list is emptied and each clip loses its stop function before it is stopped, so no stop
    // comes back through onSkillStop to start the next entry.
    const auto running = std::move(_started);
    _started.clear();
    for (auto* skill : running) {
        skill->setStopFunc(nullptr);
        skill->stop();
    }
}

void BattleOneRound::dispose() {
    if (_disposed) return;
    // Stopping comes first so that no clip is still listed as running when it is released; the
    // queue is emptied before that too, as its pointers would dangle.
    stop();
    _disposed = true;
    _queue.clear();
    _next = 0;
    for (auto& skill : _skills) SkillBase::release(std::move(skill));
    _skills.clear();
    _container.reset();
}

}  // namespace client::skills
