#pragma once

#include <memory>
#include <string>

#include "client/fight/skill/FightSkill.h"
#include "engine/core/Connection.h"
#include "engine/core/NodeRef.h"

namespace engine::display {
class MovieClip;
class TextureAtlas;
}  // namespace engine::display

namespace client::fight::skill {

// The one animation every skill plays until the fight animations bring their own: the acting
// card flies to its first target in 0.3 s, the hit clip bursts there, every target shows its
// hit, the card flies home in 0.3 s, and the hand-over follows 0.5 s after the hits. Its atlas
// is the normal attack's; when it cannot load the play goes on without the clip.
class StandInAttack : public FightSkill {
public:
    static constexpr const char* ATLAS = "resources/skills/bigskill/shouji01";
    static constexpr const char* CLIP_PREFIX = "shouji01_";
    static constexpr double FLIGHT_SECONDS = 0.3;
    static constexpr double HAND_OVER_SECONDS = 0.5;

    // onReady runs once the atlas has answered (also when it failed).
    explicit StandInAttack(std::function<void()> onReady);

    bool ready() const override { return _ready; }
    // Answers onReady once it is ready, at once when it already is.
    [[nodiscard]] engine::core::Connection whenReady(std::function<void()> onReady);
    void play(cards::Frame& attacker, const Cards& targets, const Damages& damages, bool rotation) override;
    void clear() override;

private:
    struct ReadyWaiter;
    void loaded(std::shared_ptr<const engine::display::TextureAtlas> atlas);
    void hit();

    bool _ready = false;
    std::vector<std::shared_ptr<ReadyWaiter>> _waiters;
    engine::core::Connection _load;
    engine::display::MovieClip* _clip = nullptr;  // our own child once the atlas is in
    // What the current play works on; a clear starts a new play number, which the pending
    // steps of the old play see and drop.
    int _play = 0;
    engine::core::NodeRef<cards::Frame> _attacker;
    std::vector<engine::core::NodeRef<cards::Frame>> _targets;
    Damages _damages;
    bool _isSelf = true;
    float _homeX = 0;
    float _homeY = 0;
};

}  // namespace client::fight::skill
