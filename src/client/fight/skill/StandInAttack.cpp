/*
 * Flies the acting card itself to the first target, hits the targets and sends the card home while
 * a clip plays over the first one. play starts the flight, its completion calls hit, and hit
 * schedules the hand-over; the delayed steps carry the number of their play and stop if _play has
 * moved on. The atlas only supplies the clip, so a play runs without it as well.
 */
#include "client/fight/skill/StandInAttack.h"

#include <cmath>

#include "client/fight/FightCache.h"
#include "client/fight/asset/AssetsManage.h"
#include "client/fight/cards/Frame.h"
#include "client/utils/Constants.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::fight::skill {

struct StandInAttack::ReadyWaiter : engine::core::SlotState {
    std::function<void()> callback;
};

StandInAttack::StandInAttack(std::function<void()> onReady) {
    setTouchable(false);
    // Queued before the load starts, so that an answer arriving within the load call would still
    // find it.
    if (onReady) {
        auto waiter = std::make_shared<ReadyWaiter>();
        waiter->callback = std::move(onReady);
        _waiters.push_back(std::move(waiter));
    }
    _load = asset::AssetsManage::instance().load(ATLAS,
                                                 [this](const asset::AssetOutcome& outcome) { loaded(outcome.atlas); });
}

engine::core::Connection StandInAttack::whenReady(std::function<void()> onReady) {
    if (_ready) {
        if (onReady) onReady();
        return {};
    }
    auto waiter = std::make_shared<ReadyWaiter>();
    waiter->callback = std::move(onReady);
    _waiters.push_back(waiter);
    return engine::core::Connection(waiter);
}

void StandInAttack::loaded(std::shared_ptr<const engine::display::TextureAtlas> atlas) {
    if (atlas) {
        auto frames = atlas->getTextures(CLIP_PREFIX);
        // Without frames _clip stays null, and the skill becomes ready all the same.
        if (!frames.empty()) {
            _clip = &addChild(std::make_unique<engine::display::MovieClip>(std::move(frames), 15));
            _clip->setLoop(false);
            _clip->setScale(float(utils::Constants::uiScale()));
            _clip->setVisible(false);
        }
    }
    // Set ahead of the answers, so a whenReady made during one of them is served directly.
    _ready = true;
    // In the order they asked; one may ask for more while it is answered.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (const auto& waiter : waiters) {
        if (!waiter->connected || !waiter->callback) continue;
        waiter->connected = false;
        waiter->callback();
    }
}

void StandInAttack::play(cards::Frame& attacker, const Cards& targets, const Damages& damages, bool rotation) {
    const int play = ++_play;
    // Stays empty when there is no target, so a later clear does not move a card to a home
    // position left from an earlier play.
    _attacker.reset();
    _targets.clear();
    for (auto* target : targets) _targets.emplace_back(target);
    _damages = damages;
    _isSelf = !rotation;
    engine::core::NodeRef<StandInAttack> self(this);
    auto& juggler = FightCache::juggler();
    cards::Frame* first = targets.empty() ? nullptr : targets.front();
    if (!first) {
        // Nothing to fly to (the contest round): the hand-over alone.
        juggler.delayCall(
            *this,
            [self, play] {
                if (StandInAttack* skill = self.get(); skill && skill->_play == play) skill->handOver();
            },
            HAND_OVER_SECONDS);
        return;
    }
    _attacker = &attacker;
    // Raised above its siblings so that the card flies over the others.
    if (auto* container = attacker.parent()) container->setChildIndex(attacker, container->numChildren() - 1);
    // Read before the tween moves the card; hit and clear both send it back here. A play has to
    // start with the card at rest, or a point in mid-flight would become its home.
    _homeX = attacker.x();
    _homeY = attacker.y();
    const float half = std::floor(attacker.frameHeight() / 2);
    // The card stops half a frame height from the target's y. With a height of 101, half is 50, so
    // a target at 300 gives 250 with rotation and 350 without.
    const float toY = rotation ? first->y() - half : first->y() + half;
    juggler.tween(attacker, FLIGHT_SECONDS).moveTo(first->x(), toY).onComplete([self, play] {
        if (StandInAttack* skill = self.get(); skill && skill->_play == play) skill->hit();
    });
}

void StandInAttack::hit() {
    const int play = _play;
    engine::core::NodeRef<StandInAttack> self(this);
    auto& juggler = FightCache::juggler();
    cards::Frame* first = _targets.empty() ? nullptr : _targets.front().get();
    if (_clip && first) {
        // Centres the clip on the target: a target at x 100 and 80 wide with a clip 60 wide gives
        // 110.
        _clip->setX(first->x() + (first->frameWidth() - _clip->width()) / 2);
        _clip->setY(first->y() + (first->frameHeight() - _clip->height()) / 2);
        _clip->stop();
        _clip->setVisible(true);
        _clip->play();
        juggler.add(*_clip);
    }
    // The shorter list sets the limit, so a target without a damage record takes no hit.
    for (std::size_t i = 0; i < _targets.size() && i < _damages.size(); ++i)
        if (cards::Frame* target = _targets[i].get()) target->beAttack(*_damages[i], _isSelf);
    // The flight home and the hand-over delay start together; the hand-over does not wait for the
    // card to arrive.
    if (cards::Frame* attacker = _attacker.get()) juggler.tween(*attacker, FLIGHT_SECONDS).moveTo(_homeX, _homeY);
    juggler.delayCall(
        *this,
        [self, play] {
            StandInAttack* skill = self.get();
            if (!skill || skill->_play != play) return;
            if (skill->_clip) {
                FightCache::juggler().remove(*skill->_clip);
                skill->_clip->setVisible(false);
            }
            // Dropped before the hand-over, so a clear that follows no longer pulls the card back
            // to the stored home.
            skill->_attacker.reset();
            skill->handOver();
        },
        HAND_OVER_SECONDS);
}

void StandInAttack::clear() {
    ++_play;
    auto& juggler = FightCache::juggler();
    if (cards::Frame* attacker = _attacker.get()) {
        // The tweens go first, otherwise a flight still under way would move the card off its home
        // again.
        juggler.removeTweens(*attacker);
        attacker->setX(_homeX);
        attacker->setY(_homeY);
    }
    if (_clip) {
        juggler.remove(*_clip);
        _clip->setVisible(false);
    }
    _attacker.reset();
    _targets.clear();
    _damages.clear();
    _onSkillOver = nullptr;
}

}  // namespace client::fight::skill
