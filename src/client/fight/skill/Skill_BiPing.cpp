/*
 * Loads five atlases in turn, then plays a contest between two bars, each driven by an mp tween
 * followed by an hp tween. setData and setMembersFrame supply the totals, members and cards, so
 * they belong before play. The bar of the team named by ender() reports the end to onPlayed, which
 * cleans up and hands over. The _playing flag lets that happen once per play, and clearShown
 * serves both this end and clear.
 */
#include "client/fight/skill/Skill_BiPing.h"

#include <string>

#include "client/fight/FightCache.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/fight/cards/Frame.h"
#include "client/fight/skill/DieAni.h"
#include "client/net/data/fight/FightReportRound.h"
#include "client/utils/Constants.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::fight::skill {

namespace {

// The order matches ATLASES, because loadNext stores each atlas under its index there: "die" is
// entry 2, so DIE is 2. Change both together.
enum AtlasIndex { DEPLETE, BP_BG, DIE, HIGHLIGHT, BP };
constexpr float SHAKE = 3;

// Copies the numbers in report order, so the bars' member lists do not refer back to the round.
std::vector<HpMpTrough::Member> membersOf(const net::data::fight::FightTeam& team) {
    std::vector<HpMpTrough::Member> out;
    for (const auto& m : team.members) out.push_back({m.hp, m.mp});
    return out;
}

}  // namespace

Skill_BiPing::Skill_BiPing() : SkillBase("Skill_BiPing") {}

// Defined here because the unique_ptr members need the full Tween type, which the header only
// declares.
Skill_BiPing::~Skill_BiPing() = default;

void Skill_BiPing::loadAlats() { loadNext(0); }

// Each atlas is asked for when the one before has answered; a failed one is left out.
void Skill_BiPing::loadNext(std::size_t index) {
    // Reached after the last answer, at index 5. The chain replaces the base load, so it has to
    // make the closing initRes and markReady calls itself.
    if (index >= ATLASES.size()) {
        _atlas = _atlases[BP];
        initRes();
        markReady();
        return;
    }
    _subscriptions += asset::AssetsManage::instance().load(
        std::string(SKILL_FOLDER) + ATLASES[index], [this, index](const asset::AssetOutcome& outcome) {
            _atlases[index] = outcome.atlas;
            if (!outcome.atlas) record(std::string("atlas missing ") + ATLASES[index]);
            loadNext(index + 1);
        });
}

void Skill_BiPing::initRes() {
    // The self bar doubles as the "already built" mark. Both play and the end of the load chain
    // call this, and a second pass would add a second set of children. After an early play, a
    // background atlas that comes in later is therefore not used.
    if (_selfTrough) return;
    const float w = float(utils::Constants::StageWidth);
    const float h = float(utils::Constants::StageHeight);
    if (const auto& bg = _atlases[BP_BG]) {
        auto frames = bg->getTextures("bp_");
        if (!frames.empty()) {
            auto& clip = addChild(std::make_unique<engine::display::MovieClip>(std::move(frames), BG_FPS));
            clip.setLoop(true);
            clip.setTouchable(false);
            clip.setVisible(false);
            // The scale goes back to 1 first so that width and height give the unscaled size. A
            // clip 320 wide on a stage of 480 then gets a scale of 1.5; a size of zero keeps 1 and
            // avoids the division.
            clip.setScaleX(1);
            clip.setScaleY(1);
            if (clip.width() > 0) clip.setScaleX(w / clip.width());
            if (clip.height() > 0) clip.setScaleY(h / clip.height());
            _bgMC = &clip;
        }
    }
    _enemyTrough = &addChild(std::make_unique<HpMpTrough>(_atlases[BP], _atlases[DIE], HpMpTrough::DIRECT_UP));
    _selfTrough = &addChild(std::make_unique<HpMpTrough>(_atlases[BP], _atlases[DIE], HpMpTrough::DIRECT_DOWN));
    _selfTrough->setX(w - _selfTrough->width());
    _selfTrough->setY(h - _selfTrough->height());
    _enemyTrough->setVisible(false);
    _selfTrough->setVisible(false);
}

void Skill_BiPing::setData(const net::data::fight::FightReportRound& round) {
    _totals = ContestTotals::of(round);
    _members1 = membersOf(round.team1);
    _members2 = membersOf(round.team2);
}

void Skill_BiPing::setMembersFrame(const Cards& self, const Cards& enemy) {
    _self.clear();
    _enemy.clear();
    for (auto* c : self) _self.emplace_back(c);
    for (auto* c : enemy) _enemy.emplace_back(c);
}

