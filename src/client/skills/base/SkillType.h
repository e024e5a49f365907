#pragma once

namespace client::skills::base {

// The clip kinds (numbers) and the values of the Skill table's `skillType` and `type` fields
// (texts) that the skill screens compare against.
struct SkillType {
    static constexpr int TYPE_ERROR = 0;
    static constexpr int TYPE_SMART = 1;
    static constexpr int TYPE_FULLSCREEN_DAN = 2;
    static constexpr int TYPE_FULLSCREEN_QUN = 3;
    static constexpr int TYPE_BUFF = 4;

    static constexpr const char* ATTACK_ONE = "ATTACK_ONE";
    static constexpr const char* ATTACK_ALL = "ATTACK_ALL";
    static constexpr const char* ADD_ATTR = "ADD_ATTR";
    static constexpr const char* ADD_ALL = "ADD_ALL";
    static constexpr const char* BUFF_MP = "MP";
    static constexpr const char* BUFF_DEF = "DEF";
    static constexpr const char* BUFF_ATK = "ATK";
    static constexpr const char* BUFF_HP = "HP";
};

}  // namespace client::skills::base
