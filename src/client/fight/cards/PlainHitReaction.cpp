/*
 * Shows a hit as rising text with an optional label, all set up in setData: it resets the reused
 * number field, measures it at full size, shrinks it to a tenth at the card's centre and tweens it
 * back up. The label image is thrown away and made anew for a hit that has one. The tweens go on
 * the juggler right there; start only shows the sprite.
 */
#include "client/fight/cards/PlainHitReaction.h"

#include <cmath>

#include "client/fight/FightCache.h"
#include "client/fight/cards/Frame.h"
#include "client/net/data/fight/FightReportDamage.h"
#include "client/welcome/UIConfig.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/TextField.h"
#include "engine/display/Tween.h"

namespace client::fight::cards {

namespace {

constexpr float TEXT_SIZE = 50;
constexpr double LABEL_SECONDS = 0.2;

FightCache::Texture labelTexture(int effect) {
    const auto& names = FightCache::instance().effectnames;
    switch (effect) {
        case 1:
            return names.baoji;
        case 2:
            return names.gedang;
        case 3:
            return names.shanbi;
        default:
            return nullptr;
    }
}

}  // namespace

PlainHitReaction::PlainHitReaction()
    : _damageTF(addChild(std::make_unique<engine::display::TextField>(300, 150, "-", welcome::UIConfig::COMMON_FONT,
                                                                      TEXT_SIZE, DAMAGE_COLOR))) {
    _damageTF.setAutoSize(engine::display::TextField::AutoSize::BOTH);
    _damageTF.setMarkup(false);
    _damageTF.setVisible(false);
    setTouchable(false);
}

void PlainHitReaction::setData(Frame& target, const net::data::fight::FightReportDamage& hit, bool isSelf) {
    (void)isSelf;
    auto& juggler = FightCache::juggler();
    // The field is reused, so the last hit's tween must be gone before scale and place are set
    // again.
    juggler.removeTweens(_damageTF);
    _damageTF.setScale(1);
    _damageTF.setText("-" + std::to_string(hit.damage));
    const float width = target.frameWidth();
    const float height = target.frameHeight();
    _endY = -_damageTF.height();
    // End places come from the size at scale 1, start places from the size at 0.1. A text 80 wide
    // on a card 114 wide starts at x 53 and ends at 17.
    const float endX = std::floor((width - _damageTF.width()) / 2);
    _damageTF.setScale(0.1f);
    _damageTF.setX(std::floor((width - _damageTF.width()) / 2));
    _damageTF.setY(std::floor((height - _damageTF.height()) / 2));
    _damageTF.setVisible(true);
    juggler.tween(_damageTF, RISE_SECONDS, "easeOutBack").animate("scale", 1).moveTo(endX, _endY).onComplete([this] {
        _damageTF.setVisible(false);
    });

    if (auto* old = _label.get()) old->removeFromParent(true);
    _label.reset();
    if (auto texture = labelTexture(hit.effect)) {
        auto& label = addChild(std::make_unique<engine::display::Image>(texture));
        _label = &label;
        const float labelEndX = std::floor((width - label.width()) / 2);
        // The label ends with its bottom on the number's top: a number 60 high and a label of 40
        // give -60 and -100.
        _labelEndY = _endY - label.height();
        label.setScale(0.1f);
        label.setX((width - label.width()) / 2);
        label.setY((height - label.height()) / 2);
        juggler.tween(label, LABEL_SECONDS).animate("scale", 1).moveTo(labelEndX, _labelEndY);
    }
}

void PlainHitReaction::start() { setVisible(true); }

}  // namespace client::fight::cards
