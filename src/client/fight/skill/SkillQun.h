#pragma once

#include "client/fight/skill/SkillBase.h"

namespace engine::display {
class MovieClip;
}

namespace client::fight::skill {

// Skill id 2: one wide clip sweeps over the target row, centred across the screen; when it
// ends every target shows its hit, and the hand-over follows 500 ms later.
class SkillQun : public SkillBase {
public:
    static constexpr double FPS = 9;
    static constexpr float SCALE_X = 0.5f;
    static constexpr float SCALE_Y = 0.3f;

    SkillQun();
    void play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) override;

protected:
    void initRes() override;
    void clearShown() override;

private:
    engine::display::MovieClip* _clip = nullptr;
};

}  // namespace client::fight::skill
