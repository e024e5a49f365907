#pragma once

#include "client/fight/skill/SkillBase.h"

namespace engine::display {
class MovieClip;
}

namespace client::fight::skill {

// Skill ids 0 and 3, and every id the skill table does not list: the acting card flies to its
// first target in 0.3 s, a hit clip bursts there as that target alone shows its hit, and the
// card flies home in 0.3 s; the hand-over follows at once, while the clip may still run.
class NormalAttack : public SkillBase {
public:
    static constexpr const char* ATLAS = "shouji01";
    static constexpr const char* CLIP_PREFIX = "shouji01_";
    static constexpr double FLIGHT_SECONDS = 0.3;

    NormalAttack();
    void play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) override;

protected:
    void initRes() override;
    void onPlayed() override;
    void clearShown() override;

private:
    void arrive();

    engine::display::MovieClip* _clip = nullptr;
    float _homeX = 0;
    float _homeY = 0;
};

}  // namespace client::fight::skill
