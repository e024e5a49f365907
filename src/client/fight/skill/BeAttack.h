#pragma once

#include <array>
#include <memory>

#include "client/fight/cards/HitReaction.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Subscriptions.h"
#include "engine/display/Image.h"

namespace engine::display {
class Image;
class MovieClip;
class TextField;
class Tween;
}  // namespace engine::display

namespace client::fight::skill {

// One hit on a card: the common hit clip bursts on it, the red damage number grows from the
// card's centre to just above its top edge in 0.5 s ("easeOutBack"), the label of a critical
// hit, a block or a dodge rises above the number in 0.2 s, and the card is pushed away from
// the attacker for 0.2 s (30 px for a dodge, else 10) and jumps back. A card makes its own on
// its first hit and reuses it, with its clip, number and labels, for every later hit.
//
// A hit that lands while the card's previous push still runs first puts the card back where
// that push began, so the card always ends at its place. The label rides just above the
// number as both rise, and on a card near the stage's top edge both end lower, so that they
// stay on the stage.
class BeAttack : public cards::HitReaction {
public:
    static constexpr double NUMBER_SECONDS = 0.5;
    static constexpr double LABEL_SECONDS = 0.2;
    static constexpr double PUSH_SECONDS = 0.2;
    static constexpr float NUMBER_SIZE = 50;
    static constexpr std::uint32_t NUMBER_COLOR = 0xFF0000;

    // The push of an effect kind: 30 for a dodge, 10 for everything else.
    static int pushDistance(int effect);

    BeAttack();
    ~BeAttack() override;

    void setData(cards::Frame& target, const net::data::fight::FightReportDamage& hit, bool isSelf) override;
    void start() override;

    const engine::display::TextField& damageText() const { return *_damageTF; }
    // The label of the current hit, or null.
    const engine::display::Image* effectImage() const { return _effectImg.get(); }

private:
    // How far past its end the number's easing carries it, as a share of its way.
    static constexpr float OVERSHOOT = 0.12f;

    void prepareClip(cards::Frame& target);
    engine::display::Image* labelFor(int kind);
    void placeLabel();
    static float stageTopShortfall(const cards::Frame& target, float topY, float travel);
    void preparePush(cards::Frame& target, int distance);

    engine::core::NodeRef<cards::Frame> _beAttackTarget;
    bool _isSelf = true;
    int _distance = 10;
    float _labelCardWidth = 0;
    engine::display::MovieClip* _attackMC = nullptr;  // our own children
    engine::display::TextField* _damageTF = nullptr;
    engine::core::NodeRef<engine::display::Image> _effectImg;
    std::array<engine::display::Image*, 4> _effectnames{};
    std::unique_ptr<engine::display::Tween> _tweenDamageTF;
    std::unique_ptr<engine::display::Tween> _tweenEffectImg;
    std::unique_ptr<engine::display::Tween> _tweenShake;
    engine::core::NodeRef<cards::Frame> _pushed;  // the card whose push runs, and where it began
    float _pushHomeY = 0;
    engine::core::Subscriptions _subscriptions;
};

}  // namespace client::fight::skill
