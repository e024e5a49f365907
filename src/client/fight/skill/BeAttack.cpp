/*
 * Plays a hit on a card: an attack clip, a number with an optional label rising over it, and a
 * short push of the card. setData measures and prepares, taking the previous hit's tweens off the
 * juggler, and start puts the clip and the new tweens on it. Clip, number and labels are made once
 * and reused, while the tweens are made for each hit. The number's tween leads, and placeLabel
 * hangs the label above it on the updates of both tweens.
 */
#include "client/fight/skill/BeAttack.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/fight/FightCache.h"
#include "client/fight/FightTimeline.h"
#include "client/fight/cards/Frame.h"
#include "client/net/data/fight/FightReportDamage.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"
#include "engine/display/Tween.h"

namespace client::fight::skill {

namespace {

using Damage = net::data::fight::FightReportDamage;

FightCache::Texture labelTexture(int effect) {
    const auto& names = FightCache::instance().effectnames;
    switch (effect) {
        case Damage::EFFECT_CRIT:
            return names.baoji;
        case Damage::EFFECT_BLOCK:
            return names.gedang;
        case Damage::EFFECT_DODGE:
            return names.shanbi;
        default:
            return nullptr;
    }
}

// A difference cut to its integer part, then halved and rounded down.
float halfDown(float difference) { return std::floor(float(int(difference)) / 2); }

}  // namespace

int BeAttack::pushDistance(int effect) { return effect == Damage::EFFECT_DODGE ? 30 : 10; }

BeAttack::BeAttack() {
    setTouchable(false);
    _damageTF = &addChild(std::make_unique<engine::display::TextField>(300, 150, "-", welcome::UIConfig::COMMON_FONT,
                                                                       NUMBER_SIZE, NUMBER_COLOR));
    _damageTF->setAutoSize(engine::display::TextField::AutoSize::BOTH);
    _damageTF->setMarkup(false);
    _damageTF->setTouchable(false);
    _damageTF->setVisible(false);
}

// The tweens we own leave the frame clock as they go.
BeAttack::~BeAttack() = default;

void BeAttack::prepareClip(cards::Frame& target) {
    // The clip is built on the first hit that finds the atlas and its frames; until then a hit
    // goes without one and the next tries again. Index 0 keeps it beneath the number and labels.
    if (!_attackMC) {
        const auto& atlas = FightCache::instance().commonAttack;
        if (!atlas) return;
        auto frames = atlas->getTextures("CommonAttack_");
        if (frames.empty()) return;
        _attackMC = &addChildAt(std::make_unique<engine::display::MovieClip>(std::move(frames), 15), 0);
        _attackMC->setLoop(false);
        _attackMC->setTouchable(false);
        _subscriptions +=
            _attackMC->addEventListener(engine::display::EventType::COMPLETE, [this](engine::core::Event&) {
                FightCache::juggler().remove(*_attackMC);
                _attackMC->setVisible(false);
            });
    }
    // Scaled before centring, because width and height are read back with the scale in them.
    _attackMC->setScaleX(target.scaleX());
    _attackMC->setScaleY(target.scaleX());
    _attackMC->setX((target.frameWidth() - _attackMC->width()) / 2);
    _attackMC->setY((target.frameHeight() - _attackMC->height()) / 2);
    _attackMC->setVisible(true);
}

void BeAttack::preparePush(cards::Frame& target, int distance) {
    auto& juggler = FightCache::juggler();
    if (_tweenShake) juggler.remove(*_tweenShake);
    // The earlier card goes home before target.y() is read, since it may be the same card caught
    // mid-push. With home 430 and the card caught at 425, 425 would otherwise become the new home
    // and the card would creep with repeated hits.
    if (cards::Frame* earlier = _pushed.get()) earlier->setY(_pushHomeY);
    _pushed = &target;
    _pushHomeY = target.y();
    const float d = float(distance);
    const float toY = _isSelf ? target.y() - d : target.y() + d;
    _tweenShake = std::make_unique<engine::display::Tween>(target, PUSH_SECONDS);
    // The push has no way back of its own: at its end the card jumps home.
    _tweenShake->animate("y", toY).onComplete([this] {
        if (cards::Frame* card = _pushed.get()) card->setY(_pushHomeY);
        _pushed.reset();
    });
}

void BeAttack::setData(cards::Frame& target, const Damage& hit, bool isSelf) {
    auto& juggler = FightCache::juggler();
    _beAttackTarget = &target;
    _isSelf = isSelf;
    prepareClip(target);

    const float width = target.frameWidth();
    const float height = target.frameHeight();
    if (_tweenDamageTF) juggler.remove(*_tweenDamageTF);
    _damageTF->setScale(1);
    _damageTF->setText("-" + std::to_string(hit.damage));
    const float endX = halfDown(width - _damageTF->width());
    float endY = -_damageTF->height();

    if (auto* old = _effectImg.get()) old->setVisible(false);
    _effectImg.reset();
    if (_tweenEffectImg) juggler.remove(*_tweenEffectImg);
    // Cleared, not just taken off the juggler: start adds whatever tween is here, and a hit
    // without a label must not replay the last one.
    _tweenEffectImg.reset();
    engine::display::Image* label = labelFor(hit.effect);
    if (label) label->setScale(1);
    // Card 150 high, number 60, label 40: the number runs from 72 to -60 and the label's top would
    // end at -100. For a card at stage y 60 and an overshoot of 0.1, the shortfall is 100 + 13.2 -
    // 60 = 53.2, so the number ends at -6.8 instead.
    const float startY = halfDown(height - _damageTF->height() * 0.1f);
    endY += stageTopShortfall(target, endY - (label ? label->height() : 0), startY - endY);

    _damageTF->setScale(0.1f);
    _damageTF->setX(halfDown(width - _damageTF->width()));
    _damageTF->setY(halfDown(height - _damageTF->height()));
    _damageTF->setVisible(true);
    _tweenDamageTF = std::make_unique<engine::display::Tween>(*_damageTF, NUMBER_SECONDS, "easeOutBack");
    _tweenDamageTF->animate("scale", 1).moveTo(endX, endY).onUpdate([this] { placeLabel(); }).onComplete([this] {
        _damageTF->setVisible(false);
    });

    _distance = pushDistance(hit.effect);
    preparePush(target, _distance);

    if (!label) return;
    setChildIndex(*label, numChildren() - 1);
    _labelCardWidth = width;
    label->setScale(0.1f);
    label->setVisible(true);
    // placeLabel ignores a label that is unset or hidden, so both are settled before its first
    // call.
    _effectImg = label;
    placeLabel();
    _tweenEffectImg = std::make_unique<engine::display::Tween>(*label, LABEL_SECONDS);
    _tweenEffectImg->animate("scale", 1).onUpdate([this] { placeLabel(); }).onComplete([this] {
        if (auto* img = _effectImg.get()) img->setVisible(false);
    });
}

engine::display::Image* BeAttack::labelFor(int kind) {
    if (kind < 1 || kind > 3) return nullptr;
    // Labels are kept by kind and made on first need. A texture that is not there leaves the slot
    // empty, so a later hit tries again.
    if (!_effectnames[std::size_t(kind)]) {
        auto texture = labelTexture(kind);
        if (!texture) return nullptr;
        auto& img = addChild(std::make_unique<engine::display::Image>(std::move(texture)));
        img.setTouchable(false);
        _effectnames[std::size_t(kind)] = &img;
    }
    return _effectnames[std::size_t(kind)];
}

// The label rides just above the number as both grow, so the two never cover each other
// (rising on tweens of their own, the faster number would pass through the label).
void BeAttack::placeLabel() {
    auto* label = _effectImg.get();
    if (!label || !label->visible()) return;
    label->setX(halfDown(_labelCardWidth - label->width()));
    label->setY(_damageTF->y() - label->height());
}

// How far the number's end must come down so that it, the label above it and the number's
// overshoot (its easing passes the end by a tenth of the way) stay on the stage: a card in
// the top row has less room above it than they take.
float BeAttack::stageTopShortfall(const cards::Frame& target, float topY, float travel) {
    // topY is in the reaction's own space, so the sum holds while the reaction stands where the
    // card does. With room to spare the negated sum is below 0 and the result is 0.
    const float cardTop = target.localToGlobal({0, 0}).y;
    const float overshoot = OVERSHOOT * std::max(0.0f, travel);
    return std::max(0.0f, -(cardTop + topY - overshoot));
}

void BeAttack::start() {
    auto& juggler = FightCache::juggler();
    setVisible(true);
    if (_attackMC) {
        // Off first, so that a clip still playing from the last hit starts over and is on the
        // juggler once.
        juggler.remove(*_attackMC);
        _attackMC->stop();
        _attackMC->play();
        juggler.add(*_attackMC);
    }
    if (_tweenShake) juggler.add(*_tweenShake);
    if (_tweenEffectImg) juggler.add(*_tweenEffectImg);
    if (_tweenDamageTF) juggler.add(*_tweenDamageTF);
    // No line is written if the card has gone since setData.
    if (cards::Frame* card = _beAttackTarget.get())
        FightTimeline::record("push " + card->place() + (_isSelf ? " up " : " down ") + std::to_string(_distance));
}

}  // namespace client::fight::skill
