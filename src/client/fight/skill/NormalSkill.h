#pragma once

#include "client/fight/skill/SkillBase.h"

namespace engine::display {
class Image;
}

namespace client::fight::skill {

// Skill id 1: a dart flies from the acting card to the first target in 0.3 s ("easeInBack");
// when it lands every target shows its hit, and the hand-over follows 500 ms later.
class NormalSkill : public SkillBase {
public:
    static constexpr const char* ATLAS = "feibiao";
    static constexpr const char* DART = "feibiao_1";
    static constexpr double FLIGHT_SECONDS = 0.3;
    static constexpr float DART_SCALE = 0.2f;

    NormalSkill();
    void play(cards::Frame& attacker, const Cards& injuredes, const Damages& damageData, bool rotation) override;

protected:
    void initRes() override;
    void clearShown() override;

private:
    engine::display::Image* _dart = nullptr;
};

}  // namespace client::fight::skill
