#pragma once

namespace client::skills::base {

// Which team acts: team 1 on the left plays the clips as drawn, team 2 mirrors them.
struct SkillDirection {
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = 2;
};

}  // namespace client::skills::base
