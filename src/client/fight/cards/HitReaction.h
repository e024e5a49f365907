#pragma once

#include "engine/display/Sprite.h"

namespace client::net::data::fight {
class FightReportDamage;
}

namespace client::fight::cards {

class Frame;

// How a card shows one hit: made on the card's first hit and reused for every later one. The
// card puts it at its own place in its own container (just below the two topmost children)
// and starts it; the card itself takes the damage off its hp.
class HitReaction : public engine::display::Sprite {
public:
    // Prepares the hit; nothing moves yet. isSelf: team 1 (the player's side) made the hit.
    virtual void setData(Frame& target, const net::data::fight::FightReportDamage& hit, bool isSelf) = 0;
    virtual void start() = 0;
    // Kept with its card for the whole run.
    void dispose() override {}
};

}  // namespace client::fight::cards
