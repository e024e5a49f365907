#pragma once

namespace client::skills {

// Where the centre of a member's body picture goes in a full-screen clip, in the clip's
// design units: the acting member's and a target's.
struct SkillConstants {
    static constexpr int ROLE_CENTER_X = 235;
    static constexpr int ROLE_CENTER_Y = 245;
    static constexpr int ENEMY_CENTER_X = 245;
    static constexpr int ENEMY_CENTER_Y = 245;
};

}  // namespace client::skills