void Skill_BiPing::play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) {
    SkillBase::play(attacker, injuredes, damageData, rotation);
    // Played before its atlases are all in, it plays with the pictures it has.
    initRes();
    // The juggler has to let go of the old tweens before startPhases replaces, and so destroys,
    // them.
    stopTweens();
    _spent.clear();
    _playing = true;
    const double phase = _totals.phaseSeconds();
    record("totals " + std::to_string(_totals.team1.hpMp()) + ":" + std::to_string(_totals.team2.hpMp()) + " phase " +
           std::to_string(int(phase)) + "s loser " + std::to_string(_totals.loser()));
    auto& juggler = SkillBase::juggler();
    // The background moves to the bottom of the acting card's container so that it lies behind the
    // cards. It can be destroyed along with that container, hence the NodeRef; clearShown brings
    // it back.
    if (auto* bg = _bgMC.get(); bg && attacker.parent()) {
        FightCache::moveInto(*bg, *attacker.parent(), 0);
        bg->setVisible(true);
        bg->play();
        juggler.add(*bg);
    }
    const int repeats = _totals.shakeRepeats();
    Cards self, enemy;
    for (const auto& ref : _self)
        if (auto* card = ref.get()) {
            self.push_back(card);
            // A card at y 200 is tweened towards 203; an enemy card at the same height goes
            // towards 197.
            juggler.tween(*card, ContestTotals::SHAKE_SECONDS, "easeOutInElastic")
                .animate("y", card->y() + SHAKE)
                .setRepeatCount(repeats);
        }
    for (const auto& ref : _enemy)
        if (auto* card = ref.get()) {
            enemy.push_back(card);
            juggler.tween(*card, ContestTotals::SHAKE_SECONDS, "easeOutInBounce")
                .animate("y", card->y() - SHAKE)
                .setRepeatCount(repeats);
        }
    // Each bar is raised to the last child index, so the enemy bar, handled second, ends on top.
    // An end callback from an earlier play is dropped here.
    for (HpMpTrough* bar : {_selfTrough, _enemyTrough}) {
        setChildIndex(*bar, numChildren() - 1);
        bar->setVisible(true);
        bar->setOnComplete(nullptr);
    }
    _selfTrough->setMember(self, _members1, _atlases[DEPLETE]);
    _selfTrough->setHpTotal(_totals.team1.hp);
    _selfTrough->setMpTotal(_totals.team1.mp);
    _enemyTrough->setMember(enemy, _members2, _atlases[DEPLETE]);
    _enemyTrough->setHpTotal(_totals.team2.hp);
    _enemyTrough->setMpTotal(_totals.team2.mp);
    startPhases(*_selfTrough, _totals.team1.mp, _totals.team1.hp, _totals.final1(), _tween1, 1);
    startPhases(*_enemyTrough, _totals.team2.mp, _totals.team2.hp, _totals.final2(), _tween2, 2);
}

// Runs one bar through its two phases, one after the other. With a phase of 2 s, an mp total of
// 300 and a final mp of 0, mp falls from 300 to 0 in 2 s; only then does hp start, taking another
// 2 s.
void Skill_BiPing::startPhases(HpMpTrough& bar, std::int64_t mpTotal, std::int64_t hpTotal, ContestTotals::Final final,
                               std::unique_ptr<engine::display::Tween>& tween, int team) {
    const double phase = _totals.phaseSeconds();
    double mp = double(mpTotal);
    tween = std::make_unique<engine::display::Tween>(phase);
    // The later callback uses these raw pointers, so the slot must be a member and the bar a child
    // of this skill. guarded checks that the skill still exists before they are touched.
    auto* tweenSlot = &tween;
    auto* barRef = &bar;
    tween->animate([mp] { return mp; }, [barRef](double v) { barRef->setMp(v); }, double(final.mp))
        .onComplete(guarded([this, barRef, hpTotal, final, phase, tweenSlot, team] {
            record("hp phase " + std::to_string(team));
            // Only the ending team's bar gets the callback, so the other bar's completion does not
            // end the contest.
            if (_totals.ender() == team) barRef->setOnComplete(guarded([this] { onPlayed(); }));
            const double hp = double(hpTotal);
            auto next = std::make_unique<engine::display::Tween>(phase);
            next->animate([hp] { return hp; }, [barRef](double v) { barRef->setHp(v); }, double(final.hp));
            SkillBase::juggler().add(*next);
            // The finished mp tween is running this callback: it is kept until the next play.
            _spent.push_back(std::move(*tweenSlot));
            *tweenSlot = std::move(next);
        }));
    SkillBase::juggler().add(*tween);
}

// Only takes the tweens off the clock; the objects stay in their slots until startPhases replaces
// them.
void Skill_BiPing::stopTweens() {
    auto& juggler = SkillBase::juggler();
    for (auto* slot : {&_tween1, &_tween2})
        if (*slot) juggler.remove(**slot);
}

void Skill_BiPing::onPlayed() {
    if (!_playing) return;
    _playing = false;
    record("end");
    // Cleaning up comes before the hand-over, so it cannot wipe out anything the hand-over starts.
    clearShown();
    handOver();
}

void Skill_BiPing::clearShown() {
    _playing = false;
    stopTweens();
    auto& juggler = SkillBase::juggler();
    if (auto* bg = _bgMC.get()) {
        juggler.remove(*bg);
        bg->setVisible(false);
        FightCache::moveInto(*bg, *this, 0);
    }
    for (HpMpTrough* bar : {_selfTrough, _enemyTrough}) {
        // clear may come before initRes has built the bars.
        if (!bar) continue;
        bar->setVisible(false);
        bar->setOnComplete(nullptr);
        bar->hideDeath();
    }
    for (const auto* team : {&_self, &_enemy})
        for (const auto& ref : *team) {
            cards::Frame* card = ref.get();
            if (!card) continue;
            juggler.removeTweens(*card);
            // Removes at most two clips from the top of the card's child list and stops at the
            // first child that is not a MovieClip. The juggler lets go of each clip before it
            // leaves the card.
            for (int i = 0; i < 2 && card->numChildren() > 0; ++i) {
                auto* top = dynamic_cast<engine::display::MovieClip*>(card->getChildAt(card->numChildren() - 1));
                if (!top) break;
                juggler.remove(*top);
                top->removeFromParent(true);
            }
        }
}

}  // namespace client::fight::skill
