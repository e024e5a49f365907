/*
 * Loads the skill animations one round needs and then plays the round's actions in order on the
 * cards it is given. The constructor asks for the skills and onSkillLoaded counts the answers;
 * start then runs either the contest or the action loop. A skill's over-callback carries the next
 * action's index back to playAction, and past the last action roundEnd empties the container and
 * calls the owner. Once _cleared is set, the playing steps do nothing more, and _token keeps late
 * callbacks from touching a destroyed round.
 */
#include "client/fight/BattleRound.h"

#include <algorithm>
#include <string>

#include "client/fight/FightCache.h"
#include "client/fight/FightTimeline.h"
#include "client/fight/cards/Frame.h"
#include "client/fight/skill/FightSkill.h"
#include "client/fight/skill/SkillSource.h"
#include "client/net/data/fight/FightReportRound.h"

namespace client::fight {

namespace {

std::string actionName(int round, int action) { return std::to_string(round) + "." + std::to_string(action); }

}  // namespace

BattleRound::BattleRound(const net::data::fight::FightReportRound& record, int round, std::function<void(int)> onReady,
                         engine::display::DisplayObjectContainer& container, std::function<void(int)> onRoundOver)
    : _record(record),
      _round(round),
      _onReady(std::move(onReady)),
      _container(&container),
      _onRoundOver(std::move(onRoundOver)),
      _isSpecial(record.isSpecial) {
    std::vector<int> ids;
    if (_isSpecial) {
        ids.push_back(skill::SkillSource::CONTEST_SKILL);
    } else {
        // A skill used by several actions is asked for once: actions with skills 5, 7, 5 give ids
        // {5, 7} and _needed 2.
        for (const auto& action : record.fight)
            if (std::find(ids.begin(), ids.end(), action.skill) == ids.end()) ids.push_back(action.skill);
    }
    // Fixed before the first request, because an answer arriving inside loadSkill is compared with
    // the full number at once.
    _needed = int(ids.size());
    skill::SkillSource& source = FightCache::instance().skills();
    for (int id : ids) {
        std::weak_ptr<int> token = _token;
        auto load = source.loadSkill(id, [token, this] {
            if (token.lock()) onSkillLoaded();
        });
        _skills.emplace_back(id, load.skill);
        _loads.push_back(std::move(load.ready));
    }
    // Without ids no answer would ever come, so the round reports itself here: onSkillLoaded
    // leaves _loaded at 0, and 0 < 0 does not hold it back.
    if (_needed == 0) onSkillLoaded();
}

// The owner clears a round it stops; going away only silences the round (its token goes), so
// nothing here reaches a frame clock that may be going away too.
BattleRound::~BattleRound() = default;

void BattleRound::onSkillLoaded() {
    if (_needed > 0) ++_loaded;
    if (_reported || _loaded < _needed) return;
    _reported = true;
    if (_onReady) _onReady(_round);
}

skill::FightSkill* BattleRound::skillOf(int skillId) const {
    for (const auto& [id, ref] : _skills)
        if (id == skillId) return ref.get();
    return nullptr;
}

// Null for a position outside the team and for a card destroyed since start; callers have to test
// the result.
cards::Frame* BattleRound::card(bool self, int pos) const {
    const auto& team = self ? _self : _enemy;
    if (pos < 0 || pos >= int(team.size())) return nullptr;
    return team[std::size_t(pos)].get();
}

void BattleRound::start(const Cards& selfTeam, const Cards& enemyTeam) {
    if (_cleared) return;
    _self.clear();
    _enemy.clear();
    for (auto* c : selfTeam) _self.emplace_back(c);
    for (auto* c : enemyTeam) _enemy.emplace_back(c);
    FightTimeline::record("round " + std::to_string(_round) + " start");
    if (_isSpecial)
        playContest();
    else
        playAction(0);
}

void BattleRound::playContest() {
    skill::FightSkill* contest = skillOf(skill::SkillSource::CONTEST_SKILL);
    cards::Frame* first = card(true, 0);
    auto* container = _container.get();
    FightTimeline::record("contest " + std::to_string(_round));
    // With no contest animation, first card or container nothing would call back, so the round
    // ends here instead of stalling.
    if (!contest || !first || !container) {
        roundEnd();
        return;
    }
    std::weak_ptr<int> token = _token;
    contest->setOnSkillOver([token, this](int) {
        if (token.lock() && !_cleared) roundEnd();
    });
    contest->setOnSkillOverArgs({});
    contest->setData(_record);
    Cards self, enemy;
    for (const auto& ref : _self)
        if (auto* c = ref.get()) self.push_back(c);
    for (const auto& ref : _enemy)
        if (auto* c = ref.get()) enemy.push_back(c);
    contest->setMembersFrame(self, enemy);
    FightCache::moveInto(*contest, *container);
    contest->play(*first, {}, {}, false);
}

// Runs the actions in a loop instead of by recursion. If the skill of action 0 finishes inside
// play, its callback calls playAction(1), which only stores 1 and returns, and the loop picks it
// up. If it finishes later, the loop has already ended with _pendingAction at -1 and the callback
// starts it anew.
void BattleRound::playAction(int index) {
    if (_cleared) return;
    _pendingAction = index;
    // A hand-over from inside a play is taken by the loop below, not by a nested call.
    if (_playing) return;
    _playing = true;
    while (_pendingAction >= 0 && !_cleared) {
        const int i = _pendingAction;
        _pendingAction = -1;
        if (i >= int(_record.fight.size())) {
            _playing = false;
            roundEnd();
            return;
        }
        if (!playOne(i)) _pendingAction = i + 1;
    }
    _playing = false;
}

bool BattleRound::playOne(int index) {
    const auto& action = *_record.fight.at(index);
    const bool selfActs = action.fromTeam == 1;
    const std::string name = actionName(_round, index);
    const std::string actorPlace = std::string(selfActs ? "1:" : "2:") + std::to_string(action.fromPos);
    cards::Frame* attacker = card(selfActs, action.fromPos);
    if (!attacker) {
        FightTimeline::record("skip " + name + " actor " + actorPlace);
        return false;
    }
    skill::FightSkill::Cards targets;
    skill::FightSkill::Damages damages;
    std::string targetText;
    // targets and damages stay parallel: a missing target is left out of both. The damages point
    // into the record, which therefore has to outlive the play.
    for (const auto& hit : action.toList) {
        cards::Frame* target = card(!selfActs, hit.pos);
        const std::string place = std::string(selfActs ? "2:" : "1:") + std::to_string(hit.pos);
        if (!target) {
            FightTimeline::record("skip " + name + " target " + place);
            continue;
        }
        targets.push_back(target);
        damages.push_back(&hit);
        targetText += (targetText.empty() ? "" : ",") + place;
    }
    skill::FightSkill* skill = skillOf(action.skill);
    auto* container = _container.get();
    FightTimeline::record("action " + name + " skill " + std::to_string(action.skill) + " from " + actorPlace +
                          (selfActs ? "" : " mirrored") + " to " + (targetText.empty() ? "-" : targetText));
    // False lets the loop go on to the next action, as no skill would hand over.
    if (targets.empty() || !skill || !container) {
        FightTimeline::record("handover " + name);
        return false;
    }
    std::weak_ptr<int> token = _token;
    skill->setOnSkillOver([token, this, name](int next) {
        if (!token.lock() || _cleared) return;
        FightTimeline::record("handover " + name);
        playAction(next);
    });
    skill->setOnSkillOverArgs({index + 1});
    FightCache::moveInto(*skill, *container);
    skill->play(*attacker, targets, damages, !selfActs);
    return true;
}

void BattleRound::roundEnd() {
    if (_cleared) return;
    // Parked before the callback, because the owner may put the next round's cards into the same
    // container from inside it.
    if (auto* container = _container.get()) FightCache::instance().parkAll(*container);
    FightTimeline::record("round " + std::to_string(_round) + " end");
    if (_onRoundOver) _onRoundOver(_round + 1);
}

void BattleRound::clear() {
    if (_cleared) return;
    // Set first, so an over-callback fired while the skills are being cleared finds the round
    // closed.
    _cleared = true;
    _loads.clear();
    for (const auto& [id, ref] : _skills)
        if (auto* skill = ref.get()) skill->clear();
}

}  // namespace client::fight
