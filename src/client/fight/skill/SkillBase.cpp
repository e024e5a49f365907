/*
 * Carries a skill animation from its atlas load to the hand-over. Loading leads to initRes and
 * then markReady, with or without an atlas, and markReady answers the callers queued by whenReady.
 * A derived play calls the base play first, which stores cards and damage and raises _play. Steps
 * scheduled through guarded or after compare that number when they run, so whatever an ended play
 * left behind does nothing.
 */
#include "client/fight/skill/SkillBase.h"

#include "client/fight/FightCache.h"
#include "client/fight/FightTimeline.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/fight/cards/Frame.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/EventType.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"

namespace client::fight::skill {

// Shared by the waiter list and the caller's Connection; markReady passes over one whose connected
// flag is off.
struct SkillBase::ReadyWaiter : engine::core::SlotState {
    std::function<void()> callback;
};

SkillBase::SkillBase(std::string className) : _className(std::move(className)) { setTouchable(false); }

SkillBase::~SkillBase() = default;

void SkillBase::setResurl(std::string_view url) {
    // For example "abc" becomes "resources/skills/bigskill/abc", while "a/abc" is kept.
    _resurl = url.find('/') == std::string_view::npos ? std::string(SKILL_FOLDER) + std::string(url) : std::string(url);
}

void SkillBase::loadAlats() {
    if (_resurl.empty()) {
        initRes();
        markReady();
        return;
    }
    // The callback captures a bare this, so the connection is kept as a member and does not
    // outlive the skill.
    _load =
        asset::AssetsManage::instance().load(_resurl, [this](const asset::AssetOutcome& outcome) { loaded(outcome); });
}

void SkillBase::loaded(const asset::AssetOutcome& outcome) {
    // This may be null, and initRes still runs, so an override has to check _atlas before using
    // it.
    _atlas = outcome.atlas;
    if (!_atlas) record("atlas missing " + _resurl);
    initRes();
    markReady();
}

void SkillBase::markReady() {
    // Set before the waiters run: a whenReady made from inside an answer is then served at once
    // instead of joining a list that is not walked again.
    _ready = true;
    // In the order they asked; an answer may ask for more.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (const auto& waiter : waiters) {
        if (!waiter->connected || !waiter->callback) continue;
        waiter->connected = false;
        waiter->callback();
    }
}

engine::core::Connection SkillBase::whenReady(std::function<void()> onReady) {
    if (_ready) {
        if (onReady) onReady();
        return {};
    }
    auto waiter = std::make_shared<ReadyWaiter>();
    waiter->callback = std::move(onReady);
    _waiters.push_back(waiter);
    return engine::core::Connection(waiter);
}

void SkillBase::play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) {
    ++_play;
    _attacker = &attacker;
    _injuredes.clear();
    for (auto* card : injuredes) _injuredes.emplace_back(card);
    _damageData = damageData;
    _rotation = rotation;
    _isSelf = !rotation;
}

cards::Frame* SkillBase::attacker() const { return _attacker.get(); }

cards::Frame* SkillBase::target(std::size_t index) const {
    return index < _injuredes.size() ? _injuredes[index].get() : nullptr;
}

void SkillBase::hitOne(std::size_t index) {
    cards::Frame* card = target(index);
    // A card that is gone, an index past the damage list or an empty record gives no hit. With
    // three targets and two records, the third target is skipped.
    if (card && index < _damageData.size() && _damageData[index]) card->beAttack(*_damageData[index], _isSelf);
}

void SkillBase::hitAll() {
    for (std::size_t i = 0; i < _injuredes.size(); ++i) hitOne(i);
}

void SkillBase::onPlayed() {
    hitAll();
    handOverAfter(HAND_OVER_SECONDS);
}

void SkillBase::handOverAfter(double seconds) {
    after(seconds, [this] { handOver(); });
}

std::function<void()> SkillBase::guarded(std::function<void()> fn) {
    engine::core::NodeRef<SkillBase> self(this);
    // The number is read when the step is made, not when it runs. A step made in play 3 is dead
    // once clear has moved _play to 4; one made before the base play call would be dead too.
    const int play = _play;
    return [self, play, fn = std::move(fn)] {
        if (SkillBase* skill = self.get(); skill && skill->_play == play) fn();
    };
}

void SkillBase::after(double seconds, std::function<void()> fn) {
    juggler().delayCall(*this, guarded(std::move(fn)), seconds);
}

engine::display::MovieClip& SkillBase::makeClip(std::vector<std::shared_ptr<const engine::display::Texture>> frames,
                                                double fps, double scaleX, double scaleY) {
    auto& clip = addChild(std::make_unique<engine::display::MovieClip>(std::move(frames), fps));
    clip.setLoop(false);
    clip.setScaleX(float(scaleX));
    clip.setScaleY(float(scaleY));
    clip.setTouchable(false);
    clip.setVisible(false);
    return clip;
}

void SkillBase::onClipComplete(engine::display::MovieClip& clip, std::function<void()> onComplete) {
    engine::core::NodeRef<SkillBase> self(this);
    // Subscribed once and used by every play of the clip, so only the skill's life is checked
    // here, not the play number.
    _subscriptions += clip.addEventListener(engine::display::EventType::COMPLETE,
                                            [self, onComplete = std::move(onComplete)](engine::core::Event&) {
                                                if (self.get()) onComplete();
                                            });
}

void SkillBase::startClip(engine::display::MovieClip& clip) {
    // Taking the clip off first lets a clip that is still running be started again without being
    // on the juggler twice.
    juggler().remove(clip);
    clip.stop();
    clip.setVisible(true);
    clip.play();
    juggler().add(clip);
}

void SkillBase::stopClip(engine::display::MovieClip& clip) {
    juggler().remove(clip);
    clip.stop();
    clip.setVisible(false);
}

void SkillBase::clear() {
    ++_play;
    // Runs before the references are dropped, so an override can still reach attacker() and
    // target().
    clearShown();
    _attacker.reset();
    _injuredes.clear();
    _damageData.clear();
    _onSkillOver = nullptr;
}

engine::display::Juggler& SkillBase::juggler() { return FightCache::juggler(); }

void SkillBase::record(const std::string& text) const { FightTimeline::record("anim " + _className + " " + text); }

}  // namespace client::fight::skill
