/*
 * Plays the plain attack as a chain of two tweens on the acting card itself. play sends it out,
 * arrive starts the burst, the flight home and the hit, and onPlayed hands over once the card is
 * back. The card's own position is changed, so _homeX and _homeY must be stored before the first
 * tween, and clearShown puts the card back.
 */
#include "client/fight/skill/NormalAttack.h"

#include <cmath>

#include "client/fight/cards/Frame.h"
#include "client/ui/kit/Units.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::fight::skill {

NormalAttack::NormalAttack() : SkillBase("NormalAttack") { setResurl(ATLAS); }

void NormalAttack::initRes() {
    if (!_atlas) return;
    auto frames = _atlas->getTextures(CLIP_PREFIX);
    // Without frames _clip stays null and the attack runs without the burst; each later use checks
    // for it.
    if (frames.empty()) return;
    _clip = &makeClip(std::move(frames), 15, ui::kit::units::pictureScale(), ui::kit::units::pictureScale());
    onClipComplete(*_clip, [this] { stopClip(*_clip); });
}

void NormalAttack::play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) {
    SkillBase::play(attacker, injuredes, damageData, rotation);
    if (_clip) stopClip(*_clip);
    cards::Frame* first = target(0);
    if (!first) {
        onPlayed();
        return;
    }
    // Raised above its siblings so that it flies over the other cards.
    if (auto* container = attacker.parent()) container->setChildIndex(attacker, container->numChildren() - 1);
    _homeX = attacker.x();
    _homeY = attacker.y();
    const float half = std::floor(attacker.frameHeight() / 2);
    // The card stops half its height short of the target: at height 101 the half is 50, so a
    // target at y 200 is met at 250, or at 150 with rotation.
    const float toY = rotation ? first->y() - half : first->y() + half;
    record("out " + attacker.place() + " to " + first->place());
    juggler().tween(attacker, FLIGHT_SECONDS).moveTo(first->x(), toY).onComplete(guarded([this] { arrive(); }));
}

void NormalAttack::arrive() {
    cards::Frame* first = target(0);
    cards::Frame* card = attacker();
    if (_clip && first) {
        _clip->setX(first->x() + (first->frameWidth() - _clip->width()) / 2);
        _clip->setY(first->y() + (first->frameHeight() - _clip->height()) / 2);
        startClip(*_clip);
    }
    if (card) juggler().tween(*card, FLIGHT_SECONDS).moveTo(_homeX, _homeY).onComplete(guarded([this] { onPlayed(); }));
    hitOne(0);
    // With the card gone there is no flight home to end the action, so it ends here.
    if (!card) onPlayed();
}

void NormalAttack::onPlayed() {
    if (cards::Frame* card = attacker()) record("home " + card->place());
    handOver();
}

void NormalAttack::clearShown() {
    if (_clip) stopClip(*_clip);
    if (cards::Frame* card = attacker()) {
        // Removed before the position is restored, or a running flight would go on moving the
        // card.
        juggler().removeTweens(*card);
        card->setX(_homeX);
        card->setY(_homeY);
    }
}

}  // namespace client::fight::skill
