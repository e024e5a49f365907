/*
 * Throws one dart picture from the acting card to the first target and ends the action when it
 * lands. The dart is created once in initRes and then only placed, shown and hidden. Without a
 * texture or a target, play goes straight to onPlayed, so the action still ends.
 */
#include "client/fight/skill/NormalSkill.h"

#include <numbers>

#include "client/fight/cards/Frame.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::fight::skill {

NormalSkill::NormalSkill() : SkillBase("NormalSkill") { setResurl(ATLAS); }

void NormalSkill::initRes() {
    auto texture = _atlas ? _atlas->getTexture(DART) : nullptr;
    if (!texture) return;
    _dart = &addChild(std::make_unique<engine::display::Image>(std::move(texture)));
    _dart->setScale(DART_SCALE);
    _dart->setTouchable(false);
    _dart->setVisible(false);
}

void NormalSkill::play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) {
    SkillBase::play(attacker, injuredes, damageData, rotation);
    cards::Frame* first = target(0);
    if (!_dart || !first) {
        record("no dart");
        onPlayed();
        return;
    }
    _dart->setRotation(0);
    // Measured after the turn is reset, so a half turn left from the last throw plays no part in
    // the size.
    const float w = _dart->width();
    const float h = _dart->height();
    float x = attacker.x() + (attacker.frameWidth() - w) / 2;
    float y = attacker.y() + (attacker.frameHeight() - h) / 2;
    if (rotation) {
        // The half turn swings the picture to the other side of its origin, so the origin moves by
        // its full size: a dart 20 wide at x 130 goes to 150 and still covers 130 to 150.
        x += w;
        y += h;
        _dart->setRotation(float(std::numbers::pi));
    }
    _dart->setX(x);
    _dart->setY(y);
    _dart->setVisible(true);
    record("dart " + attacker.place() + " to " + first->place());
    // easeInBack first pulls the dart back a little behind its start, then speeds it up towards
    // the target.
    juggler()
        .tween(*_dart, FLIGHT_SECONDS, "easeInBack")
        .moveTo(first->x() + (first->frameWidth() - w) / 2, first->y() + (first->frameHeight() - h) / 2)
        .onComplete(guarded([this] {
            _dart->setVisible(false);
            record("dart lands");
            onPlayed();
        }));
}

void NormalSkill::clearShown() {
    if (!_dart) return;
    // Dropping the tween also drops its landing callback, so a cleared throw does not reach
    // onPlayed.
    juggler().removeTweens(*_dart);
    _dart->setVisible(false);
}

}  // namespace client::fight::skill
