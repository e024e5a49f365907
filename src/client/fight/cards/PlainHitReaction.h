#pragma once

#include "client/fight/cards/HitReaction.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class Image;
class TextField;
}  // namespace engine::display

namespace client::fight::cards {

// The plain form of a hit: the red damage text ("-" and the number) grows from the card's
// centre to just above its top edge in 0.5 s, with the label of a critical hit, a block or a
// dodge above it, and both go again.
class PlainHitReaction : public HitReaction {
public:
    static constexpr double RISE_SECONDS = 0.5;
    static constexpr std::uint32_t DAMAGE_COLOR = 0xFF0000;

    PlainHitReaction();
    void setData(Frame& target, const net::data::fight::FightReportDamage& hit, bool isSelf) override;
    void start() override;

private:
    engine::display::TextField& _damageTF;
    engine::core::NodeRef<engine::display::Image> _label;
    float _endY = 0;
    float _labelEndY = 0;
};

}  // namespace client::fight::cards
